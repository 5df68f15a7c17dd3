// The seams between the window's own files: the message queue (window_messages.cpp), the
// script playback (window_script.cpp), the recording (window_record.cpp), the screenshot key
// (window_screenshot.cpp), the volume keys (window_volume.cpp), the controllers
// (window_gamepads.cpp) and the window itself (window.cpp). Each keeps its own state.
#pragma once

#include "platform/harness.h"
#include "platform/win32.h"

#include <SDL.h>

// The message queue.
void window_post(UINT message, WPARAM wParam, LPARAM lParam);
// One input event, real or scripted: the window's messages first, then the input devices.
void window_dispatch(const SDL_Event& ev, bool real, bool fromPad = false, bool padChoose = false);
// The mouse cursor, in picture positions; set clamps it to the picture.
POINT window_cursor();
void window_set_cursor(POINT cursor);

// The window: the main one gets the messages. A message to a window's procedure is 0 when it
// is no window, a destroyed one or one without a procedure.
HWND window_main();
LRESULT window_send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
bool window_video_started();

// Script playback: true once a script replaces the keyboard and mouse.
bool window_scripted();
bool window_script_uses_pad();
bool window_script_presses(int scancode);
// Plays every script event due by this frame.
void window_play_script(long long frame);
// Scripted events as SDL would have sent them.
SDL_Event window_key_event(bool down, int scancode);

// Recording (--record): a real event, a script event as it was played, and the file's end.
void window_record(const SDL_Event& ev);
void window_record_script_event(const ScriptEvent& e);
void window_record_finish();

// F12.
void window_write_screenshot();
// Whether the run may write a screenshot, so that each frame must be kept for it.
bool window_screenshot_possible();

// The volume keys.
void window_volume_key(const SDL_Keysym& keysym, bool repeat);

// Controllers: every real one in a played run; in a scripted run only the script's own.
bool window_start_gamepads();
