/*
 * Calls the function of each scene group in turn and appends its pictures, so the list keeps the
 * loop's order.
 */
#include "scene_parts.h"

PictureList scene_pictures()
{
    PictureList all;
    for (PictureList (*group)() : {stone_pictures, world1_pictures, world2_pictures, world3_pictures, bonus_pictures,
                                   map_pictures, menu_pictures, story_pictures, program_pictures}) {
        PictureList part = group();
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}
