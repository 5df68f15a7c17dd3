// What the Linux desktop adds to the window messages: the focus message the pump posts, and
// the mark on keys that a game controller pressed.
#pragma once

#include "platform/win32.h"

// Posted when the window gains (WA_ACTIVE) or loses (WA_INACTIVE) the input focus.
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

// A WM_KEYDOWN's lParam: the repeat count 1, KEY_WAS_DOWN for the repeats of a held key,
// KEY_PAD_CHOOSE when a controller's A, B or Start pressed it (they choose in the menus), and
// KEY_QUIT on the Esc that the window's close button or a termination signal sends.
constexpr LPARAM KEY_QUIT = LPARAM{1} << 27;
constexpr LPARAM KEY_PAD_CHOOSE = LPARAM{1} << 28;
constexpr LPARAM KEY_WAS_DOWN = LPARAM{1} << 30;

// Window and desktop full screen, back and forth (F11, Alt+Enter, the options screen), and
// which of them shows now (a window when there is none, headless).
void platform_display_toggle_fullscreen();
bool platform_display_fullscreen();
