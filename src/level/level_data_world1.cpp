// World 1, the old castle cellars (levels 1..12), and the meadow before the castle (level 40).
#include "level/level_data.h"
#include "level/level_picture.h"

namespace {

// Level 1: the wand opens the crosses. Tromsel starts shut in the left cross and the key sits
// in the right one; the bonus-level entrance hides in the stone left of the key.
constexpr LevelLayout kLevel1 = MakeLevel({
    "................",
    "....#b.D...#....",
    "....2#1111#2....",
    "....#.JJJJ.#....",
    "....2######2....",
    ".....######.....",
    "................",
    "..f..........f..",
    "..2#2.q....2#2..",
    "..#.########K#..",
    "..2#2......2#2..",
    "................",
    "................",
    ".....M.M.M......",
});

// Level 40: the meadow. Down into the hollow, over the far bank and up the grassy steps;
// the wand lies on the way, the key back on the left bank.
constexpr LevelLayout kLevel40 = MakeLevel({
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    ".............W.D",
    "..............77",
    "K....J.J.....7..",
    "77.......7777...",
    "..7777777.......",
    "................",
});

}  // namespace

const LevelCells* GetLevelDataWorld1(int level) {
    switch (level) {
        case 1: return &kLevel1.cells;
        case 40: return &kLevel40.cells;
        default: return nullptr;
    }
}
