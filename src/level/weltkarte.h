// The world map between levels: the nodes and paths of the three worlds, the walker, the fades
// between map and play, and the map's own pictures. The play screen owns it and builds what a
// chosen or a passed node shows.
#pragma once

#include "level/spielstand.h"
#include "sprite/sprite.h"

#include <bitset>

// Phases of the map.
constexpr int PHASE_EINBLENDEN = 1;  // the map fades in after a level
constexpr int PHASE_AUSBLENDEN = 2;  // the map fades out over the new level
constexpr int PHASE_GEWAEHLT = 3;    // a level was chosen: build it
constexpr int PHASE_BEREIT = 5;      // the level is ready to play
constexpr int PHASE_WARTEN = 7;      // the map waits for the player

constexpr int KARTE_BREITE = 13;
constexpr int KARTE_HOEHE = 17;

// Map values: a node's level (not yet played), or one of these.
constexpr int KARTE_GESPERRT = -1;
constexpr int KARTE_WEG = -10;
constexpr int KARTE_GESPIELT = 0;

// The keys that move the walker, as the player holds them this frame.
struct Kartentasten {
    bool enter = false;
    bool links = false, rechts = false, hoch = false, runter = false;
};

// What the keys did on a waiting map.
struct Kartenzug {
    int gewaehlt = 0;   // the level of the node chosen with Enter, else 0
    int ziele[4] = {};  // the values of the nodes walked to, in order: each shows its preview
    int anzahl = 0;
};

class Weltkarte {
public:
    // The map picture, the walker and the node marks, once per run; the map starts unseen.
    void LadeBilder();
    // The map of a new game, the walker on the start node. Two nodes of world 2 may trade
    // places and the final level lies at one of three nodes: two random numbers.
    void Neu();
    void InSpielstand(Spielstand& s) const;
    void AusSpielstand(const Spielstand& s);

    void NachDemLevel();  // a level was left: the map fades in over it
    void Zeigen();        // a new or loaded game: the map shows at once and waits
    void Gebaut();        // the chosen level is built: the map fades out over it
    void OhneKarte();     // a level was started without the map: it is ready to play

    // One frame of a fade; true on the frame the map has faded out over the new level.
    bool Blenden();
    // The map waits for the player and the walker stands on a node.
    bool WartetAufSpieler() const;
    // Enter on a node not yet played chooses it; otherwise each arrow along a path walks on to
    // the next node, which must be played, or the walker's, unless the test mode walks anywhere.
    // A level left out is never chosen and is walked through as if played.
    Kartenzug Zug(const Kartentasten& tasten, bool ueberall);
    // A level the game cannot play (its file could not be read), for every map of this run.
    void LassAus(int level);

    // The picture under everything, then over the preview the marks and the walker.
    void ZeichneBild();
    void ZeichneWege();

    int Phase() const { return i_Phase; }
    int Blende() const { return i_Blende; }
    // The value at (x, y); outside the map it is blocked.
    int Wert(int x, int y) const;
    float WandererX() const { return f_KarteX; }
    float WandererY() const { return f_KarteY; }
    void SetWanderer(float x, float y);
    bool Geht() const { return m_LadeFigur.b_PathRunning; }
    const Sprite& WandererBild() const { return m_LadeFigur; }

private:
    int i_Karte[KARTE_BREITE * KARTE_HOEHE] = {};  // column-major: x * 17 + y
    float f_KarteX = 0.0f;                         // the walker's cell
    float f_KarteY = 0.0f;
    int i_Blende = 0;  // opacity, 0 .. 255
    int i_Phase = 0;
    std::bitset<64> m_Ausgelassen;  // by level number
    bool Offen(int wert) const { return wert == KARTE_GESPIELT || (wert > 0 && wert < 64 && m_Ausgelassen[wert]); }
    Sprite m_Ladebild;
    Sprite m_LadeFigur;
    Sprite m_LadeBalken;
};
