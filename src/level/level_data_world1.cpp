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

// Level 2: the bat galleries. Three storeys above the cellar floor, each entered through a hole
// two cells wide in its floor: Tromsel builds himself the last step under every hole. Six bats
// patrol the galleries, and stone posts keep them off the holes and the key's corner: he bridges
// over the ones on the key's floor. Coins wait at the far ends, the key on the middle storey,
// the door on top.
constexpr LevelLayout kLevel2 = MakeLevel({
    ".....b...3......",
    "C.D............C",
    "3333333333..3333",
    "................",
    "................",
    "K...3.b...b.....",
    "33..333333333333",
    ".....3b...b.....",
    "................",
    "C...............",
    "33333333333..333",
    "...b.....3......",
    "...........3....",
    "..........3....C",
});

// Level 3: the well. Tromsel stands on the well's cap: he digs down floor by floor, opens the
// side chambers through their breakable doors, takes the key from the lowest one and digs on
// through the well's bottom; the door at its foot lies behind a stone. Mosquitoes buzz in the
// chambers, two bats over the roof.
constexpr LevelLayout kLevel3 = MakeLevel({
    "...b.........b..",
    "................",
    "1111111##1111111",
    "......1..1......",
    "J.m...#..#....mJ",
    "1111111##1111111",
    "......1..1......",
    "C...m.#..#.....C",
    "1111111##1111111",
    "......1..1......",
    "J.....#..#..K..J",
    "1111111##1111111",
    "....#...........",
    "..D.#...........",
});

// Level 4: the frog pond. The monsters keep to the upper row of every storey, so Tromsel walks
// under the mosquitoes and the bats (the hourglass at the start slows the mosquitoes while he
// drops past them), lays stepping stones over the frog's pond, opens the reed shaft for the
// key and climbs it on wand stones to the door, which the shaft alone leads to.
constexpr LevelLayout kLevel4 = MakeLevel({
    "................",
    "C...Z...........",
    "2#22222222222222",
    "...m.....m...m..",
    "................",
    "222222222222#222",
    "...b...b...b.2D.",
    "C............2..",
    "#2222222222222..",
    "......m......2..",
    ".............2..",
    "............C#..",
    "2222.......222..",
    "......q......2.K",
});

// Level 5: the mosquito storeys. Zig-zag down five storeys, under the mosquitoes that keep to
// the storeys' ceilings and past two spiders, to the key in the far corner; climb back to the
// fourth storey, where the door waits behind a stone at its far end.
constexpr LevelLayout kLevel5 = MakeLevel({
    "......m.........",
    "...............C",
    "11111111111111..",
    "...........m....",
    "C....s..........",
    "..11111111111111",
    "....m...........",
    "............E...",
    "11111111111111..",
    "...........m....",
    "D#...s.........C",
    "1111111111111...",
    ".......m........",
    "C..............K",
});

// Level 6: the vault. Under its breakable cap the vault is walled in fixed stone; the coins
// lie in side rooms behind breakable doors, the key in a cage in the middle that opens only
// from below, and the door in the lowest room on the right. One ghost drifts in the west room.
constexpr LevelLayout kLevel6 = MakeLevel({
    "C..............C",
    "................",
    "................",
    "1111111##1111111",
    "....1......1....",
    ".C..#......#.C..",
    "11111111111111..",
    "......1.K1......",
    "..g...1##1......",
    "......#..#......",
    "11#1111..1111#..",
    "...........1....",
    "....C......#..D.",
    "C..........1....",
});

// Level 7: the bats' mill. A fixed wall with breakable doors splits the tower, and breakable
// stones close its side rooms; the two bats gnaw the rooms of their rows open bit by bit, so
// the way changes while Tromsel climbs to the key at the top and comes down again to the door.
// The surprise item sits in the top corner.
constexpr LevelLayout kLevel7 = MakeLevel({
    "U.......1......K",
    "........1.......",
    "2222....1...2222",
    "C..2....#...2..C",
    "...#..b.1...#...",
    "22222...1..22222",
    "........1.......",
    "..2222..1..2222.",
    "C.2.....#.....2C",
    "..#..b..1.....#.",
    "22222...1...2222",
    "........1...2...",
    "...2....#...#...",
    "..2..C..1.C.2..D",
});

// Level 8: the bubble pipes. Bubbles rise and sink through the holes of the two upper floors,
// so every hole must be jumped at the right moment on the way to the open right edge, the one
// way down without a bubble; below, a breakable floor leads down to the eye's chamber with the
// key, and the door waits at the bottom.
constexpr LevelLayout kLevel8 = MakeLevel({
    "................",
    "................",
    "2222.2222.2222..",
    "....o....o....o.",
    "J.......J.......",
    "2.2222.2222.222.",
    ".o....o....o....",
    "................",
    "222222222222##22",
    "................",
    "..2....e..K..2..",
    "..2..........2..",
    "..22222..22222..",
    "D...........J...",
});

// Level 9: the spider's larder. The key lies at the bottom of the shaft in the middle, where
// the spider goes up and down all the time; the see-through potion by the shaft's mouth lets
// Tromsel slip past it. He climbs the quiet west side; ghosts haunt the east halls, mosquitoes
// the corridor between them, and a post on the floor keeps the second spider off the start.
constexpr LevelLayout kLevel9 = MakeLevel({
    "D........T......",
    "2222..1..1..2222",
    "......1p.1......",
    "J.....1..1...g.J",
    "2.....1..1.....2",
    "22..221..1221.22",
    "......1..1...m..",
    "......1..1......",
    "......1..1...m..",
    "2222..1..1..2222",
    ".....E1K.1......",
    "J....21111...g..",
    "2.........2.....",
    "........2..s...J",
});

// Level 10: the ghost hall. Four ghosts bounce in the great hall under Tromsel's feet. Down the
// left shaft to the key, then into the hall through a breakable stone in its wall and across
// to the door on the hall floor; the save point waits on the hall floor, on the way from the
// broken wall to the door.
constexpr LevelLayout kLevel10 = MakeLevel({
    "C..............C",
    "................",
    "..222222222222..",
    "..2..........2..",
    "..2..g....g..2..",
    "2.2..........2.2",
    "..2....g.....2..",
    ".22.......g..2.2",
    "K.#..........#..",
    "2.2..........2..",
    "..2.S..D.....2..",
    "2.222222222222..",
    "................",
    "....C.s...C.....",
});

// Level 11: the bubble organ. One cap dug, one pipe dropped down past its bubble: the key hangs
// halfway down the last of six pipes, out of reach from the floor, and the door waits at the foot
// of the wind shaft on the right. The diamonds in four other pipes are a detour for the greedy;
// the way to the key needs none of them, as the map's second level should.
constexpr LevelLayout kLevel11 = MakeLevel({
    "................",
    "J..............J",
    "................",
    "2#2#2#2#2#2#22..",
    "2o2o2o2o2o2o22..",
    "2.2.2.2.2.2.22.o",
    "2.2.2.2.2.2.22..",
    "2.2.2.2.2.2.22o.",
    "2.2.2.2.2.2K22..",
    "2.2.2.2.2.2.22..",
    "2J2.2J2.2J2.22..",
    "2.2J2.2.2.2.22..",
    "................",
    "..............D.",
});

// Level 12: the big spider's lair. The spider crouches on the floor of its lair and spits
// fireballs: one right along the floor, one up to the right, one straight up the open middle
// of the cellar, where Tromsel climbs. The big key lies in the low passage to the key, so no
// one leaves the lair without it. Ghosts float in the walled-up west hall, a bubble rises and
// sinks in the east, and the door is up on the left.
constexpr LevelLayout kLevel12 = MakeLevel({
    "D...............",
    "1111......111111",
    "1111..........E.",
    "1111............",
    "11111111111111..",
    "11111.....1.....",
    "K.B.......1..o..",
    "111111....1.....",
    "....g1....1111..",
    "..g..1..........",
    "..g..1........1.",
    "11111...........",
    "11..............",
    "...E............",
});

}  // namespace

const LevelCells* GetLevelDataWorld1(int level)
{
    switch (level) {
        case 1: return &kLevel1.cells;
        case 2: return &kLevel2.cells;
        case 3: return &kLevel3.cells;
        case 4: return &kLevel4.cells;
        case 5: return &kLevel5.cells;
        case 6: return &kLevel6.cells;
        case 7: return &kLevel7.cells;
        case 8: return &kLevel8.cells;
        case 9: return &kLevel9.cells;
        case 10: return &kLevel10.cells;
        case 11: return &kLevel11.cells;
        case 12: return &kLevel12.cells;
        case 40: return &kLevel40.cells;
        default: return nullptr;
    }
}
