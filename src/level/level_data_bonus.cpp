// The bonus levels 41..44 and the final level 45.
#include "level/level_data.h"
#include "level/level_picture.h"

namespace {

// Level 41, Brausix's party: a sherbet walkway under the row of sugar diamonds, the fizz ball
// bouncing in the open hall below, the key on the roof terrace and the door back down on the
// floor. The cells of the sugar diamonds (row 7) stay empty.
constexpr LevelLayout kLevel41 = MakeLevel({
    "................",
    "...............K",
    "............3333",
    "................",
    "...........3....",
    "................",
    "..........3.....",
    "................",
    "................",
    ".......33333333.",
    "...3............",
    "..33............",
    ".333..........S.",
    "D.....E.........",
});

// Level 42, the 8-bit room: under the screen's text the letters C 6 4 stand in breakable
// blocks, Tromsel starts in the mouth of the C, coins hide in the hollows of the 6 and the 4;
// the key waits on the ledge up on the right, the door on the floor.
constexpr LevelLayout kLevel42 = MakeLevel({
    "C..............C",
    "................",
    "................",
    "................",
    "................",
    "..............K.",
    "............1111",
    ".###..###..#.#..",
    ".#....#....#C#..",
    ".#..C.###..###..",
    ".#....#C#....#..",
    ".###..###....#..",
    "................",
    "D.....E..C.....C",
});

// Level 43, the treasure grotto: vases on the ledges, sacks in pockets under breakable stones,
// the key on the middle ledge and the door at the top right.
constexpr LevelLayout kLevel43 = MakeLevel({
    "V.............D.",
    "11...........111",
    "....##....V.....",
    "...1111..1111...",
    "................",
    "E.......K.......",
    "111...1111...111",
    "......#..#......",
    "..V...#M.#....V.",
    "..11..1111...11.",
    "................",
    "........##....E.",
    "......11##11....",
    "...........#M#..",
});

// Level 44, the vase gallery: six vases on the shelves of a cave hall, the save point on the
// middle pedestal, key and door on the two upper galleries.
constexpr LevelLayout kLevel44 = MakeLevel({
    "K..............D",
    "11............11",
    "....V.....V.....",
    "...111...111....",
    "................",
    "V..............V",
    "11....1111....11",
    "................",
    ".......S........",
    ".......11.......",
    "...1........1...",
    ".......E........",
    "..V....##....V..",
    "1111..1##1..1111",
});

// Level 45, the treasure vault: the monsters wait in the top row (the build sends them out of
// the chest), the coins rain down. Four dark galleries wind down from the start, each shut by
// rock to break and left at its far end, the second by digging through its floor; the monsters
// of the vault below find their way up through the narrow holes. The last hole drops Tromsel
// onto the vault's left ledge and its door. After the treasure the door moves down to the bottom
// right corner: off the ledge and across under the pier above the chest (whose cells stay empty).
constexpr LevelLayout kLevel45 = MakeLevel({
    "...#gologexgxgCC",
    "22222222222222CC",
    "CCC..##....##...",
    "2#22222222222222",
    "....##....##....",
    "222222222222222.",
    "....#...##..##..",
    "2.22222222222222",
    "E..D............",
    "2222...22...2222",
    "................",
    "................",
    "22..............",
    ".E..............",
});

}  // namespace

const LevelCells* GetLevelDataBonus(int level)
{
    switch (level) {
        case 41: return &kLevel41.cells;
        case 42: return &kLevel42.cells;
        case 43: return &kLevel43.cells;
        case 44: return &kLevel44.cells;
        case 45: return &kLevel45.cells;
        default: return nullptr;
    }
}
