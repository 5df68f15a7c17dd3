// The shipped levels against their records: every stored layout with its record's hero start,
// wand and what the level build places itself, and with how many of each item and monster code
// the level holds, counted here apart from the layout. The game's own check of a layout
// (level/level_check.h) does the rest: slot limits, hero start, monster placement and the hero
// model's ways to every item, the key, then the door.
#pragma once

#include <string>
#include <vector>

#include "level/level_check.h"
#include "level/level_data.h"
#include "level/level_file.h"

struct CodeCount {
    int code;
    int count;
};

// An item that the level build creates itself, outside the layout (entrance, light switch,
// the sugar diamonds of level 41): its slot, its drawn rectangle in pixels and whether it is money.
struct DirectItem {
    int slot;
    int x, y, w, h;
    bool money;
    const char* name;
};

// What the check holds a layout to: for a stored level its record and its counts
// (FindLevelFacts), for a fixture whatever the test says.
struct LevelFacts {
    int level;
    int heroX, heroY;                     // hero start, pixels
    bool wand;                            // the hero carries the wand from the start
    std::vector<CodeCount> items;         // item codes of the layout (30..49)
    std::vector<CodeCount> monsters;      // monster codes of the layout (50..72)
    std::vector<DirectItem> directItems;  // items created by the build, not by the layout
    std::vector<int> directFigureSlots;   // monster slots the build sets up itself
    int firstItemSlot;                    // 1 when the bonus-level entrance takes slot 0
};

// A level's facts: its file's hero start, its record's wand and own items and figures, with its
// counts; null for a number that is no level.
const LevelFacts* FindLevelFacts(int level);

// A shipped level's file as the sources hold it (data/levels), read once; a missing or damaged
// file throws, failing the test that asked.
const LevelFile& ShippedLevelFile(int level);
// The layout a shipped level's build reads: its file's cells with the floor its record opens.
const LevelCells& ShippedCells(int level);

struct LevelCheckResult {
    std::vector<std::string> problems;  // one readable line each; empty = the level is fine
    bool Ok() const { return problems.empty(); }
    std::string Text() const;  // the problems, one per line
};

LevelCheckResult CheckLevel(int level, const LevelCells& cells, const LevelFacts& facts);

// Whether the hero model wins the level (its key, then a door) without his body ever passing
// through a cell holding an item of the given code, on the layout as built or once the
// stone-breaking monsters have eaten their way: false means that item lies on every way.
bool WinnableAvoiding(int level, const LevelCells& cells, const LevelFacts& facts, int code);
