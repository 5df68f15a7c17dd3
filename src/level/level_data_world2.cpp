// World 2, the inventor's machine halls under the castle (levels 13..25).
#include "level/level_data.h"
#include "level/level_picture.h"

namespace {

// Level 24 leaves the floor open under its machine: the pocket is closed off above.
consteval LevelLayout WithMachinePocket(LevelLayout layout)
{
    for (int c = 3; c <= 8; ++c) layout.cells[16][c] = 0;
    return layout;
}

// Level 13: the boiler shafts. Every floor has a gap that two wand stones climb through; steam
// vents stand in the way (make a stone before one and hop over it), a tornado rolls along the
// middle floor and on down the shafts and may knock the stones away; the other guards the sack
// behind the kerb on the top right. Key on the upper right ledge, door top left.
constexpr LevelLayout kLevel13 = MakeLevel({
    "................",
    "................",
    ".D........3.t.M.",
    "333333....333333",
    "................",
    ".M....t.......K.",
    "33333#33333..333",
    "................",
    ".....v..........",
    "..333333333..333",
    "................",
    "M...........v...",
    "33333333..333333",
    ".........M....M.",
});

// Level 14: the acid hall under the swinging lamp. Bridge the vats stone by stone to the key on
// the middle pillar (a bubble rising from the vat can stop a stone from growing), then zigzag up
// with wand stones on the left, beside the start ledge, to the attic shelf and bridge the attic
// vat to the door. The ghosts float in the machine bay behind the wall, out of the climb's way.
// The vat in the attic guards a diamond, the vat under the start ledge the diamond in the corner.
constexpr LevelLayout kLevel14 = MakeLevel({
    "J.............D.",
    "33......Jz....33",
    ".....333333333..",
    ".......3........",
    "J......3.......g",
    ".......3........",
    ".......3........",
    ".......3.......g",
    ".......3......g.",
    "3333...333333333",
    ".....E.3333.....",
    "J..E.....K.....3",
    "z...3zk..3z.k.33",
    "1111111111111111",
});

// Level 15: the switch room. Drop down the lift shaft past the spider and walk along the cable to
// the switch; beyond it a hole leads down to the lower hall: get past the ghost and hop the steam
// to the key, then climb back up with wand stones beside the spider to the door. A post holds the
// bat on the left, the drops guard diamonds away from the way. The bonus entrance stands on the
// pedestal.
constexpr LevelLayout kLevel15 = MakeLevel({
    "..............d.",
    ".D.............J",
    "333333333..33333",
    "J.d.............",
    "...........1....",
    ".....b.1..p1....",
    "...........1....",
    "...........1....",
    "...........1....",
    ".............a.J",
    "..1111111##11111",
    "..d.d.......J...",
    ".......1....1...",
    "J........h...a.K",
});

// Level 16: the bubble chamber. One step off the start ledge and a few steps left lead to the
// light switch; then into the chamber where four bubble columns rise from two acid vats. Jump the
// gaps between them (or take the see-through) to the key island; the diamonds below need a walk
// over the vats. Stones from the corridor's end lead up to the door ledge, where the save point
// waits beside the door.
constexpr LevelLayout kLevel16 = MakeLevel({
    "................",
    "..............SD",
    ".............333",
    "33..............",
    "................",
    "33333333333.....",
    "..............b.",
    "................",
    "J....s.K..T.....",
    "33..3333..333...",
    "...............J",
    "...............3",
    "J..........J....",
    "1zkk.1z.kk1.....",
});

// Level 17: the tesla hall. The start is beside the humming coil under its arc; bridge the
// bubbling vats to the key in the corner, climb the left shaft under the lightning ball, jump
// the kerb onto the upper walkway and cross it past the spider (the kerb and the closed walkway keep
// it up there) to the door above the arc.
constexpr LevelLayout kLevel17 = MakeLevel({
    "................",
    "C.........l.....",
    "33..............",
    "................",
    "...3...s.......D",
    "...3333333333333",
    "................",
    "................",
    ".......C........",
    "......3333......",
    "..111111111.....",
    "E...............",
    "...............C",
    "Kzk.k1zk.k......",
});

// Level 18: the generator hall. Tromsel starts under a shelter that keeps the lightning balls off.
// Both generators are sealed in their bays, their arcs crackle over the roofs, so the roofs are no
// path. Drop into the pit between the bays for the key, climb back out with wand stones and bridge
// over to the door ledge while the lightning balls break what you build.
constexpr LevelLayout kLevel18 = MakeLevel({
    ".......3333.....",
    "C......3..3....C",
    "..............33",
    "........33..l...",
    "D..l............",
    "333...33....33..",
    "..........C.....",
    ".........333....",
    "................",
    "888888#.88888888",
    ".....8..8.......",
    ".....8..8.......",
    ".....8C.8.......",
    ".....8.K8.......",
});

// Level 19: the steam pipes. A pipe crosses every floor, blowing steam on both sides: jump onto it
// and leap over the far jet, build a stone to get over the near one. Poison sits on top of the
// middle pipe. The shaft beyond the key leads down to the door.
constexpr LevelLayout kLevel19 = MakeLevel({
    "................",
    "...J............",
    ".......y2r...J..",
    "33333333333333..",
    "..........d.....",
    ".....Q..........",
    "..J.y2r......E..",
    "..33333333333333",
    "....d...........",
    "................",
    "J.....y2r....K..",
    "33333333333333..",
    "................",
    "D...............",
});

// Level 20: the dark workshop with the swinging lamp. Three steps up from the start lead to the
// switch; then climb with wand stones under the lamp, between the two bays where the ghosts and
// the bat are shut in with their coins (a breakable stone opens each, and lets its ghost out),
// open the sealed key nook in the upper left with the wand and bridge the gap to the door.
constexpr LevelLayout kLevel20 = MakeLevel({
    "................",
    "1111............",
    "CK.#..........D.",
    "33333.......3333",
    "....3.......3...",
    "..g.3.......3g..",
    "....3.3333..3...",
    "b...3.......3...",
    "..C.#.......#..C",
    "33333.......3333",
    "................",
    "......333.......",
    ".........1......",
    "C...s....11.....",
});

// Level 21: the great hall, two doors. Tromsel starts under the roof in the upper left corner, out
// of the ghosts' way. The key sits sealed in the middle tower: down the left ledges and dig in from
// the side; the save point waits beside the tower, on the way down from it. The near door is dug
// into from above at the bottom right (its side wall lets Tromsel out again), the far one waits
// high on the right ledge; three ghosts float through the hall.
constexpr LevelLayout kLevel21 = MakeLevel({
    "333333..........",
    "......3....J...D",
    ".33333.....13333",
    "................",
    "J.......g.......",
    "333.........33..",
    "......1111......",
    "....J.1111S..g..",
    "...3331111......",
    "......1..1.333..",
    "......#KJ1..g...",
    "..33331111......",
    "......1111..1#11",
    "J.....1111E.#.DJ",
});

// Level 22: the pump works. A bubble pumps up and down in each corridor: pass under it while it is
// up, or shut it in with a stone. A steam pipe blocks the upper corridor; the key waits at the end
// of the middle one, the door on a ledge at the bottom.
constexpr LevelLayout kLevel22 = MakeLevel({
    "......C....C....",
    "11111111111111.1",
    "................",
    "................",
    "C....y2r...o....",
    "1.11111111111111",
    "................",
    "................",
    "..C..o...o..CK..",
    "11111111111111..",
    "................",
    "D...............",
    "11..............",
    "C...............",
});

// Level 23: the acid laboratory. Bridge the vat in the upper corridor; the only way on leads down
// into the vault at its end, which costs the wand: it lies at the vault's far end, past the big
// lock. With it open the vault's floor, drop to the door platform and down to the key between the
// floor vats, climb back with wand stones and bridge the platform's vat to the door.
constexpr LevelLayout kLevel23 = MakeLevel({
    "................",
    "................",
    "...z............",
    "11111111111111..",
    ".........1.W.ON.",
    "..........#11111",
    "................",
    "...........zk.kD",
    "..........111111",
    "................",
    "................",
    "................",
    "................",
    ".z.k..K...zk.k..",
});

// Level 24: the machine room. The start drops straight onto the light switch by the wall; the
// green glow shows the acid vat beside it, its bubbles rising under the bridge. Bridge the vat to
// the key between the vat and the machine, then climb through the lamp's light to the upper ledge
// and bridge over the arc to the door; whoever falls lands on the machine, below the arc, and
// climbs out at its chimney.
constexpr LevelLayout kLevel24 = WithMachinePocket(MakeLevel({
    "................",
    "................",
    "D.......E.......",
    "333...3333......",
    "............E...",
    "........33333...",
    "................",
    "................",
    "................",
    "8888888.........",
    "......8.........",
    "......8.........",
    "......8.........",
    "......8.Kzk.k1..",
}));

// Level 25: the mosquito galleries. Three corridors, a mosquito in each at its own steady pace
// (the level's record sets them up): follow it, and wait in a niche of the floor while it passes
// back overhead. Each turn of the way up needs a wand stone or three; the key lies in a niche of
// the lowest corridor, the door at the top. The spiders of the bottom floor are walled off from
// the start.
constexpr LevelLayout kLevel25 = MakeLevel({
    "................",
    "................",
    "D...............",
    "333C333.333C33..",
    "11111111111111..",
    "................",
    "...............3",
    "..333C333C333E33",
    "..11111111111111",
    "................",
    "3...............",
    "333C333K333C33..",
    "11111111111111..",
    "..s...s..3.....3",
});

constexpr const LevelCells* kLevels[] = {
    &kLevel13.cells, &kLevel14.cells, &kLevel15.cells, &kLevel16.cells, &kLevel17.cells,
    &kLevel18.cells, &kLevel19.cells, &kLevel20.cells, &kLevel21.cells, &kLevel22.cells,
    &kLevel23.cells, &kLevel24.cells, &kLevel25.cells,
};

}  // namespace

const LevelCells* GetLevelDataWorld2(int level)
{
    if (level < 13 || level > 25) return nullptr;
    return kLevels[level - 13];
}
