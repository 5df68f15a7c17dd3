// The editor's palette: every piece of the legend once (nothing, the stones, the breakable
// stone, the hero's start, the items, the monsters) with its name, and where it stands on
// screen: two columns of cells left of the field and two right of it.
#pragma once

#include <string>

struct PaletteStueck {
    int code;  // a layout code, or LevelBild::kHeld
    const char* name;
};

constexpr int kPaletteStuecke = 55;
extern const PaletteStueck kPalette[kPaletteStuecke];

// The entry's cell on screen (top-left corner), and the entry at a screen point, or -1.
void PaletteZelle(int eintrag, int& x, int& y);
int PaletteBei(int x, int y);
// The entry of a layout code (stones 10 .. 29 count as the breakable stone), or -1.
int PaletteVon(int code);
// The piece's name in the player's language ("Fester Stein 3", "Frosch").
std::string PaletteName(int eintrag);
// The first entry of the next group (stones, items, monsters) in that direction.
int PaletteGruppe(int eintrag, int richtung);
