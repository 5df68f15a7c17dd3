// Window events for the input tests, fed to the devices the way the message pump does.
#pragma once

#include "platform/dinput_hooks.h"

#include <SDL.h>

inline void FeedKey(SDL_Scancode scancode, bool down)
{
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.scancode = scancode;
    dinput_handle_event(ev);
}

inline void FeedMotion(int dx, int dy)
{
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.xrel = dx;
    ev.motion.yrel = dy;
    dinput_handle_event(ev);
}

inline void FeedButton(Uint8 button, bool down)
{
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.button = button;
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    dinput_handle_event(ev);
}

inline void FeedWheel(int notches)
{
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.y = notches;
    dinput_handle_event(ev);
}

// Nothing held, the window in the foreground.
inline void ResetInput()
{
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) FeedKey(static_cast<SDL_Scancode>(sc), false);
    for (Uint8 b : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, SDL_BUTTON_X1}) FeedButton(b, false);
    dinput_override_focus(true);
}
