// The one game window, the window messages and the start dialog, on SDL2.
#include "platform/data_files.h"
#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/gamepad.h"
#include "platform/gdi.h"
#include "platform/settings.h"
#include "platform/volume.h"
#include "platform/window_internal.h"
#include "platform/start_dialog.h"


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct HWND__ {
    WNDPROC proc = nullptr;
    std::string title;
    bool destroyed = false;
};

struct HINSTANCE__ {};

struct HICON__ {
    SDL_Surface* surface = nullptr;
};

namespace {

HINSTANCE__ g_instance;
HWND__ g_desktop;
std::map<std::string, WNDCLASSEX> g_classes;
std::vector<std::unique_ptr<HWND__>> g_windows;
HWND g_mainWindow = nullptr;
HICON g_icon = nullptr;
SDL_Window* g_sdlWindow = nullptr;
bool g_videoStarted = false;
bool g_focus = true;
bool g_fullscreenChosen = false;
int g_cursorCount = 0;
POINT g_cursor{0, 0};

std::deque<MSG> g_queue;
std::vector<PlatformEventListener> g_listeners;

// Scripted input replaces the keyboard and mouse.
bool g_scripted = false;
InputScript g_script;
std::size_t g_nextScriptEvent = 0;
long long g_quitPostedAtFrame = -1;
int g_requestedExit = -1;

// --record
std::ofstream g_record;
bool g_recordHeaderWritten = false;
long long g_recordMoveFrame = -1;
int g_recordMoveX = 0, g_recordMoveY = 0;

bool headless() { return platform_options().headless; }

int virtual_key(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return VK_F1 + (sc - SDL_SCANCODE_F1);
    switch (sc) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
        case SDL_SCANCODE_SPACE: return VK_SPACE;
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

void post(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.hwnd = g_mainWindow;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = timeGetTime();
    m.pt = g_cursor;
    g_queue.push_back(m);
}

void clamp_cursor() {
    g_cursor.x = std::clamp<LONG>(g_cursor.x, 0, kPictureWidth - 1);
    g_cursor.y = std::clamp<LONG>(g_cursor.y, 0, kPictureHeight - 1);
}

void write_record_line(const std::string& line) {
    if (!g_record.is_open()) return;
    if (!g_recordHeaderWritten) {
        g_record << "# recorded by tromsel\nseed " << platform_random_seed(0) << "\n";
        g_recordHeaderWritten = true;
    }
    g_record << line << "\n";
    g_record.flush();
}

void flush_record_move() {
    if (g_recordMoveFrame < 0) return;
    ScriptEvent e;
    e.frame = g_recordMoveFrame;
    e.kind = ScriptEvent::Kind::Move;
    e.x = g_recordMoveX;
    e.y = g_recordMoveY;
    g_recordMoveFrame = -1;
    g_recordMoveX = g_recordMoveY = 0;
    write_record_line(format_script_event(e));
}

void record(const SDL_Event& ev) {
    if (!g_record.is_open()) return;
    const long long frame = platform_frame_number();
    ScriptEvent e;
    e.frame = frame;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat || script_key_name(ev.key.keysym.scancode).empty()) return;
            e.kind = ev.type == SDL_KEYDOWN ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
            e.scancode = ev.key.keysym.scancode;
            break;
        case SDL_MOUSEMOTION:
            if (g_recordMoveFrame != frame) flush_record_move();
            g_recordMoveFrame = frame;
            g_recordMoveX += ev.motion.xrel;
            g_recordMoveY += ev.motion.yrel;
            return;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button != SDL_BUTTON_LEFT) return;
            e.kind = ScriptEvent::Kind::Click;
            e.x = g_cursor.x;
            e.y = g_cursor.y;
            break;
        // A controller replays as the script's own: its buttons, and the stick that walks.
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.kind = ev.type == SDL_CONTROLLERBUTTONDOWN ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
            e.scancode = ev.cbutton.button;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
            e.kind = ScriptEvent::Kind::PadAxis;
            e.scancode = ev.caxis.axis;
            e.x = ev.caxis.value;
            break;
        default: return;
    }
    flush_record_move();
    write_record_line(format_script_event(e));
}

void apply_volume() {
    fsound_set_master_volume(settings().muted ? 0 : settings().volume);
}

// - and + change the volume of everything together, M mutes; the setting outlives the run.
// By the key's symbol, so that '+' works on every layout; scripted keys of a headless run have
// no layout and name the US key.
void volume_key(const SDL_Keysym& keysym, bool repeat) {
    const SDL_Keycode key = keysym.sym != SDLK_UNKNOWN ? keysym.sym : SDL_SCANCODE_TO_KEYCODE(keysym.scancode);
    Settings& s = settings();
    if (key == SDLK_MINUS || key == SDLK_KP_MINUS || key == SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_MINUS)) {
        s.volume = std::max(0, s.volume - kVolumeStep);
        s.muted = false;
    } else if (key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_KP_PLUS ||
               key == SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_EQUALS)) {
        s.volume = std::min(100, s.volume + kVolumeStep);
        s.muted = false;
    } else if ((key == SDLK_m || key == SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_M)) && !repeat) {
        s.muted = !s.muted;
    } else {
        return;
    }
    apply_volume();
    if (s.muted)
        std::fprintf(stderr, "tromsel: sound muted (M again to hear it)\n");
    else
        std::fprintf(stderr, "tromsel: volume %d%%\n", s.volume);
    settings_save();
}

// F12: the picture as it is now, named by date and time, into the player's data folder.
void write_screenshot() {
    namespace fs = std::filesystem;
    const std::string dir = platform_user_data_dir();
    if (dir.empty()) {
        std::fprintf(stderr, "tromsel: no folder to write a screenshot into\n");
        return;
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    fs::path path = fs::path(dir) / ("tromsel_" + std::string(stamp) + ".png");
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n) path = fs::path(dir) / ("tromsel_" + std::string(stamp) + "_" + std::to_string(n) + ".png");
    if (platform_display_write_screenshot(path.string()))
        std::fprintf(stderr, "tromsel: screenshot written to %s\n", path.c_str());
    else
        std::fprintf(stderr, "tromsel: cannot write the screenshot %s\n", path.c_str());
}

// The desktop's own keys, which the game never sees: true when the event was one.
bool desktop_key(const SDL_KeyboardEvent& key) {
    const SDL_Scancode sc = key.keysym.scancode;
    const bool altEnter = (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
    if (!altEnter && sc != SDL_SCANCODE_F11 && sc != SDL_SCANCODE_F12) return false;
    if (key.type == SDL_KEYDOWN && !key.repeat) {
        if (sc == SDL_SCANCODE_F12)
            write_screenshot();
        else
            platform_display_toggle_fullscreen();
    }
    return true;
}

// One input event, real or scripted: the window's messages first, then the input devices.
void dispatch(const SDL_Event& ev, bool real, bool fromPad = false, bool padChoose = false) {
    switch (ev.type) {
        case SDL_QUIT:
            post(WM_KEYDOWN, VK_ESCAPE, 0);  // the close button quits like Esc
            return;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) post(WM_KEYDOWN, VK_ESCAPE, 0);
            // The window's focus is no input of a scripted run: its replay must not pause.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                g_focus = true;
                if (!g_scripted) post(WM_ACTIVATE, WA_ACTIVE, 0);
            }
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                g_focus = false;
                if (!g_scripted) post(WM_ACTIVATE, WA_INACTIVE, 0);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            if (real && !g_scripted) record(ev);  // a scripted run's controller is the script's own
            gamepad_handle_event(ev);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!fromPad && desktop_key(ev.key)) return;
            if (!fromPad && ev.type == SDL_KEYDOWN) volume_key(ev.key.keysym, ev.key.repeat);
            if (int vk = virtual_key(ev.key.keysym.scancode))
                post(ev.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk),
                     1 | (ev.key.repeat ? KEY_WAS_DOWN : 0) | (padChoose ? KEY_PAD_CHOOSE : 0));
            break;
        case SDL_MOUSEMOTION:
            if (real) {
                int px = 0, py = 0;
                platform_display_window_to_picture(ev.motion.x, ev.motion.y, px, py);
                g_cursor = {px, py};
            }
            break;
        default: break;
    }
    if (real && !fromPad) record(ev);
    for (const auto& listener : g_listeners) listener(ev);
}

SDL_Event key_event(bool down, int scancode) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    ev.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    return ev;
}

SDL_Event motion_event(int dx, int dy) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = g_cursor.x;
    ev.motion.y = g_cursor.y;
    ev.motion.xrel = dx;
    ev.motion.yrel = dy;
    return ev;
}

SDL_Event button_event(bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = g_cursor.x;
    ev.button.y = g_cursor.y;
    return ev;
}

void play_script_event(const ScriptEvent& e) {
    // A scripted run records its script as played, controller and all: that replays the run.
    if (g_record.is_open()) {
        ScriptEvent played = e;
        played.frame = platform_frame_number();
        write_record_line(format_script_event(played));
    }
    switch (e.kind) {
        case ScriptEvent::Kind::KeyDown:
        case ScriptEvent::Kind::KeyUp: dispatch(key_event(e.kind == ScriptEvent::Kind::KeyDown, e.scancode), false); break;
        case ScriptEvent::Kind::Move: {
            const POINT before = g_cursor;
            g_cursor.x += e.x;
            g_cursor.y += e.y;
            clamp_cursor();
            dispatch(motion_event(g_cursor.x - before.x, g_cursor.y - before.y), false);
            break;
        }
        case ScriptEvent::Kind::Click: {
            const POINT before = g_cursor;
            g_cursor = {e.x, e.y};
            if (g_cursor.x != before.x || g_cursor.y != before.y)
                dispatch(motion_event(g_cursor.x - before.x, g_cursor.y - before.y), false);
            dispatch(button_event(true), false);
            dispatch(button_event(false), false);
            break;
        }
        case ScriptEvent::Kind::PadDown:
        case ScriptEvent::Kind::PadUp: gamepad_virtual_button(e.scancode, e.kind == ScriptEvent::Kind::PadDown); break;
        case ScriptEvent::Kind::PadAxis: gamepad_virtual_axis(e.scancode, e.x); break;
    }
}

void pump_input() {
    const long long frame = platform_frame_number();
    const long long limit = platform_options().frames;
    if (limit >= 0 && frame >= limit && g_quitPostedAtFrame < 0) {
        g_quitPostedAtFrame = frame;
        if (platform_options().level && g_requestedExit < 0) g_requestedExit = 4;  // the level was not left
        post(WM_QUIT, 0, 0);
        return;
    }
    while (g_nextScriptEvent < g_script.events.size() && g_script.events[g_nextScriptEvent].frame <= frame)
        play_script_event(g_script.events[g_nextScriptEvent++]);
    // Sound alone starts SDL's events too, and with them its SIGTERM handler: a headless run
    // must still read the quit that the handler leaves there.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        const bool isInput = ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP || ev.type == SDL_MOUSEMOTION ||
                             ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP || ev.type == SDL_MOUSEWHEEL;
        if (g_scripted && isInput) continue;  // the script is the only input of a scripted run
        dispatch(ev, true);
    }
}

HWND find_window(HWND hwnd) {
    for (auto& w : g_windows)
        if (w.get() == hwnd) return hwnd;
    return nullptr;
}

}  // namespace

// ---- platform-internal -------------------------------------------------------------------

void platform_window_pad_key(int scancode, bool down, bool choose) {
    dispatch(key_event(down, scancode), false, true, choose);
}

void platform_add_event_listener(PlatformEventListener listener) { g_listeners.push_back(std::move(listener)); }

bool platform_window_has_focus() { return headless() || g_focus; }

SDL_Window* platform_sdl_window() { return g_sdlWindow; }

namespace {

bool script_uses_pad() {
    return std::any_of(g_script.events.begin(), g_script.events.end(), [](const ScriptEvent& e) {
        return e.kind == ScriptEvent::Kind::PadDown || e.kind == ScriptEvent::Kind::PadUp ||
               e.kind == ScriptEvent::Kind::PadAxis;
    });
}

// Controllers: every real one in a played run; in a scripted run only the script's own.
bool start_gamepads() {
    const bool scriptPad = g_scripted && script_uses_pad();
    if (headless() && !scriptPad) return true;
    if (!gamepad_startup(g_scripted)) return !scriptPad;
    if (scriptPad && !gamepad_attach_virtual()) {
        std::fprintf(stderr, "tromsel: cannot attach the script's game controller: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool platform_window_startup() {
    settings_load();
    apply_volume();
    if (headless()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        return start_gamepads();
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The window class (X11) and app id (Wayland) are the desktop entry's name, so a dock puts
    // the running game under its launcher. SDL 2.26 reads them from the environment only.
    setenv("SDL_VIDEO_X11_WMCLASS", TROMSEL_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", TROMSEL_APP_ID, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr,
                     "tromsel: no display to open the game window on (%s).\n"
                     "Start it from a desktop session, or run it with --headless.\n",
                     SDL_GetError());
        return false;
    }
    // SDL falls back to an invisible driver when there is no display; only take one on request.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::fprintf(stderr,
                     "tromsel: no display to open the game window on.\n"
                     "Start it from a desktop session, or run it with --headless.\n");
        return false;
    }
    g_videoStarted = true;
    platform_display_startup();
    return start_gamepads();
}

void platform_window_shutdown() {
    flush_record_move();
    if (g_record.is_open()) {
        if (!g_recordHeaderWritten) write_record_line("# no input");
        g_record.close();
    }
    platform_display_shutdown();
    gamepad_shutdown();
    if (g_sdlWindow) SDL_DestroyWindow(g_sdlWindow);
    g_sdlWindow = nullptr;
    if (g_icon) SDL_FreeSurface(g_icon->surface);
    delete g_icon;
    g_icon = nullptr;
    if (g_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g_videoStarted = false;
    SDL_Quit();
}

void platform_request_exit(int status) {
    if (g_requestedExit >= 0) return;
    g_requestedExit = status;
    post(WM_QUIT, 0, 0);
}

int platform_exit_status(int gameResult) {
    if (g_requestedExit >= 0) return g_requestedExit;
    return platform_options().level ? 5 : gameResult;  // a level run quit before the level was left
}

void platform_window_set_script(InputScript script) {
    g_script = std::move(script);
    g_nextScriptEvent = 0;
    g_scripted = true;
}

bool platform_window_start_recording(const std::string& path) {
    g_record.open(path, std::ios::out | std::ios::trunc);
    return g_record.is_open();
}

// ---- Win32 ---------------------------------------------------------------------------------

HMODULE GetModuleHandleA(LPCSTR) { return &g_instance; }

HICON LoadIconA(HINSTANCE, LPCSTR) {
    // The only icon is the game's own.
    if (!g_icon) {
        SDL_Surface* s = platform_load_picture("program/icon_32.png");
        if (!s) return nullptr;
        g_icon = new HICON__{s};
    }
    return g_icon;
}

ATOM RegisterClassEx(const WNDCLASSEX* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    g_classes[wc->lpszClassName] = *wc;
    return static_cast<ATOM>(g_classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) { return className && g_classes.erase(className) ? TRUE : FALSE; }

HWND GetDesktopWindow() { return &g_desktop; }

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR title, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, void*) {
    auto cls = className ? g_classes.find(className) : g_classes.end();
    if (cls == g_classes.end()) return nullptr;
    auto w = std::make_unique<HWND__>();
    w->proc = cls->second.lpfnWndProc;
    w->title = title ? title : "";
    if (g_videoStarted && !g_sdlWindow) {
        // The client area holds the whole 800 x 600 picture; a resized window scales it.
        g_sdlWindow = SDL_CreateWindow(w->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth,
                                       kPictureHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!g_sdlWindow) {
            std::fprintf(stderr, "tromsel: cannot open the game window: %s\n", SDL_GetError());
            return nullptr;
        }
        SDL_SetWindowMinimumSize(g_sdlWindow, kPictureWidth / 4, kPictureHeight / 4);
        if (cls->second.hIconSm) SDL_SetWindowIcon(g_sdlWindow, cls->second.hIconSm->surface);
    }
    g_windows.push_back(std::move(w));
    if (!g_mainWindow) g_mainWindow = g_windows.back().get();
    return g_windows.back().get();
}

BOOL ShowWindow(HWND hwnd, int) {
    if (!find_window(hwnd)) return FALSE;
    if (g_sdlWindow && hwnd == g_mainWindow) {
        SDL_ShowWindow(g_sdlWindow);
        if (g_fullscreenChosen) platform_display_set_fullscreen(true);
        SDL_RaiseWindow(g_sdlWindow);
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) { return find_window(hwnd) ? TRUE : FALSE; }

BOOL DestroyWindow(HWND hwnd) {
    if (!find_window(hwnd) || hwnd->destroyed) return FALSE;
    hwnd->destroyed = true;
    if (hwnd->proc) hwnd->proc(hwnd, WM_DESTROY, 0, 0);
    if (hwnd == g_mainWindow && g_sdlWindow) SDL_HideWindow(g_sdlWindow);
    return TRUE;
}

LRESULT DialogBoxParamA(HINSTANCE, LPCSTR, HWND, DLGPROC proc, LPARAM) {
    int result = IDCANCEL;
    switch (platform_options().startMode) {
        case RunOptions::StartMode::Window: result = IDOK; break;
        case RunOptions::StartMode::Fullscreen: result = IDCANCEL; break;
        case RunOptions::StartMode::Dialog:
            // The dialog procedure is told it started; the buttons end it with their ids.
            if (proc) proc(nullptr, WM_INITDIALOG, 0, 0);
            result = g_videoStarted ? run_start_dialog() : IDCANCEL;
            if (result == kStartDialogQuit) return -1;
            if (proc) proc(nullptr, WM_COMMAND, static_cast<WPARAM>(result), 0);
            break;
    }
    g_fullscreenChosen = result != IDOK;
    return result;
}

BOOL EndDialog(HWND, LRESULT) { return TRUE; }

BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT removeMsg) {
    if (!msg) return FALSE;
    if (g_queue.empty()) pump_input();
    if (g_queue.empty()) return FALSE;
    *msg = g_queue.front();
    if (removeMsg & PM_REMOVE) g_queue.pop_front();
    return TRUE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || msg->message == WM_QUIT) return 0;
    HWND target = find_window(msg->hwnd);
    if (!target || target->destroyed || !target->proc) return 0;
    return target->proc(target, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow(hwnd);
    return 0;
}

void PostQuitMessage(int exitCode) { post(WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    static std::vector<std::uint32_t> pixels(kPictureWidth * kPictureHeight, 0xFF000000u);
    static GdiContext dc;
    if (!find_window(hwnd) || !ps) return nullptr;
    dc = GdiContext{};
    dc.pixels = pixels.data();
    dc.width = kPictureWidth;
    dc.height = kPictureHeight;
    dc.pitch = kPictureWidth;
    *ps = PAINTSTRUCT{&dc, FALSE, {0, 0, kPictureWidth, kPictureHeight}};
    return &dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (!ps || !ps->hdc) return FALSE;
    platform_display_show(ps->hdc->pixels, ps->hdc->width, ps->hdc->height, ps->hdc->pitch);
    return TRUE;
}

namespace {
// The debugger output goes to stderr, but for what follows a bad file's report; its last
// finished line, and the one being written.
std::string g_debugLine, g_lastDebugLine;
// Lines already on stderr: the game repeats a complaint for every figure and on every level.
std::set<std::string> g_debugLinesWritten;
}  // namespace

std::string& platform_debug_reports() {
    static std::string reports;
    return reports;
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
    const char* t = text ? text : "";
    const char* c = caption ? caption : "";
    platform_debug_reports() += std::string("[") + c + "] " + t + "\n";
    if (!g_videoStarted || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c, t, g_sdlWindow) != 0) {
        // Without a box the text goes to stderr, unless the error report has just put it there.
        if (!g_lastDebugLine.ends_with(std::string(t) + "\n") && !platform_bad_file_reported_last())
            std::fprintf(stderr, "[%s] %s\n", c, t);
    }
    g_lastDebugLine.clear();
    return IDOK;
}

void OutputDebugStringA(LPCSTR text) {
    if (!text) return;
    platform_debug_reports() += text;
    g_debugLine += text;
    for (std::size_t end; (end = g_debugLine.find('\n')) != std::string::npos;) {
        g_lastDebugLine = g_debugLine.substr(0, end + 1);
        g_debugLine.erase(0, end + 1);
        if (!platform_bad_file_reported_last() && g_debugLinesWritten.insert(g_lastDebugLine).second)
            std::fputs(g_lastDebugLine.c_str(), stderr);
    }
}

int ShowCursor(BOOL show) {
    g_cursorCount += show ? 1 : -1;
    if (g_videoStarted) SDL_ShowCursor(g_cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return g_cursorCount;
}

BOOL SetCursorPos(int x, int y) {
    g_cursor = {x, y};
    clamp_cursor();
    if (g_sdlWindow && g_focus && !g_scripted) {
        int wx = 0, wy = 0;
        platform_display_picture_to_window(g_cursor.x, g_cursor.y, wx, wy);
        SDL_WarpMouseInWindow(g_sdlWindow, wx, wy);
    }
    return TRUE;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = g_cursor;
    return TRUE;
}
