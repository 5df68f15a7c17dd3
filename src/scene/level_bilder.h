// The pictures a level's look names: its stones sheet and its backdrop (flat or a mesh), loaded
// into the sprites that draw them, in play and in the editor alike.
#pragma once

#include "level/level_file.h"
#include "sprite/sprite.h"

void LadeLevelBilder(Sprite& steine, Sprite& hintergrund, const LevelFile& level);
