/*
 * Sorts each stored code by two bounds: below 30 it goes into the map as it is, from 30 it is an
 * item and from 50 a monster for the caller's Belegung.
 */
#include "level/layout.h"

namespace {
constexpr int kLetzteZeile = 16;
}  // namespace

void LeseLayout(const LevelCells& daten, int letzteSpalte, CFeld& feld, Belegung& belegung)
{
    for (int r = 0; r <= kLetzteZeile; ++r) {
        for (int c = 0; c <= letzteSpalte; ++c) {
            const std::int16_t code = daten[r][c];
            const int zx = c - 1, zy = r - 2;
            // Row 5, column 3 becomes cell (2, 3) at pixel (80, 120).
            const int x = FELD_ZELLE * zx, y = FELD_ZELLE * zy;
            if (code < CODE_BONUS_ERSTER) {
                feld.Set(zx, zy, code);
            } else if (code < MONSTER_ERSTER) {
                belegung.Bonus(x, y, code);
                feld.Set(zx, zy, FELD_MARKE);
            } else {
                belegung.Monster(x, y, code);
                feld.Set(zx, zy, FELD_LEER);
            }
        }
    }
}
