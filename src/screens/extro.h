// The ending: the closing picture with the menu music and eight lines of text fading in and
// out over it; the last line stays on black until a click.
#pragma once

#include "gfx/directx_interface.h"
#include "input/directx_input.h"
#include "platform/fmod.h"
#include "screens/game_state.h"
#include "sprite/sprite.h"

class Extro {
public:
    void Enter(HINSTANCE instance);
    GameState Update();
    void Draw();
    // Enter, Space or a controller's choice: a click.
    void TastenKlick();

    ScreenBase m_ScreenBase;
    bool b_Geladen = false;
    Sprite m_Bild;
    unsigned i_BildAlpha = 255;
    Sprite m_Text;
    unsigned i_TextAlpha = 0;
    int i_Szene = 7;
    bool b_Laeuft = true;
    float m_Cursor[2] = {0.0f, 0.0f};
    DirectxInput m_Maus;
    unsigned long long t_SzenenStart = 0;
    FSOUND_SAMPLE* s_Musik = nullptr;
    HINSTANCE hInstance = nullptr;

private:
    void DrawBild();
    void DrawZeile(UINT zeile);
};
