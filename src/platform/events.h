// Platform-internal: SDL events (real or from the input script) reach the stand-ins here.
#pragma once

#include <SDL.h>

#include <functional>

using PlatformEventListener = std::function<void(const SDL_Event&)>;

// Every event the message pump takes, in order, after the window has seen it.
void platform_add_event_listener(PlatformEventListener listener);

// True while the game window has the input focus (always true headless).
bool platform_window_has_focus();

// The SDL window, or null when running headless or before it exists.
SDL_Window* platform_sdl_window();
