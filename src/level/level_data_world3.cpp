// World 3, the deep caves under the castle (levels 26..34).
#include "level/level_data.h"
#include "level/level_picture.h"

namespace {

// Level 26: the fog cave. From the start on the right, drop down the middle shaft past the bats
// to the foggy floor, where two cave ghosts rise beside the shaft and break the stones in their
// way; the see-through potion on the way to the key at the far right lasts the climb back up the
// shaft to the door in the torch-lit room. The glowing wand lies on the way from the start: world
// 3 begins here, and not every way through it passes the bat cave.
constexpr LevelLayout kLevel26 = MakeLevel({
    ".......1........",
    "M......j....L...",
    "1111......111111",
    "................",
    "..........b.....",
    ".D............M.",
    "111111....111111",
    "...j.........j..",
    "................",
    "............M...",
    "....b......333..",
    "............x...",
    "................",
    ".M...n.M...Tn..K",
});

// Level 27: the bat cave. The glowing wand lies beside the start for whoever came without it, and a
// breakable stone under the pillar shelters the start; bats sweep four lanes and eat the stones they
// meet, two eyes wander the lower cave. The key lies on the torch ledge high on the left, the door
// top right; the surprise hides under the start ledge.
constexpr LevelLayout kLevel27 = MakeLevel({
    "................",
    "...........M..D.",
    "..........333333",
    "..b.............",
    "................",
    "K...............",
    "33333333...1....",
    "...........1b...",
    "M..........1....",
    "3333.......#....",
    "...........#..L.",
    "....11111..11111",
    "..e..e......bU..",
    "M.....b........M",
});

// Level 28: the spike grotto. Spike pits cut the floors: bridge them or jump in and out. The bonus
// entrance is hidden in the stone at the top right; a hole leads down, and through the wide hole in
// the middle floor to the key beyond two spike beds at the bottom. The door waits on the middle
// floor, the save point beside it; a death ghost drifts above that floor, two below it.
constexpr LevelLayout kLevel28 = MakeLevel({
    "................",
    "......J..J...#..",
    "111i..111111.111",
    "...111..........",
    "..x.....x.......",
    "................",
    "J......J.....S.D",
    "111111i..1..1111",
    "......111.......",
    "................",
    "............x...",
    "......1.........",
    "......j.........",
    "KJ.i...i.......J",
});

// Level 29: the torch hall. Only the key and the door, but ten hazards: bubbles pump up and down
// the open middle, spikes fill a pit and the floor of the lit torch room, stalactites hang under
// the ledges. The key lies at the far left of the torch room; back up through the wide hole, the
// door waits at the right end of the middle floor, still in the torch's light.
constexpr LevelLayout kLevel29 = MakeLevel({
    "................",
    "................",
    "1111............",
    "...j............",
    "................",
    "........o..o....",
    "..g...........D.",
    "1111i..11111..11",
    "....111j........",
    "................",
    "..............o.",
    "........g.......",
    "................",
    "K...i...i.......",
});

// Level 30: the acid fountain. Under the chandelier the acid pours from its spout into the vat
// below; the key stands between the two floor vats, a bubble rising from one, bats sweeping above,
// held by stone posts away from the left side. Down the hole at the left, bridge the left vat to
// the key, climb back up the hole and on from the ledge on wand stones to the top, and bridge
// along it to the door.
constexpr LevelLayout kLevel30 = MakeLevel({
    "................",
    "..............D.",
    "111....11...1111",
    "................",
    "......3.b.......",
    "................",
    "..J......z....Z.",
    "..11111111111111",
    "...1........j...",
    "................",
    "....3..b.....b..",
    "................",
    "..............o.",
    "J.z...Kz.k.....J",
});

// Level 31: the torch cave. A single torch lights the middle ledge where the glowing wand lies:
// take it and Tromsel carries his own light. Coins wait in the dark corners, the key in a roofed
// niche at the bottom left behind a stone to break, the door high on the right; two death ghosts
// drift through the dark.
constexpr LevelLayout kLevel31 = MakeLevel({
    "................",
    "C.............D.",
    "333.........3333",
    "................",
    "................",
    "C.......x.......",
    "333.........33..",
    "...............C",
    "...x..........33",
    ".......L..C.....",
    ".....333333.....",
    "...........33333",
    "3...............",
    "K#..C........C..",
});

// Level 32: the ghost shafts. Cave ghosts rise through the gaps of the middle walkway and under
// its ends; jump them one by one (the last gap is wide and needs a stone) to the key, past the
// burning pit at the start. Then down into the fog, where the save point waits at the foot of the
// shaft and two spike beds hide on the way to the door. Poison waits beside the coin on the high
// right ledge.
constexpr LevelLayout kLevel32 = MakeLevel({
    "................",
    "..........C.....",
    "111.............",
    "................",
    ".....C......C.P.",
    ".....1......111.",
    "................",
    "....U..........K",
    "11f1.11.11.1..11",
    "..1.............",
    "................",
    "................",
    "................",
    "Di...SC.i......C",
});

// Level 33: the diamond mine. Five tunnels stacked in breakable rock, a mosquito in each of the
// lower four; the open shaft on the right joins them, digging down through the rock is the short
// way. The key lies at the far end of the fourth tunnel; the bonus entrance is hidden in the rock
// at the end of the lowest one. The last item is a diamond, as a surprise's gift takes its slot.
constexpr LevelLayout kLevel33 = MakeLevel({
    "................",
    "...J......J.D...",
    "##########1111..",
    "1##11##11##111..",
    "J.....m.....J...",
    "11####11####11..",
    "1###11##11####..",
    "...J..m....J....",
    "##1111##1111##..",
    "1####11##111##..",
    "K...J....m......",
    "111###1111###1..",
    "1##111##1111##..",
    "#####.....m...J.",
});

// Level 34: the bat cathedral. A pillar divides the tall hall and six bats sweep its three lanes,
// eating the stones in their way; stone posts keep the bats of the left side in their bays. A
// zigzag of wand stones climbs past the posts onto the low ledge, another beside the pillar up to
// the key on its top, then a wand bridge leads over the right bats to the door.
constexpr LevelLayout kLevel34 = MakeLevel({
    "................",
    "C......K.......D",
    "111....11....111",
    ".b.3...11....b..",
    ".......11.......",
    "M......11......M",
    "11.....11.....11",
    ".b.3...11..b....",
    "....C..11.......",
    "...333.11.333...",
    "................",
    "....3.b......b..",
    "................",
    "C..............C",
});

constexpr const LevelCells* kLevels[] = {
    &kLevel26.cells, &kLevel27.cells, &kLevel28.cells, &kLevel29.cells, &kLevel30.cells,
    &kLevel31.cells, &kLevel32.cells, &kLevel33.cells, &kLevel34.cells,
};

}  // namespace

const LevelCells* GetLevelDataWorld3(int level)
{
    if (level < 26 || level > 34) return nullptr;
    return kLevels[level - 26];
}
