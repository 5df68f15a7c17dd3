// The window's message queue: SDL's events (and the script's) become window messages and go
// to the input devices; the game takes them with PeekMessage. Also the mouse cursor, the
// window's focus and the run's exit status.
#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "platform/keymap.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/window_internal.h"
#include "platform/window_jobs.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace {

std::deque<MSG> g_queue;
std::vector<PlatformEventListener> g_listeners;
bool g_focus = true;
int g_cursorCount = 0;
POINT g_cursor{0, 0};
long long g_quitPostedAtFrame = -1;
std::array<int, SDL_NUM_SCANCODES> g_downAs{};  // each key held: the key the game got for it
int g_requestedExit = -1;

int virtual_key(SDL_Scancode sc)
{
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return VK_F1 + (sc - SDL_SCANCODE_F1);
    switch (sc) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
        case SDL_SCANCODE_SPACE: return VK_SPACE;
        case SDL_SCANCODE_TAB: return VK_TAB;
        case SDL_SCANCODE_BACKSPACE: return VK_BACK;
        case SDL_SCANCODE_DELETE: return VK_DELETE;
        case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
        case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
        case SDL_SCANCODE_LEFT: return VK_LEFT;
        case SDL_SCANCODE_RIGHT: return VK_RIGHT;
        case SDL_SCANCODE_UP: return VK_UP;
        case SDL_SCANCODE_DOWN: return VK_DOWN;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return VK_CONTROL;
        case SDL_SCANCODE_MINUS: return 0xBD;
        case SDL_SCANCODE_EQUALS: return 0xBB;
        default: return 0;
    }
}

// The desktop's own keys, which the game never sees: true when the event was one.
bool desktop_key(const SDL_KeyboardEvent& key)
{
    const SDL_Scancode sc = key.keysym.scancode;
    const bool altEnter = (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
    if (!altEnter && sc != SDL_SCANCODE_F11 && sc != SDL_SCANCODE_F12) return false;
    if (key.type == SDL_KEYDOWN && !key.repeat) {
        if (sc == SDL_SCANCODE_F12)
            window_write_screenshot();
        else
            platform_display_toggle_fullscreen();
    }
    return true;
}

void pump_input()
{
    const long long frame = platform_frame_number();
    const long long limit = platform_options().frames;
    if (limit >= 0 && frame >= limit && g_quitPostedAtFrame < 0) {
        g_quitPostedAtFrame = frame;
        if (platform_options().LevelRun() && g_requestedExit < 0) g_requestedExit = 4;  // the level was not left
        window_post(WM_QUIT, 0, 0);
        return;
    }
    window_play_script(frame);
    // Sound alone starts SDL's events too, and with them its SIGTERM handler: a headless run
    // must still read the quit that the handler leaves there.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        const bool isInput = ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP || ev.type == SDL_MOUSEMOTION ||
                             ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP ||
                             ev.type == SDL_MOUSEWHEEL;
        if (window_scripted() && isInput) continue;  // the script is the only input of a scripted run
        window_dispatch(ev, true);
    }
}

void deliver(const SDL_Event& ev, bool padChoose);

}  // namespace

void window_post(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG m{};
    m.hwnd = window_main();
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = timeGetTime();
    m.pt = g_cursor;
    g_queue.push_back(m);
}

POINT window_cursor() { return g_cursor; }

void window_set_cursor(POINT cursor)
{
    g_cursor.x = std::clamp<LONG>(cursor.x, 0, kPictureWidth - 1);
    g_cursor.y = std::clamp<LONG>(cursor.y, 0, kPictureHeight - 1);
}

void window_dispatch(const SDL_Event& ev, bool real, bool fromPad, bool padChoose)
{
    const bool scripted = window_scripted();
    switch (ev.type) {
        case SDL_QUIT:
            window_post(WM_KEYDOWN, VK_ESCAPE, KEY_QUIT);  // the close button quits like Esc
            return;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) window_post(WM_KEYDOWN, VK_ESCAPE, KEY_QUIT);
            // The window's focus is no input of a scripted run: its replay must not pause.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                g_focus = true;
                if (!scripted) window_post(WM_ACTIVATE, WA_ACTIVE, 0);
            }
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                g_focus = false;
                if (!scripted) window_post(WM_ACTIVATE, WA_INACTIVE, 0);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            if (real && !scripted) window_record(ev);  // a scripted run's controller is the script's own
            gamepad_handle_event(ev);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!fromPad && desktop_key(ev.key)) return;
            if (!fromPad) {
                if (real) window_record(ev);
                const SDL_Scancode sc = ev.key.keysym.scancode;
                if (ev.type == SDL_KEYDOWN && !ev.key.repeat &&
                    keymap_capture_press(InputDevice::Keyboard, sc, sc == SDL_SCANCODE_ESCAPE))
                    return;
                // A key goes up as the key it went down as, whatever was bound in between.
                int& downAs = g_downAs[sc];
                const int gameKey = ev.type == SDL_KEYUP && downAs ? downAs
                                    : keymap_suspended()           ? sc
                                                                   : keymap_game_key(settings().keys, sc);
                downAs = ev.type == SDL_KEYDOWN ? gameKey : 0;
                if (gameKey == 0) return;  // its action has another key now
                if (ev.type == SDL_KEYDOWN) window_volume_key(ev.key.keysym, ev.key.repeat);
                SDL_Event seen = ev;
                seen.key.keysym.scancode = static_cast<SDL_Scancode>(gameKey);
                deliver(seen, padChoose);
                return;
            }
            deliver(ev, padChoose);
            return;
        case SDL_MOUSEMOTION:
            if (real) {
                int px = 0, py = 0;
                platform_display_window_to_picture(ev.motion.x, ev.motion.y, px, py);
                g_cursor = {px, py};
            }
            break;
        default: break;
    }
    if (real && !fromPad) window_record(ev);
    for (const auto& listener : g_listeners) listener(ev);
}

namespace {

// A key as the game is to see it: the window's message, then the input devices.
void deliver(const SDL_Event& ev, bool padChoose)
{
    if (int vk = virtual_key(ev.key.keysym.scancode))
        window_post(ev.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk),
                    1 | (ev.key.repeat ? KEY_WAS_DOWN : 0) | (padChoose ? KEY_PAD_CHOOSE : 0));
    for (const auto& listener : g_listeners) listener(ev);
}

}  // namespace

// ---- platform-internal -------------------------------------------------------------------

void platform_window_pad_key(int scancode, bool down, bool choose)
{
    window_dispatch(window_key_event(down, scancode), false, true, choose);
}

void platform_add_event_listener(PlatformEventListener listener) { g_listeners.push_back(std::move(listener)); }

bool platform_window_has_focus() { return platform_options().headless || g_focus; }

void platform_request_exit(int status)
{
    if (g_requestedExit >= 0) return;
    g_requestedExit = status;
    window_post(WM_QUIT, 0, 0);
}

int platform_exit_status(int gameResult)
{
    if (g_requestedExit >= 0) return g_requestedExit;
    return platform_options().LevelRun() ? 5 : gameResult;  // a level run quit before the level was left
}

// ---- Win32 ---------------------------------------------------------------------------------

BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT removeMsg)
{
    if (!msg) return FALSE;
    if (g_queue.empty()) pump_input();
    if (g_queue.empty()) return FALSE;
    *msg = g_queue.front();
    if (removeMsg & PM_REMOVE) g_queue.pop_front();
    return TRUE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg)
{
    if (!msg || msg->message == WM_QUIT) return 0;
    return window_send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE) DestroyWindow(hwnd);
    return 0;
}

void PostQuitMessage(int exitCode) { window_post(WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

int ShowCursor(BOOL show)
{
    g_cursorCount += show ? 1 : -1;
    if (window_video_started()) SDL_ShowCursor(g_cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return g_cursorCount;
}

BOOL SetCursorPos(int x, int y)
{
    window_set_cursor({x, y});
    SDL_Window* window = platform_sdl_window();
    if (window && g_focus && !window_scripted()) {
        int wx = 0, wy = 0;
        platform_display_picture_to_window(g_cursor.x, g_cursor.y, wx, wy);
        SDL_WarpMouseInWindow(window, wx, wy);
    }
    return TRUE;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point) return FALSE;
    *point = g_cursor;
    return TRUE;
}
