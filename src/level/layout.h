// Reading a stored layout: its stones into the tile map, its items and monsters handed on to
// whoever builds them, in reading order.
#pragma once

#include "level/feld.h"
#include "level/level_data.h"

// Layout codes beyond the stones.
constexpr int CODE_BONUS_ERSTER = 30;     // items 30 .. 49
constexpr int MONSTER_ERSTER = 50;        // frog; monsters 50 .. 72
constexpr int MONSTER_MUECKE = 52;        // mosquito
constexpr int MONSTER_HOEHLENGEIST = 72;  // world-3 ghost, rising and coming back
constexpr int MONSTER_LETZTER = 72;       // world-3 ghost

// What a layout places besides its stones, at the pixel corner (x, y) of its cell.
class Belegung {
public:
    virtual void Bonus(int x, int y, int code) = 0;
    virtual void Monster(int x, int y, int code) = 0;

protected:
    ~Belegung() = default;
};

// Rows 0 .. 16 (row 17 is wall) and columns 0 .. letzteSpalte: row r, column c is the cell
// (c - 1, r - 2) at pixel (-40 + 40c, -80 + 40r). An item leaves a marker in its cell, a
// monster an empty cell; each is handed on before its cell is written.
void LeseLayout(const LevelCells& daten, int letzteSpalte, CFeld& feld, Belegung& belegung);
