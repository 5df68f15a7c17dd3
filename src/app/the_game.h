// The one object that owns everything the game shows, and the state the game is in.
#pragma once

#include "gfx/directx_interface.h"
#include "platform/win32.h"
#include "scene/game_world.h"
#include "screens/game_state.h"

class TheGame {
public:
    bool Start(HWND window);                         // window mode
    bool Start(HWND window, int width, int height);  // full screen
    bool InitSound(HINSTANCE instance);
    void SetState(GameState state);
    void Update();
    void Render();

    bool b_ShowFps = false;
    GameWorld m_GameWorld;
    ScreenBase m_ScreenBase;
    HWND hWnd = nullptr;
    HINSTANCE hInstance = nullptr;
    GameState i_State = StateNone;
    int i_FrameCount = 0;
    char FpsText[200] = {};
    unsigned long long t_LastFps = 0;
    char DebugLine[256] = {};

private:
    bool FinishStart(bool deviceStarted, int width, int height);
};

extern TheGame g_TheGame;
