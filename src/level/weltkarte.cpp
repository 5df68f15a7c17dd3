/*
 * Holds the map grid, moves the walker over it and draws both under one shared opacity. Nodes lie
 * two cells apart with a path cell between them, so a step tests the neighbouring cell and lands
 * on the one behind it. A choice in Zug sets the chosen phase, Gebaut starts the fade-out, and
 * Blenden, called once a frame, ends it in the ready phase; NachDemLevel leads back through the
 * fade-in to waiting. Zug checks neither the phase nor a running walk, so callers ask
 * WartetAufSpieler first.
 */
#include "level/weltkarte.h"

#include "sprite/farbe.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

static_assert(kKarteZellen == KARTE_BREITE * KARTE_HOEHE, "the file holds the whole map");

namespace {

constexpr D3DCOLOR kFarbschluessel = 0xFFFF00FF;

struct Schritt {
    bool Kartentasten::*taste;
    int dx, dy;
    UINT ersterFrame, letzterFrame;  // the walker's walk cycle in that direction
};
// The order counts: Zug tries the arrows from top to bottom, so with two held the horizontal step
// comes before the vertical one.
constexpr Schritt kSchritte[] = {
    {&Kartentasten::links, -1, 0, 9, 16},
    {&Kartentasten::rechts, 1, 0, 0, 8},
    {&Kartentasten::hoch, 0, -1, 21, 24},
    {&Kartentasten::runter, 0, 1, 17, 20},
};

constexpr int kPfadPunkte = 30;

// The world map of a new game, row by row (y 0 .. 16, x 0 .. 12): -1 blocked, -10 a path,
// 0 the start node, else the level of a node not yet played.
constexpr int X = KARTE_GESPERRT, P = KARTE_WEG;
// clang-format off
constexpr int kNeueKarte[KARTE_HOEHE][KARTE_BREITE] = {
    {X, X, X, X, X, X, X, X, X, X, X, X, X},
    {X, 0, P, 40, P, 11, P, 10, X, X, X, X, X},
    {X, X, X, X, X, X, X, P, X, X, X, X, X},
    {X, 5, P, 8, P, 3, P, 1, P, 2, X, X, X},
    {X, P, X, X, X, X, X, X, X, P, X, X, X},
    {X, 6, P, 7, P, 12, P, 4, P, 9, X, X, X},
    {X, X, X, X, X, P, X, X, X, X, X, X, X},
    {X, 15, X, 14, P, 13, P, 20, P, 21, P, 23, X},
    {X, P, X, P, X, P, X, P, X, P, X, X, X},
    {X, 16, P, 17, X, 18, X, 24, X, 25, X, X, X},
    {X, X, X, X, X, P, X, P, X, X, X, X, X},
    {X, X, X, X, X, 19, X, 22, X, X, X, X, X},
    {X, X, X, X, X, P, X, P, X, X, X, X, X},
    {X, X, X, 34, P, 26, P, 27, P, 28, X, X, X},
    {X, X, X, P, X, P, X, P, X, X, X, X, X},
    {X, 45, P, 33, X, 32, X, 31, P, 29, P, 30, X},
    {X, X, X, X, X, X, X, X, X, X, X, X, X},
};
// clang-format on

int& Karte(int* karte, int x, int y) { return karte[x * KARTE_HOEHE + y]; }

}  // namespace

void Weltkarte::LadeBilder()
{
    m_Ladebild.LoadSprite2D(800, 600, "bilder/LoadLevel/Ladelevel_800x600.png", kFarbschluessel);
    m_Ladebild.SetPosition(0.0f, 0.0f);
    i_Blende = 0;
    m_LadeFigur.LoadSprite2D(20, 20, "bilder/LoadLevel/tromselwalk_20x20.png", kFarbschluessel);
    m_LadeBalken.LoadSprite2D(90, 40, "bilder/LoadLevel/Levelblack_90x40.png", kFarbschluessel);
    m_LadeBalken.SetColor(0xFFFFFFFF);
}

void Weltkarte::Neu()
{
    for (int y = 0; y < KARTE_HOEHE; ++y)
        for (int x = 0; x < KARTE_BREITE; ++x) Karte(i_Karte, x, y) = kNeueKarte[y][x];
    // Only node values trade places, here 15 and 23; the path cells stay, so every node remains
    // reachable.
    if (std::rand() % 2 == 0) std::swap(Karte(i_Karte, 1, 7), Karte(i_Karte, 11, 7));
    // Level 45 starts at (1, 15) and moves to (11, 15) or (5, 15), trading with 30 or 32; in the
    // third case it stays.
    switch (std::rand() % 3) {
        case 0: std::swap(Karte(i_Karte, 1, 15), Karte(i_Karte, 11, 15)); break;
        case 1: std::swap(Karte(i_Karte, 1, 15), Karte(i_Karte, 5, 15)); break;
        default: break;
    }
    SetWanderer(1.0f, 1.0f);
}

void Weltkarte::InSpielstand(Spielstand& s) const
{
    std::copy(std::begin(i_Karte), std::end(i_Karte), s.i_Karte);
    s.i_KarteX = static_cast<std::int32_t>(f_KarteX);
    s.i_KarteY = static_cast<std::int32_t>(f_KarteY);
}

void Weltkarte::AusSpielstand(const Spielstand& s)
{
    std::copy(std::begin(s.i_Karte), std::end(s.i_Karte), i_Karte);
    SetWanderer(static_cast<float>(s.i_KarteX), static_cast<float>(s.i_KarteY));
}

// The opacity is left alone, so the fade-in goes on from where the last fade stopped.
void Weltkarte::NachDemLevel() { i_Phase = PHASE_EINBLENDEN; }

void Weltkarte::Zeigen()
{
    i_Phase = PHASE_WARTEN;
    i_Blende = 255;
}

void Weltkarte::Gebaut() { i_Phase = PHASE_AUSBLENDEN; }

void Weltkarte::OhneKarte() { i_Phase = PHASE_BEREIT; }

// Steps of 8 with limits that keep the opacity within 0 .. 255. From 255 the fade-out falls to 23
// in 29 calls and the 30th returns true; from 23 the fade-in climbs to 247 in 28 calls and the
// next one sets 255 and waits.
bool Weltkarte::Blenden()
{
    if (i_Phase == PHASE_AUSBLENDEN) {
        if (i_Blende > 24) {
            i_Blende -= 8;
        } else {
            i_Phase = PHASE_BEREIT;
            return true;
        }
    }
    if (i_Phase == PHASE_EINBLENDEN) {
        if (i_Blende < 246) {
            i_Blende += 8;
        } else {
            i_Phase = PHASE_WARTEN;
            i_Blende = 255;
        }
    }
    return false;
}

// Zug moves the cell at once while the figure is still on its way, so the cell alone does not tell
// whether the walker has arrived.
bool Weltkarte::WartetAufSpieler() const { return i_Phase == PHASE_WARTEN && !m_LadeFigur.b_PathRunning; }

int Weltkarte::Wert(int x, int y) const
{
    if (x < 0 || y < 0 || x >= KARTE_BREITE || y >= KARTE_HOEHE) return KARTE_GESPERRT;
    return i_Karte[x * KARTE_HOEHE + y];
}

void Weltkarte::SetWanderer(float x, float y)
{
    f_KarteX = x;
    f_KarteY = y;
}

Kartenzug Weltkarte::Zug(const Kartentasten& tasten, bool ueberall)
{
    Kartenzug zug;
    int x = static_cast<int>(f_KarteX);
    int y = static_cast<int>(f_KarteY);
    if (tasten.enter) {
        const int n = Wert(x, y);
        if (n > 0 && !Offen(n)) {
            zug.gewaehlt = n;
            // The node counts as played from the moment it is chosen, not when the level is won; a
            // map copied out after this already holds 0 here.
            Karte(i_Karte, x, y) = KARTE_GESPIELT;
            i_Phase = PHASE_GEWAEHLT;
            // The chosen node stays chosen: no arrow of this frame may walk off it.
            return zug;
        }
    }
    // x and y move on within the loop, so two held arrows can walk two legs in one frame: right
    // and down from (5, 1) pass (7, 1) and end at (7, 3) if the nodes allow it. Each direction is
    // tried once, so ziele never needs more than its four entries.
    for (const Schritt& s : kSchritte) {
        if (!(tasten.*s.taste) || Wert(x + s.dx, y + s.dy) != KARTE_WEG) continue;
        const int hier = Wert(x, y);
        const int ziel = Wert(x + 2 * s.dx, y + 2 * s.dy);
        // One open end is enough: a played node leads to an unplayed one, and an unplayed one only
        // back to an open one. A refused step ends the whole move, later arrows included.
        if (!ueberall && !Offen(hier) && !Offen(ziel)) return zug;
        m_LadeFigur.SetAnimation(false, -1, s.ersterFrame, s.letzterFrame, 50);
        D3DXVECTOR3 pfad[kPfadPunkte];
        // The points start at the pixel position of the node being left, the same 130 + 40 * x and
        // 90 + 30 * y that ZeichneWege uses for a resting walker, so the figure does not jump as
        // it sets off.
        for (int i = 0; i < kPfadPunkte; ++i)
            pfad[i] = D3DXVECTOR3(static_cast<float>(130 + 40 * x + 3 * i * s.dx),
                                  static_cast<float>(90 + 30 * y + 2 * i * s.dy), 0.0f);
        m_LadeFigur.SetPathAnimation(false, 1, pfad, kPfadPunkte, 50);
        x += 2 * s.dx;
        y += 2 * s.dy;
        SetWanderer(static_cast<float>(x), static_cast<float>(y));
        zug.ziele[zug.anzahl++] = ziel;
    }
    return zug;
}

void Weltkarte::LassAus(int level)
{
    // Bit 0 stays clear because 0 means played, and 63 is the highest number the set can hold. Neu
    // does not reset the set.
    if (level > 0 && level < int(m_Ausgelassen.size())) m_Ausgelassen[level] = true;
}

void Weltkarte::ZeichneBild()
{
    m_Ladebild.SetColor(WeissMitAlpha(static_cast<unsigned>(i_Blende)));
    m_Ladebild.SetPosition(0, 0);
    m_Ladebild.Draw();
}

void Weltkarte::ZeichneWege()
{
    const D3DCOLOR blende = WeissMitAlpha(static_cast<unsigned>(i_Blende));
    m_LadeBalken.SetFrame(i_Phase == PHASE_AUSBLENDEN || i_Phase == PHASE_GEWAEHLT ? 2 : 1);
    m_LadeBalken.SetPosition(620, 460);
    m_LadeBalken.SetColor(blende);
    m_LadeBalken.Draw();
    m_LadeBalken.SetFrame(0);
    for (int x = 0; x < KARTE_BREITE; ++x) {
        for (int y = 0; y < KARTE_HOEHE; ++y) {
            // Only nodes with a level number get a mark, among them the levels left out, whose
            // value stays on the map.
            if (i_Karte[x * KARTE_HOEHE + y] <= 0) continue;
            m_LadeBalken.SetPosition(static_cast<float>(120 + 40 * x), static_cast<float>(65 + 30 * y));
            m_LadeBalken.Draw();
        }
    }

    m_LadeFigur.SetColor(blende);
    if (m_LadeFigur.b_PathRunning) {
        m_LadeFigur.Animate();
    } else {
        // At rest the figure is placed from its cell, whatever point its last path ended on: cell
        // (3, 5) gives 250, 240.
        m_LadeFigur.SetFrame(16);
        m_LadeFigur.SetPosition(130 + 40 * f_KarteX, 90 + 30 * f_KarteY);
    }
    m_LadeFigur.Draw();
}
