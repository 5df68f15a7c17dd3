// Platform-internal, and for tests: how window events reach the keyboard and mouse devices.
#pragma once

#include "platform/events.h"

#include <cstddef>
#include <optional>

// One window event for the input devices. The first DirectInput8Create puts this on the
// message pump; tests call it directly.
void dinput_handle_event(const SDL_Event& event);

// Tests: the foreground as the devices see it; nullopt follows the window's focus again.
void dinput_override_focus(std::optional<bool> focus);

// Tests: the keyboard and mouse devices alive now.
std::size_t dinput_device_count();
