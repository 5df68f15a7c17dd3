// The shipped levels' files, levels/levelNN.txt of the game's data: read once as the play screen
// loads, and kept. A level whose file is missing or damaged is named once on standard error and
// stays out of the game: the world map skips it and nothing enters it.
//
// World 1 (levels 1 .. 12) is the old castle cellars, 40 the meadow before the castle; world 2
// (13 .. 25) the inventor's machine halls under the castle; world 3 (26 .. 34) the deep caves
// under the castle; 41 .. 44 are the bonus levels and 45 the treasure vault, the finale.
//
// The order a player meets the levels, from the world map: a node is entered once, only from a
// played neighbour, so the played nodes grow as one piece from the start (places counted from
// 1, earliest-latest within the node's world; tools/levels/seed-table prints them):
//   40, 11, 10, 1          always the first four.
//   world 1                a ring through 1 and 12: 3 - 8 - 5 - 6 - 7 on the left, 2 - 9 - 4 on
//                          the right, either side first or both by turns; 12 comes 8th to 13th
//                          and opens world 2, which 13 begins (9th at the earliest).
//   world 2                from 13: 14 - 17 - 16 - 15, 18 - 19, 20 - 24 - 22, 20 - 21 - 25 and
//                          21 - 23; 15, 23 and 25 are dead ends (a new game may swap 15 and 23).
//                          19 and 22 open world 3 (26 and 27).
//   world 3                26 - 34 - 33 - 45, 26 - 32, 26 - 27 - 28, 27 - 31 - 29 - 30; the finale
//                          45 may trade places with 30 or with 32, so it comes 13th at the
//                          earliest, right after 26.
// The layouts sit on the numbers so that each path gets harder (solution seconds, wand strokes,
// hurts; tools/levels/seed-table):
//   18 - 19                the generator hall (17.5 s, 6, 3) before the steam pipes (31.6 s, 3, 2).
//   20 - 21 - 25           the great hall (22.8 s, 5, 1) before the mosquito galleries (36.7 s, 6, 3).
//   20 - 24 - 22           the machine room (26.6 s, 15, 1) before the pump works (32.7 s, 1, 1): the
//                          seconds rise; the pump works' one stroke stays below 20's 14 either way.
//   26, 27 - 31            the fog cave (25.1 s, 8, 0) opens world 3; the torch cave (32.7 s, 11, 2)
//                          follows the bat cave (24.5 s, 11, 0).
// A room's lamp or flickering flame is part of its level record and moves with it.
// The bonus levels have no node: their entrances hide in levels 1 (to 42), 15 (41), 33 (43)
// and 28 (44).
#pragma once

#include "level/level_file.h"

#include <string>

// Reads every shipped level's file anew.
void LoadShippedLevels();

// The file of a shipped level, or null for a number that is no level or whose file was not read.
const LevelFile* ShippedLevel(int level);

// The game path of a shipped level's file: "levels/level07.txt".
std::string ShippedLevelPath(int level);
