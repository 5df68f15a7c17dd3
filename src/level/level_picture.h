// Levels are drawn as pictures of the 16 x 14 playfield, one character per cell (the picture of
// a level file, level_file.h), and turned into the 18 x 22 layout the build reads: the stone
// frame (rows 0, 1, 16, 17 and columns 0..2, 19..21 hold 1) is added around the picture. MakeLevel
// does it at compile time, for the tests' small rooms.
//
// Legend
//   .  empty            1..9  fixed stone of that frame     #  breakable stone (13)
//   items:    D door 30, K key 31, J diamond 32, V vase 33, C coin 34, E small energy 35,
//             T see-through 36, S save 37, P poison 38, Z time 39, F fireball 40, W wand 41,
//             N wand taken away 42, Q poison 43, M sack 44, L glowing wand 45, U surprise 46,
//             B big key 47, O big lock 48, X bonus-level entrance 49
//   monsters: q frog 50, b bat 51, m mosquito 52, s second spider 53, g second ghost 54,
//             o bubble 55, e eye 56, f fire 57, d green drop 58, p spider 59, a steam 60,
//             h ghost 61, t tornado 62, z acid 63, l lightning 64, k world-2 bubble 65,
//             y steam left 66, r steam right 67, v world-2 steam 68, x death ghost 69,
//             i spike 70, j stalactite 71, n world-3 ghost 72
#pragma once

#include <cstdint>
#include <string_view>

#include "level/level_data.h"

struct LevelLayout {
    LevelCells cells;
};

constexpr int kPictureRows = 14;
constexpr int kPictureColumns = 16;

// Never defined: reaching it while a picture is read makes the picture fail to compile.
void LevelPictureIsMalformed();

constexpr std::string_view kPictureItems = "DKJVCETSPZFWNQMLUBOX";        // 30 ...
constexpr std::string_view kPictureMonsters = "qbmsgoefdpahtzlkyrvxijn";  // 50 ...

// The code of a legend character, or -1 for a character the legend does not have.
constexpr int PictureCodeOf(char c)
{
    if (c == '.') return 0;
    if (c == '#') return 13;
    if (c >= '1' && c <= '9') return c - '0';
    if (const auto i = kPictureItems.find(c); i != std::string_view::npos) return 30 + int(i);
    if (const auto i = kPictureMonsters.find(c); i != std::string_view::npos) return 50 + int(i);
    return -1;
}

// The legend character of a code, or 0 for a code no character stands for (growing and
// cracked stones, ...).
constexpr char PictureCharOf(int code)
{
    if (code == 0) return '.';
    if (code == 13) return '#';
    if (code >= 1 && code <= 9) return char('0' + code);
    if (code >= 30 && code < 30 + int(kPictureItems.size())) return kPictureItems[code - 30];
    if (code >= 50 && code < 50 + int(kPictureMonsters.size())) return kPictureMonsters[code - 50];
    return 0;
}

consteval std::int16_t PictureCode(char c)
{
    const int code = PictureCodeOf(c);
    if (code < 0) LevelPictureIsMalformed();
    return static_cast<std::int16_t>(code);
}

consteval LevelLayout MakeLevel(const char* const (&picture)[kPictureRows])
{
    LevelLayout layout{};
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) layout.cells[r][c] = 1;
    for (int r = 0; r < kPictureRows; ++r) {
        const std::string_view row = picture[r];
        if (row.size() != kPictureColumns) LevelPictureIsMalformed();
        for (int c = 0; c < kPictureColumns; ++c) layout.cells[r + 2][c + 3] = PictureCode(row[c]);
    }
    return layout;
}
