// The play screen's one-time loading, and a new game.
#include "level/level_numbers.h"
#include "level/shipped_levels.h"
#include "scene/game_world.h"
#include "sound/sound.h"

namespace {

constexpr D3DCOLOR kFarbschluessel = 0xFFFF00FF;

// One effect slot's picture: slot indexes m_Effekt, and farbe tints the sprite with its alpha in
// the top byte, so 0xAA (170 of 255) is about two thirds opaque.
struct EffektBild {
    int slot;
    const char* datei;
    UINT breite, hoehe;
    D3DCOLOR farbe;
};
constexpr EffektBild kEffektBilder[] = {
    {EFFEKT_WOLKE, "bilder/effekt_wolke.png", 36, 33, 0xCCFFFFFF},
    {1, "bilder/effekt_zahlen1_30x20.png", 30, 20, 0xAAFFFFFF},
    {2, "bilder/effekt_zahlen2_30x20.png", 30, 20, 0xAAFFFFFF},
    {3, "bilder/effekt_zahlen3_30x20.png", 30, 20, 0xAAFFFFFF},
    {4, "bilder/effekt_zahlen5_30x20.png", 30, 20, 0xAAFFFFFF},
    {EFFEKT_STERN, "bilder/effekt_stern_40x40.png", 40, 40, 0xFFFFFFFF},
    {EFFEKT_ZAUBER, "bilder/effekt_steinweg_40x40.png", 40, 40, 0xDDFFFFFF},
    {EFFEKT_LICHT, "bilder/effekt_Licht_40x40.png", 40, 40, 0xFFFFFFFF},
    {EFFEKT_SURPRISE, "bilder/effekt_stern_80x80.png", 80, 80, 0xFFFFFFFF},
};

// One row for CTromsel::SetStatusBereich. Where erstes equals letztes the status stays on a single
// frame, as 15 to 15 for standing left; ranges may share frames, as 8 ends the run to the right
// and begins the one to the left.
struct HeldStatus {
    std::int16_t status;
    int erstes, letztes;  // frames of the hero's sheet
    LONGLONG intervall;
};
constexpr HeldStatus kHeldStatus[] = {
    {TROMSEL_KEIN, 0, 0, 50},
    {TROMSEL_STEHT_RECHTS, 0, 0, 50},
    {TROMSEL_STEHT_LINKS, 15, 15, 50},
    {TROMSEL_LAEUFT_RECHTS, 0, 8, 50},
    {TROMSEL_LAEUFT_LINKS, 8, 15, 50},
    {TROMSEL_FAELLT, 34, 36, 50},
    {TROMSEL_SPRINGT_RECHTS, 32, 32, 50},
    {TROMSEL_SPRINGT_LINKS, 33, 33, 50},
    {TROMSEL_DUCKT_RECHTS, 36, 36, 50},
    {TROMSEL_DUCKT_LINKS, 37, 37, 50},
    {TROMSEL_FLIEGT_RECHTS, 32, 32, 50},
    {TROMSEL_FLIEGT_LINKS, 33, 33, 50},
    {TROMSEL_UNBENUTZT, 34, 36, 100},
    {TROMSEL_ERSCHEINT, 40, 48, 150},
    {TROMSEL_STIRBT, 38, 40, 50},
    {TROMSEL_JUBELT, 24, 32, 150},
};

}  // namespace

void GameWorld::LoadSpielfeld(HINSTANCE hInstance)
{
    // A repeated call must leave here, before NeuesSpiel would wipe the score and the map of a
    // running game.
    if (b_Geladen) return;
    NeuesSpiel();
    m_Tastatur.b_Anlegen(g_hWnd, hInstance, 0);

    m_Steine.LoadSprite2D(40, 40, "bilder/steine.png", kFarbschluessel);
    m_Oberbild.LoadSprite2D(800, 600, "bilder/oberbild.png", kFarbschluessel);
    m_Oberbild.SetPosition(0.0f, 0.0f);
    m_Oberbild.SetFrame(0);
    // One sheet serves three icons: RenderAnzeige picks frame 0 for the big key, 1 for the big
    // lock and 2 to 4 for the fireballs, so three fireballs show frame 5 - 3 = 2.
    m_Anzeige.LoadSprite2D(43, 130, "bilder/oberbild_BigKey_43x130.png", kFarbschluessel);
    m_Anzeige.SetPosition(0.0f, 0.0f);
    m_Anzeige.SetFrame(0);
    // NeuesSpiel leaves both flags alone, so they are cleared here, once per run.
    b_BigKey = false;
    b_BigSchloss = false;
    m_Energie.LoadSprite2D(18, 100, "bilder/tromsel_energie.png", kFarbschluessel);
    // Holds only until RenderAnzeige places the bar anew at 101 plus the energy lost; 30 points
    // lost put it at y 131.
    m_Energie.SetPosition(28.0f, 101.0f);
    m_Energie.SetFrame(0);
    m_Zahlen.LoadSprite2D(21, 23, "bilder/Zahlen_21x23.png", kFarbschluessel);
    m_Zahlen.SetPosition(0.0f, 0.0f);
    m_Hintergrund.LoadSprite2DGrid(640, 560, "bilder/hintergrund_welt1.png", kFarbschluessel, 5);
    m_Hintergrund.SetPosition(80.0f, 0.0f);
    m_Hintergrund.SetFrame(0);

    m_Karte.LadeBilder();
    // The shipped levels' files; the map leaves out a level whose file could not be read.
    LoadShippedLevels();
    // Must follow LoadShippedLevels, as ShippedLevel is asked here for what that call has read.
    for (int level : kLevelNumbers)
        if (!ShippedLevel(level)) m_Karte.LassAus(level);

    m_Schuss.LoadSprite2D(16, 16, "bilder/tromsel_schuss.png", kFarbschluessel);
    i_SchussRichtung = 0;

    // The sprite is taken by reference, so picture and tint land in the slot itself; slots without
    // a row are left as they are.
    for (const EffektBild& e : kEffektBilder) {
        Sprite& s = m_Effekt[e.slot].m_Sprite;
        s.LoadSprite2D(e.breite, e.hoehe, e.datei, kFarbschluessel);
        s.SetColor(e.farbe);
    }

    m_Tromsel.LoadSprite2D(TROMSEL_GROESSE, TROMSEL_GROESSE, "bilder/tromsel_walk.png", kFarbschluessel);
    for (const HeldStatus& h : kHeldStatus) m_Tromsel.SetStatusBereich(h.status, h.erstes, h.letztes, h.intervall);

    s_SteinHin = LadeSample("Sound/Stein_hin.mp3");
    s_SteinWeg = LadeSample("Sound/Stein_weg2.wav");
    s_SteinNicht = LadeSample("Sound/Stein_funtznicht.wav");
    s_Spring = LadeSample("Sound/Tromsel_spring.wav");
    s_Pump = LadeSample("Sound/Tromsel_pump.wav");
    s_BonusGeld = LadeSample("Sound/bonus_geld.wav");
    s_BonusAnderes = LadeSample("Sound/bonus_wasanderes.wav");
    s_TuerAuf = LadeSample("Sound/Turauf.wav");
    s_SteinNicht2 = LadeSample("Sound/Stein_funtznicht.wav");
    s_LevelWin = LadeSample("Sound/Gamelevelwin.wav");
    s_Energie = LadeSample("Sound/Tromsel_energie.wav");
    // The loop flag makes the music begin again at its end.
    s_Musik = LadeSample("musik/musik_welt1.mp3", FSOUND_LOOP_NORMAL);

    // No level is chosen yet; UpdateKarte puts the number of the chosen or previewed node here
    // before it calls LoadLevel.
    i_Level = 0;
    i_Welt = 1;
    b_HeldLicht = false;
    // Set last, so the flag is true only once each load call above has been made.
    b_Geladen = true;
}

// Score, fireballs, energy, the map and the lost flag start afresh; the big key, the big
// lock and the hero's light stay as a game in this run left them.
void GameWorld::NeuesSpiel()
{
    i_Punkte = 0;
    i_Feuerbaelle = 0;
    m_Tromsel.SetPosition(300.0f, 50.0f);
    // The field counts energy lost, not energy left, so a full bar is 0.
    i_EnergieVerlust = ENERGIE_VOLL;
    for (int i = 0; i < 10; ++i) {
        m_Bonus[i].b_Aktiv = false;
        m_Monster[i].b_Aktiv = false;
    }

    m_Karte.Neu();
    b_Verloren = false;
}
