// The title menu, and the info and game-over pictures: full-screen pictures that fade in,
// wait for a click and fade out, then hand back the state the click chose.
#pragma once

#include "gfx/directx_interface.h"
#include "input/directx_input.h"
#include "platform/fmod.h"
#include "screens/game_state.h"
#include "screens/schrift.h"
#include "screens/title_menu_bild.h"
#include "sprite/sprite.h"

// The menu's click bands, by the cursor's x in the picture (ends excluded).
struct KlickBereich {
    int links, rechts;
};
constexpr KlickBereich kNeuesSpiel{90, 300};
constexpr KlickBereich kWeiterspielen{300, 480};
constexpr KlickBereich kInfo{490, 570};
constexpr KlickBereich kBeenden{580, 650};
constexpr KlickBereich kEcke{kEckeLinks, kEckeRechts};

class TitleMenu {
public:
    void Load(HINSTANCE instance);
    GameState UpdateMenu();
    GameState UpdateInfo();
    GameState UpdateGameOver();
    void DrawMenu();
    void DrawInfo();
    void DrawGameOver();
    // Keyboard and controller: the cursor jumps to the centre of the next band to the left
    // (-1) or right (+1); a key click counts as a mouse click at the next update.
    void NaechsterBereich(int richtung);
    void TastenKlick();

    ScreenBase m_ScreenBase;
    bool b_Geladen = false;
    Sprite m_Titelbild;
    Sprite m_Infobild;
    Sprite m_Spotlight;
    Schrift m_Schrift;  // the info page's note on moved keys
    unsigned i_Alpha = 0;
    bool b_Einblenden = true;
    float m_Cursor[2] = {0.0f, 0.0f};
    DirectxInput m_Maus;
    GameState i_NextState = StateNone;
    FSOUND_SAMPLE* s_Musik = nullptr;
    bool b_TastenKlick = false;

private:
    // The fade every update begins with; true when a fade-out has just ended.
    bool Blende();
    GameState UpdateBild(GameState bleiben);
    bool Geklickt(int mausCode);
    void DrawBild(UINT frame);
};
