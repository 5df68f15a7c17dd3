// The groups of scene pictures, one file each; scenes.cpp joins them.
#pragma once

#include "art.h"

PictureList stone_pictures();    // the seven stones sheets
PictureList world1_pictures();   // backgrounds of world 1 and the meadow level
PictureList world2_pictures();   // machine halls
PictureList world3_pictures();   // caves and the treasure vault
PictureList bonus_pictures();    // fizzy and 8-bit bonus levels
PictureList map_pictures();      // the world map
PictureList menu_pictures();     // title, spotlight, info and game over
PictureList story_pictures();    // intro and ending
PictureList program_pictures();  // start-dialog picture and icons
