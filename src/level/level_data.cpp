/*
 * Routes a level number by range to the lookup that stores its layout.
 */
#include "level/level_data.h"

// Ranges must match those lookups: 40 sits in world 1, not with the bonus levels.
const LevelCells* GetLevelData(int level) {
    if (level >= 1 && level <= 12) return GetLevelDataWorld1(level);
    if (level == 40) return GetLevelDataWorld1(level);
    if (level >= 13 && level <= 25) return GetLevelDataWorld2(level);
    if (level >= 26 && level <= 34) return GetLevelDataWorld3(level);
    if (level >= 41 && level <= 45) return GetLevelDataBonus(level);
    return nullptr;
}

