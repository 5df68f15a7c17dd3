/*
 * Finds a level's layout by asking the world tables in turn; the first non-null answer wins.
 */
#include "level/level_data.h"

#include "level/level_numbers.h"

const LevelCells* GetLevelData(int level)
{
    if (!IsLevel(level)) return nullptr;
    for (const LevelCells* (*world)(int) :
         {GetLevelDataWorld1, GetLevelDataWorld2, GetLevelDataWorld3, GetLevelDataBonus})
        if (const LevelCells* cells = world(level)) return cells;
    // Numbers that pass IsLevel can still end here, so callers must handle null.
    return nullptr;
}
