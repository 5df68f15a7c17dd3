/*
 * Ties palette entries to screen cells, layout codes, names and groups, all through the order of
 * one table. An entry is an index into kPalette, not a layout code; PaletteVon turns a code into
 * one. PaletteZelle and PaletteBei are inverses over the same grid, so a change to the layout must
 * reach both.
 */
#include "screens/editor_palette.h"

#include "level/feld.h"
#include "level/layout.h"
#include "level/level_bild.h"
#include "platform/language.h"

namespace {

constexpr int kSpalten = 2;        // cells a side, side by side
constexpr int kZeilen = 14;        // as high as the field
constexpr int kRechteSeite = 720;  // the right side starts where the field ends
constexpr const char* kFesterStein = N_("Fester Stein %d");
// Indexes into kPalette, not codes: a piece inserted into the table shifts every start behind it.
constexpr int kGruppen[] = {0, 12, 32};  // the stones and the hero, the items, the monsters

}  // namespace

// clang-format off
const PaletteStueck kPalette[kPaletteStuecke] = {
    {0, N_("Nichts (Radierer)")}, {STEIN, N_("Brüchiger Stein")},
    {1, kFesterStein}, {2, kFesterStein}, {3, kFesterStein}, {4, kFesterStein}, {5, kFesterStein},
    {6, kFesterStein}, {7, kFesterStein}, {8, kFesterStein}, {9, kFesterStein},
    {LevelBild::kHeld, N_("Tromsels Start")},
    {30, N_("Tür")}, {31, N_("Schlüssel")}, {32, N_("Diamant")}, {33, N_("Vase")}, {34, N_("Münze")},
    {35, N_("Kleine Energie")}, {36, N_("Durchblick")}, {37, N_("Speicherpunkt")}, {38, N_("Gift")},
    {39, N_("Uhr")}, {40, N_("Feuerball")}, {41, N_("Schimmerkeule")}, {42, N_("Keulenfalle")},
    {43, N_("Gift (zweite Art)")}, {44, N_("Geldsack")}, {45, N_("Leuchtende Schimmerkeule")},
    {46, N_("Überraschung")}, {47, N_("Großer Schlüssel")}, {48, N_("Großes Schloss")},
    {49, N_("Eingang zum Bonuslevel")},
    {50, N_("Frosch")}, {51, N_("Fledermaus")}, {52, N_("Mücke")}, {53, N_("Laufende Spinne")},
    {54, N_("Hüpfender Geist")}, {55, N_("Blase")}, {56, N_("Auge")}, {57, N_("Feuer")},
    {58, N_("Grüner Tropfen")}, {59, N_("Spinne")}, {60, N_("Dampf")}, {61, N_("Gespenst")},
    {62, N_("Wirbelsturm")}, {63, N_("Säure")}, {64, N_("Blitz")}, {65, N_("Blase aus Welt 2")},
    {66, N_("Dampf nach links")}, {67, N_("Dampf nach rechts")}, {68, N_("Dampf aus Welt 2")},
    {69, N_("Todesgeist")}, {70, N_("Stachelreihe")}, {71, N_("Tropfstein")}, {72, N_("Geist aus Welt 3")},
};
// clang-format on

void PaletteZelle(int eintrag, int& x, int& y)
{
    // A side holds 28 entries, filled row by row: entry 31 is rest 3 on side 1, so column 1 of row
    // 1.
    const int seite = eintrag / (kSpalten * kZeilen);
    const int rest = eintrag % (kSpalten * kZeilen);
    x = seite * kRechteSeite + (rest % kSpalten) * FELD_ZELLE;
    y = (rest / kSpalten) * FELD_ZELLE;
}

int PaletteBei(int x, int y)
{
    // Tested before the division, which would round a small negative y to row 0.
    if (y < 0 || y >= kZeilen * FELD_ZELLE) return -1;
    int seite = 0;
    if (x >= kRechteSeite) {
        seite = 1;
        x -= kRechteSeite;
    }
    if (x < 0 || x >= kSpalten * FELD_ZELLE) return -1;
    const int eintrag = seite * kSpalten * kZeilen + (y / FELD_ZELLE) * kSpalten + x / FELD_ZELLE;
    // The right side has 28 cells for 27 entries, so its last cell gives -1.
    return eintrag < kPaletteStuecke ? eintrag : -1;
}

int PaletteVon(int code)
{
    if (code >= STEIN_WAECHST && code <= STEIN_BRICHT + 2) code = STEIN;
    for (int i = 0; i < kPaletteStuecke; ++i)
        if (kPalette[i].code == code) return i;
    return -1;
}

std::string PaletteName(int eintrag)
{
    const PaletteStueck& s = kPalette[eintrag];
    std::string name = _(s.name);
    // Compares pointers, not text: the numbered stones share kFesterStein. The number goes in
    // after translation, because the lookup needs the text with its %d.
    if (s.name == kFesterStein)
        if (auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(s.code));
    return name;
}

int PaletteGruppe(int eintrag, int richtung)
{
    constexpr int n = int(std::size(kGruppen));
    int gruppe = 0;
    while (gruppe + 1 < n && kGruppen[gruppe + 1] <= eintrag) ++gruppe;
    // Adding n keeps the sum from going negative: entry 5 with -1 gives (0 - 1 + 3) % 3 = 2, so
    // entry 32.
    return kGruppen[(gruppe + richtung + n) % n];
}
