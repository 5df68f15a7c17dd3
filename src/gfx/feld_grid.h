// The shared tile grid: 22 x 22 signed 16-bit cell codes, row-major, made zero-filled by the
// first ScreenBase and kept until the process ends. The level room gives it its meaning.
#pragma once

#include <cstdint>

constexpr int FELD_BREITE = 22;
constexpr int FELD_HOEHE = 22;

extern std::int16_t* g_pFeld;
