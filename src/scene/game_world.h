// The play screen: everything of the level being played (hero, monster, item and effect slots,
// the stones sheet, the HUD, lights, samples, score, flags) and the world map between levels.
// One object, inside TheGame; nothing in it is created or destroyed per frame.
#pragma once

#include "gfx/directx_interface.h"
#include "gfx/light.h"
#include "input/directx_input.h"
#include "level/feld.h"
#include "level/level_data.h"
#include "level/level_file.h"
#include "level/spielfeld_slots.h"
#include "level/weltkarte.h"
#include "platform/fmod.h"
#include "platform/win32.h"
#include "scene/bonus.h"
#include "scene/figur.h"
#include "scene/frame_timer.h"
#include "scene/tromsel.h"
#include "sprite/sprite.h"

#include <cstdint>
#include <optional>

// One effect slot: an animated sprite that switches itself off when its animation ends.
struct Effekt {
    Sprite m_Sprite;
    bool b_Aktiv = false;
    bool b_Gezeigt = false;  // on show this frame: also on the one its animation ended
};

constexpr int LEVEL_LETZTER = 45;    // its door first reveals the treasure
constexpr int LEVEL_SPIELENDE = 46;  // the number after the treasure: its door leads to the ending

constexpr int ENERGIE_VOLL = 0;
constexpr int ENERGIE_LEER = 100;
constexpr int TREFFER_DAUER = 25;  // updates of one hurt sequence
constexpr int FEUERBAELLE_MAX = 4;
constexpr DWORD ZEITBONUS_MS = 20000;   // see-through and slow monsters
constexpr float SCHUSS_SPEED = 300.0f;  // pixels per second

// Frame of the HUD icon sheet for a fireball count, or -1 when no icon is shown.
int FeuerballBild(int feuerbaelle);
// The five score digits, most significant first.
void PunkteZiffern(int punkte, UINT ziffern[5]);

class GameWorld {
public:
    GameWorld();
    // Sprites, lights and the keyboard own device objects: one world, never copied.
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // One play step with the player's input (StatePlay only); then one frame of what moves by
    // itself (lights flicker, items and effects animate, stones grow and break, monsters step,
    // timed bonuses end, the hero's frames turn); then the play field drawn as that left it.
    void Update();
    void Animieren();
    void Render();

    // The hero's step with the (possibly swapped) command word.
    void UpdateTromsel(int word, CTromsel& held);

    // The tile map of the level on show; outside it every cell is fixed stone.
    std::int16_t GetFeld(int x, int y) const;
    void SetFeld(int x, int y, std::int16_t code);

    // Item and monster factories by level code (30 .. 49, 50 .. 72), and an item's pick-up.
    void SetBonus(int slot, int x, int y, int code);
    void SetMonster(int slot, int x, int y, int code);
    void BonusNehmen(int slot);

    // Builds the level i_Level, or the level file played in its place: in full (bVoll) for
    // play, or as the world map's preview.
    void LoadLevel(bool bVoll);
    // A layout's stones into the tile map, its items and monsters into the next free slots in
    // reading order (a preview only counts them): the part of a build that reads its layout.
    void SetzeLayout(const LevelCells& daten, int letzteSpalte, bool bVoll);

    // The world map between levels: a chosen node's level is built, and a preview of each
    // node walked to.
    void UpdateKarte();
    void RenderKarte();

    // Saved progress. A save that fails is shown on screen for a while (t_SpeicherFehlerBis).
    void SaveSpielstand();
    void LoadSpielstand();

    // The play screen's pictures and samples, once per run; and a new game.
    void LoadSpielfeld(HINSTANCE hInstance);
    void NeuesSpiel();

    ScreenBase m_ScreenBase;
    CFeld m_Feld;  // every figure of the slots moves on it
    bool b_Geladen = false;
    int i_AnzahlBonus = 0;
    int i_AnzahlMonster = 0;
    bool b_ZauberBereit = false;
    bool b_Springt = false;
    Sprite m_Steine;
    FSOUND_SAMPLE* s_SteinHin = nullptr;
    FSOUND_SAMPLE* s_SteinWeg = nullptr;
    FSOUND_SAMPLE* s_SteinNicht = nullptr;
    Sprite m_Oberbild;
    Sprite m_Anzeige;
    bool b_BigKey = false;
    bool b_BigSchloss = false;
    Sprite m_Energie;
    FSOUND_SAMPLE* s_Energie = nullptr;
    Sprite m_Zahlen;
    Sprite m_Hintergrund;
    Weltkarte m_Karte;
    int i_Welt = 0;
    bool b_HeldLicht = false;
    bool b_Unverwundbar = false;  // test mode: the hero takes no harm
    CTromsel m_Tromsel;
    FSOUND_SAMPLE* s_Spring = nullptr;
    FSOUND_SAMPLE* s_Pump = nullptr;
    FSOUND_SAMPLE* s_BonusGeld = nullptr;
    FSOUND_SAMPLE* s_BonusAnderes = nullptr;
    FSOUND_SAMPLE* s_TuerAuf = nullptr;
    FSOUND_SAMPLE* s_SteinNicht2 = nullptr;  // loaded, never played
    FSOUND_SAMPLE* s_LevelWin = nullptr;
    int i_SprungWeg = 0;       // pixels risen in this jump, negative; -40 ends the rise
    int i_EnergieVerlust = 0;  // 0 full .. 100
    int i_Treffer = 0;         // hurt sequence counter, 0 = not hurt
    bool b_Transparent = false;
    bool b_MonsterNormal = false;
    bool b_Zauberstab = false;
    bool b_Vertauscht = false;
    unsigned long long t_Zeitbonus = 0;
    unsigned long long t_SpeicherFehlerBis = 0;  // the failed-save notice shows until this time
    DirectxLight m_Licht0;
    DirectxLight m_HeldLicht;
    DirectxLight m_LevelLicht;
    bool b_LichtAn = false;  // the play field is drawn dark, lit by the level's lights
    Sprite m_Schuss;
    int i_SchussRichtung = 0;  // 0 no shot flying, else the facing it flies in
    int i_Feuerbaelle = 0;
    CFigur m_Monster[SLOT_ANZAHL];
    CBonus m_Bonus[SLOT_ANZAHL];
    Effekt m_Effekt[SLOT_ANZAHL];
    bool b_InDerLuft = false;
    D3DXVECTOR3 m_Punktepfad[30] = {};
    D3DXVECTOR3 m_Pfad[100] = {};
    int i_Punkte = 0;
    int i_Level = 0;
    std::optional<LevelFile> m_LevelDatei;  // a player's level in play, in place of i_Level's
    bool b_Gewonnen = false;                // the level was won
    bool b_Verloren = false;
    FrameTimer m_Timer;
    DirectxInput m_Tastatur;
    FSOUND_SAMPLE* s_Musik = nullptr;

    // Parts of the hero's step.
    void Boden(CTromsel& held, float fall, float& dy, int& word);
    void Schuss(CTromsel& held, int word, float dt);
    void SchussFliegt(float dt);
    void Zauberstab(CTromsel& held, int word);
    void Laufen(CTromsel& held, int& word, float dt, float& dx);
    void Springen(CTromsel& held, int word, float dt, float& dx, float& dy);
    // Parts of the play step. TuerErreicht is true when the step must end at once.
    bool TuerErreicht(CBonus& tuer);
    void Schatzfund(CBonus& tuer);
    void MonsterKontakt();
    void Verletzung();
    // Parts of the frame's own motion and of the drawn frame.
    void LichtWeiter();
    void EffekteWeiter(int erster, int letzter);
    void RenderAnzeige();
    void RenderLicht();
    void RenderEffekte(int erster, int letzter);
    // The stones as the frame shows them: taken before they grow and break on, so that a
    // stone's first frame is seen.
    CFeld m_FeldBild;
    UINT i_LampenBild = 0;       // the lamp's frame, taken before the effects animate
    int i_Flackern[2] = {0, 0};  // this frame's random numbers of a flickering light
    // An item that was taken: gone, and its cell empty again.
    void BonusVerbraucht(int slot);
};
