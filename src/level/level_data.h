// The stored level layouts: 18 rows x 22 columns of cell codes, row by row.
// Row r, column c is the cell at pixel (-40 + 40c, -80 + 40r). Codes: 0..29 tiles,
// 30..49 items, 50..72 monsters.
#pragma once

#include <cstdint>

constexpr int kLevelRows = 18;
constexpr int kLevelColumns = 22;

using LevelCells = std::int16_t[kLevelRows][kLevelColumns];

// The layout of a level number, or null for numbers without a level (0, 35..39, 46, ...).
const LevelCells* GetLevelData(int level);

// Each world's file provides its layouts through one of these (level numbers it knows, else null).
const LevelCells* GetLevelDataWorld1(int level);  // 1..12, 40
const LevelCells* GetLevelDataWorld2(int level);  // 13..25
const LevelCells* GetLevelDataWorld3(int level);  // 26..34
const LevelCells* GetLevelDataBonus(int level);   // 41..45
