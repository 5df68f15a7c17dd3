#include "app/the_game.h"

#include "platform/display.h"

#include <cstdint>
#include <vector>

TheGame g_TheGame;

bool TheGame::Start(HWND window) {
    hWnd = window;
    return true;
}

bool TheGame::Start(HWND window, int, int) { return Start(window); }

bool TheGame::InitSound(HINSTANCE instance) {
    hInstance = instance;
    return true;
}

void TheGame::SetState(GameState state) { i_State = state; }

void TheGame::Update() {
    if (i_State == StateQuit) DestroyWindow(hWnd);
}

void TheGame::Render() {
    // Until the screens draw, every frame is a black picture.
    static std::vector<std::uint32_t> black(kPictureWidth * kPictureHeight, 0xFF000000u);
    platform_present_frame(black.data(), kPictureWidth, kPictureHeight, kPictureWidth);
}
