// Platform-internal glue between the harness, the window and the display.
#pragma once

#include "platform/harness.h"

#include <cstdint>
#include <string>

struct SDL_Window;

void platform_set_data_dir(const std::string& dir, bool installed = false);

// SDL start-up: video and the window system unless headless. False (with a message) when
// there is no display to show a window on.
bool platform_window_startup();
void platform_window_shutdown();

// Tests: everything written to the debugger output and every message box shown (as a
// "[caption] text" line) so far, in order; a box without a screen leaves its text on stderr
// only when no error report has just written it there.
std::string& platform_debug_reports();

// The input script's events replace the keyboard and mouse from now on.
void platform_window_set_script(InputScript script);
bool platform_window_start_recording(const std::string& path);

// The status the run ends with: one asked for by platform_request_exit, else the game's own.
int platform_exit_status(int gameResult);

// Counts a presented frame (the display calls it).
void platform_count_frame();

// After the video start: how the window's surface is made, and the window's changes the
// display repaints after.
void platform_display_startup();
// False when no window manager runs on the X display (nobody acts on a request for full screen).
bool platform_window_manager_present(SDL_Window* window);

// Shows a picture in the window without counting a frame (the "Loading ...." paint).
void platform_display_show(const std::uint32_t* pixels, int width, int height, int pitch);
void platform_display_set_fullscreen(bool fullscreen);
bool platform_display_write_screenshot(const std::string& path);
void platform_display_shutdown();

// Window-pixel position to picture position (0..799, 0..599), through the scaling.
void platform_display_window_to_picture(int wx, int wy, int& px, int& py);
void platform_display_picture_to_window(int px, int py, int& wx, int& wy);


// A key pressed or released by a game controller: to the window and the input devices like a
// real key (scancode: an SDL scancode); choose marks its WM_KEYDOWN with KEY_PAD_CHOOSE.
void platform_window_pad_key(int scancode, bool down, bool choose);
