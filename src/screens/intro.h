// The intro: a timed picture story with music, from the toy land to Tromsel outside the castle.
// A click ends it at any moment.
#pragma once

#include "gfx/directx_interface.h"
#include "input/directx_input.h"
#include "platform/fmod.h"
#include "screens/game_state.h"
#include "sprite/sprite.h"

class Intro {
public:
    Intro();

    void Load(HINSTANCE instance);
    GameState Update();
    void Draw();
    void Unload();
    // Enter, Space or a controller's choice: a click.
    void TastenKlick();

    ScreenBase m_ScreenBase;
    bool b_Geladen = false;
    Sprite m_Land;
    unsigned i_LandAlpha = 255;
    float f_LandScale = 1.0f;
    float f_LandX = 0.0f;
    float f_LandY = 0.0f;
    Sprite m_Tanz;
    unsigned i_Tanz = 0;
    unsigned i_TanzTemp = 0;
    Sprite m_Schloss;
    float f_SchlossY = 530.0f;
    Sprite m_Keller1;
    unsigned i_Keller1Alpha = 0;
    int i_Keller1Y = 0;
    Sprite m_Keller2;
    unsigned i_Keller2Alpha = 0;
    float f_FigurX = 800.0f;
    float f_FigurY = 600.0f;
    Sprite m_Keller3;
    unsigned i_Keller3Alpha = 0;
    Sprite m_Text;
    int i_Szene = 8;
    bool b_Laeuft = true;
    float m_Cursor[2] = {0.0f, 0.0f};
    DirectxInput m_Maus;
    unsigned long long t_SzenenStart = 0;
    FSOUND_SAMPLE* s_Musik = nullptr;

private:
    void AdvanceTimeline();
    void DrawDance();
    void DrawText(UINT frame, D3DCOLOR color);
};
