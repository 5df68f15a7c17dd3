// The tile map: 22 x 22 cell codes. Cell (x, y) covers pixels (40x, 40y) and sits at index
// (y + 2) * 22 + (x + 1), so the grid spans columns -1 .. 20 and rows -2 .. 19. The play screen
// owns the one that is played; outside it every cell is fixed stone, like the level frame.
#pragma once

#include <cstdint>

class Sprite;

constexpr int FELD_BREITE = 22;
constexpr int FELD_HOEHE = 22;
constexpr int FELD_ZELLE = 40;  // pixels per cell

// Cell codes
constexpr std::int16_t FELD_LEER = 0;
constexpr std::int16_t FELD_MARKE = -1;  // an item's cell: the hero passes, figures do not
constexpr std::int16_t STEIN_FEST = 1;   // 1 .. 9 never change
constexpr std::int16_t STEIN_FEST_LETZTER = 9;
constexpr std::int16_t STEIN_WAECHST = 10;  // 10 .. 12 grow, one step per frame
constexpr std::int16_t STEIN = 13;          // 13 .. 16 plain and cracked
constexpr std::int16_t STEIN_RISS_LETZTER = 16;
constexpr std::int16_t STEIN_BRICHT = 17;  // 17 .. 19 break away to 0

// Playfield (drawn) cells.
constexpr int FELD_SPALTE_ERSTE = 2;
constexpr int FELD_SPALTE_LETZTE = 17;
constexpr int FELD_ZEILE_ERSTE = 0;
constexpr int FELD_ZEILE_LETZTE = 13;

constexpr int FeldIndex(int x, int y) { return (y + 2) * FELD_BREITE + (x + 1); }

class CFeld {
public:
    // Outside the grid a cell reads as fixed stone, and a write there is lost.
    std::int16_t Get(int x, int y) const;
    void Set(int x, int y, std::int16_t code);
    void Fuellen(std::int16_t code);

    // The stones' step: growing and breaking stones of the playfield move on by one frame.
    void Weiter();
    // Draws every playfield stone with its frame of the stones sheet.
    void Zeichnen(Sprite& steine) const;

    bool operator==(const CFeld&) const = default;

private:
    static bool Innen(int x, int y) { return x >= -1 && x < FELD_BREITE - 1 && y >= -2 && y < FELD_HOEHE - 2; }

    std::int16_t m_Zellen[FELD_BREITE * FELD_HOEHE] = {};
};

// A code one frame later: growth 10 -> 13, break 17 -> 0.
std::int16_t FeldNachBild(std::int16_t code);

// A head bump from below: 13 .. 16 crack one step further (the fourth bump starts the break).
std::int16_t FeldNachKopfstoss(std::int16_t code);

// What a wand stroke does to a cell, by its code.
enum class Zauberwirkung { Nichts, SteinHin, SteinFest, SteinWeg };
Zauberwirkung ZauberAufFeld(std::int16_t code);
