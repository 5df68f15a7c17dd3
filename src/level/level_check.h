// The level check: whether the hero can win a layout from his start, and what in it is placed
// where the game cannot use it (slot limits, the hero start, monsters without room). The hero
// model is conservative: walking, falling, one-cell jumps, head bumps and, where he carries it,
// the wand's stones; a way it does not find may still exist, one it finds is there. The editor
// shows the findings as warnings when a level is saved; the tests hold the shipped levels to it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "level/level_data.h"

struct LevelFile;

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

// Where touching an item gives the hero the wand (41, 45) and where it takes it away (42).
struct WandItems {
    std::vector<Cell> givers, takers;
};

// From the given standing cells; the wand adds making a stone in the empty cell in front
// (to climb on it or to walk over a gap) and removing a breakable stone in front or in
// front below (to walk or fall into it).
Reach HeroReach(const TileGrid& grid, const std::vector<Cell>& starts, bool wand, const WandItems& wandItems = {});

// Standing cells after the hero appears at pixel (x, y) and drops to the floor; empty when
// the start is inside stones or he would have nowhere to stand.
std::vector<Cell> HeroStartCells(const TileGrid& grid, int x, int y);

bool IsItemCode(int code);     // 30..49
bool IsMonsterCode(int code);  // 50..72

// An item or monster of a layout and the slot it takes (items: the big key and lock take two).
struct Placed {
    int code;
    Cell cell;
    int slot;
};

// A layout with its hero start, read for the check (the plan keeps a reference to the layout).
struct LevelPlan {
    LevelPlan(const LevelCells& cells, int heroX, int heroY, bool wand, int firstItemSlot = 0);

    const LevelCells& cells;
    int heroX, heroY;  // pixels
    bool wand;         // the hero carries the wand from the start
    TileGrid grid;
    std::vector<Placed> items, monsters;  // in the order the level build meets them, rows first
    std::vector<Placed> strange;          // cells holding no tile, item or monster
    WandItems wandItems;
    int itemSlots;  // the slots the items need, from the first

    int Code(Cell c) const { return cells[c.y + 2][c.x + 1]; }
    // Whether monsters that break the stones in their way are placed, and the grid once they have.
    bool StonesEaten() const;
    TileGrid EatenGrid() const;
};

// What the hero must touch one after the other to win, each leg a set of cells of which any
// one will do.
using HeroLegs = std::vector<std::vector<Cell>>;
HeroLegs KeyThenDoor(const LevelPlan& plan);  // a key, then a door

struct HeroWays {
    std::size_t failedLeg;    // the first leg he cannot finish; the number of legs when he wins
    std::vector<Cell> stuck;  // standing cells of the grid as built from which he wins no more
};
// The hero on one of the plan's grids from the plan's start, his body never passing through an
// avoided cell; the stuck places only when asked for.
HeroWays FindHeroWays(const LevelPlan& plan, const TileGrid& grid, const HeroLegs& legs,
                      const std::vector<Cell>& avoided, bool withStuck);

enum class MonsterFault {
    NoFloor,       // a walker or a standing monster with nothing under it
    NoRoom,        // no free cell to move into
    IntoStones,    // its wide body reaches into stones
    NoStoneAbove,  // a stalactite hanging from nothing
};

struct LevelFinding {
    enum Kind {
        StrangeCode,       // cell, code: no tile, item or monster
        StartInStones,     // the hero start is inside stones or has no floor
        StartTaken,        // cell, code: the hero's body starts in a cell holding it
        TooManyMonsters,   // count: only monster slots 0..9 move and are drawn
        TooManySlots,      // count: the item slots needed; there are 20
        NotMoney,          // cell, code, count (its slot): slots from 10 on are replaced by drops
        MonsterMisplaced,  // cell, code, fault
        NoLegTarget,       // leg: nothing in the layout to touch for it (no key, no door)
        LegUnreachable,    // leg: the hero cannot finish it
        ItemUnreachable,   // cell, code
        Stuck,             // cells: places he can get to but wins no more from
    };
    Kind kind;
    int code = 0;
    Cell cell{};
    int count = 0;
    std::size_t leg = 0;
    MonsterFault fault = MonsterFault::NoFloor;
    std::vector<Cell> cells = {};
    bool eaten = false;  // found on the grid once the stone-breaking monsters have eaten their way
};

// Everything found on the layout as built and, where stone-breaking monsters are placed, once
// they have eaten their way; the same finding on both grids is kept once.
std::vector<LevelFinding> CheckLayout(const LevelPlan& plan, const HeroLegs& legs);

// The check of a player's level (the wand from the start, a key, then a door), as short
// sentences in the game's language; empty when the level is fine.
std::vector<std::string> LevelFileWarnings(const LevelFile& level);
