#include "level/level_data.h"

const LevelCells* GetLevelData(int level) {
    if (level >= 1 && level <= 12) return GetLevelDataWorld1(level);
    if (level == 40) return GetLevelDataWorld1(level);
    if (level >= 13 && level <= 25) return GetLevelDataWorld2(level);
    if (level >= 26 && level <= 34) return GetLevelDataWorld3(level);
    if (level >= 41 && level <= 45) return GetLevelDataBonus(level);
    return nullptr;
}

// The machine halls and the caves are drawn in their own files; until those are in the build,
// these stand in for them and report no levels.
__attribute__((weak)) const LevelCells* GetLevelDataWorld2(int) { return nullptr; }
__attribute__((weak)) const LevelCells* GetLevelDataWorld3(int) { return nullptr; }
