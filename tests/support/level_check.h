// The level check: every stored layout against its level's record (hero start, wand, what the
// build places itself) and against how many of each item and monster code the level holds,
// counted here apart from the layout: frame, slot limits, hero start, monster placement and a
// conservative reachability model of the hero (walk, fall, one-cell jumps, head bumps, and the
// wand's stones where he carries it) that the key, then the door, and every other item can be
// reached.
#pragma once

#include <string>
#include <vector>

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

// --- The hero model on its own, for fixtures and for looking at a design. ---

// A tile-map cell: column -1..20, row -2..19 (playfield columns 2..17, rows 0..13).
struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
};

// The tile map a layout builds (22 x 22, index (y + 2) * 22 + (x + 1)), with -1 in every item
// cell and 0 in every monster cell, as the level loader leaves it.
struct TileGrid {
    short code[22][22];
    short At(int x, int y) const;
};
TileGrid BuildTileGrid(const LevelCells& cells);

struct Reach {
    bool standing[22][22];  // cells the hero can stand in (feet on the cell below)
    bool touched[22][22];   // cells his body can pass through (standing, falling, jump peak)
    bool Stand(Cell c) const;
    bool Touch(Cell c) const;
};

// From the given standing cells; the wand adds making a stone in the empty cell in front
// (to climb on it or to walk over a gap) and removing a breakable stone in front or in
// front below (to walk or fall into it).
Reach HeroReach(const TileGrid& grid, const std::vector<Cell>& starts, bool wand);

// Standing cells after the hero appears at pixel (x, y) and drops to the floor; empty when
// the start is inside stones or he would have nowhere to stand.
std::vector<Cell> HeroStartCells(const TileGrid& grid, int x, int y);
