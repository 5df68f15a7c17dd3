// A level layout as the build reads it: 18 rows x 22 columns of cell codes, row by row, the
// 16 x 14 picture of a level file inside a frame of fixed stone. Row r, column c is the cell at
// pixel (-40 + 40c, -80 + 40r). Codes: 0..29 tiles, 30..49 items, 50..72 monsters.
#pragma once

#include <cstdint>

constexpr int kLevelRows = 18;
constexpr int kLevelColumns = 22;

using LevelCells = std::int16_t[kLevelRows][kLevelColumns];
