// One DirectInput device as the game reads it: the keyboard as a command word of bits, or the
// mouse as one event code per read plus a cursor moved by the mouse's motion.
#pragma once

#include "platform/dinput.h"
#include "platform/win32.h"

#include <cstdint>

// Keyboard command word
constexpr int CMD_LEFT = 1;
constexpr int CMD_RIGHT = 2;
constexpr int CMD_UP = 4;
constexpr int CMD_DOWN = 8;
constexpr int CMD_ENTER = 16;
constexpr int CMD_CTRL = 32;

// Mouse event codes; 0 is an event of another object (wheel, other buttons)
constexpr int MOUSE_X_MINUS = 1;
constexpr int MOUSE_X_PLUS = 2;  // also: nothing buffered
constexpr int MOUSE_Y_MINUS = 4;
constexpr int MOUSE_Y_PLUS = 8;
constexpr int MOUSE_BUTTON0 = 16;  // left button pressed or released: a click gives two
constexpr int MOUSE_BUTTON1 = 32;

class DirectxInput {
public:
    DirectxInput();
    ~DirectxInput();
    DirectxInput(const DirectxInput&) = delete;
    DirectxInput& operator=(const DirectxInput&) = delete;

    // Kind 0 the keyboard, kind 1 the mouse.
    bool b_Anlegen(HWND window, HINSTANCE instance, int kind);

    // CMD_* bits; 0 when the keyboard cannot be read this time.
    int ReadKeyboard();

    // cursor points to two floats (x, y) in screen pixels: moved by the mouse and kept on the
    // 800 x 600 screen. Returns the code of one buffered event (MOUSE_*), 0 when unreadable;
    // of a button's event, *gedrueckt says whether it went down (true) or up.
    int ReadMouse(float* cursor, bool* gedrueckt = nullptr);

    // Throws away what the device gathered while nobody read it, so a screen one returns to
    // does not act on clicks made elsewhere.
    void Leeren();

private:
    void Freigeben();
    bool b_KeyboardAnlegen(HWND window);
    bool b_MouseAnlegen(HWND window);

    IDirectInput8A* m_pDI;
    IDirectInputDevice8A* m_pDevice;
    int i_Art;
    std::int64_t t_LastEnter;
};
