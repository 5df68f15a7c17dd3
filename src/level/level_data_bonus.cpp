// The bonus levels 41..44 and the final level 45.
#include "level/level_data.h"
#include "level/level_picture.h"

const LevelCells* GetLevelDataBonus(int) { return nullptr; }
