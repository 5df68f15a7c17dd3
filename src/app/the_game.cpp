#include "app/the_game.h"

#include "gfx/errors.h"
#include "sound/sound.h"

#include <cstdio>
#include <cstring>

TheGame g_TheGame;

namespace {
constexpr D3DCOLOR kBlack = 0xFF000000;
}

bool TheGame::FinishStart(bool deviceStarted, int width, int height) {
    if (!deviceStarted) return ErrorOut("TheGame::Start KEIN DIRECTX DEVICE!!!");
    if (!m_ScreenBase.SetKamera(width, height)) return ErrorOut("TheGame::Start KEINE KAMERA!!!");
    return true;
}

bool TheGame::Start(HWND window) {
    hWnd = window;
    if (!m_ScreenBase.b_CreateD3Dobject()) return ErrorOut("TheGame::Start KEIN DIRECTX!!!");
    return FinishStart(m_ScreenBase.StartFenster(window), 800, 600);
}

bool TheGame::Start(HWND window, int width, int height) {
    hWnd = window;
    if (!m_ScreenBase.b_CreateD3Dobject()) return ErrorOut("TheGame::Start KEIN DIRECTX!!!");
    return FinishStart(m_ScreenBase.StartVollbild(window, width, height), width, height);
}

bool TheGame::InitSound(HINSTANCE instance) {
    b_SoundStarten();  // without sound the game runs on silently
    hInstance = instance;
    return true;
}

void TheGame::SetState(GameState state) { i_State = state; }

void TheGame::Update() {
    if (b_ShowFps) std::snprintf(DebugLine, sizeof DebugLine, "%s ", "  ");
    if (i_State == StateQuit) DestroyWindow(hWnd);
}

void TheGame::Render() {
    if (!g_pd3dDevice) return;
    g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlack, 1.0f, 0);
    if (SUCCEEDED(g_pd3dDevice->BeginScene())) {
        g_pd3dDevice->EndScene();
    }
    if (i_State == StatePause) m_ScreenBase.m_Interface.PrintText("--- Pause ---", 375, 300);
    if (b_ShowFps) {
        ++i_FrameCount;
        if (timeGetTime() > t_LastFps + 1000) {
            std::snprintf(FpsText, sizeof FpsText, " fps: %d    ", i_FrameCount);
            i_FrameCount = 0;
            t_LastFps = timeGetTime();
        }
        const std::size_t used = std::strlen(DebugLine);
        std::snprintf(DebugLine + used, sizeof DebugLine - used, "%s", FpsText);
        m_ScreenBase.m_Interface.PrintText(DebugLine, 0, 2);
    }
    g_pd3dDevice->Present(nullptr, nullptr, nullptr, nullptr);
}
