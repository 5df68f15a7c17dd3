// The one game window, its start and end, the start dialog, the paint, the message boxes and
// the debugger output, on SDL2. Its other jobs have files of their own (window_jobs.h).
#include "platform/data_files.h"
#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/gamepad.h"
#include "platform/gdi.h"
#include "platform/settings.h"
#include "platform/start_dialog.h"
#include "platform/window_internal.h"
#include "platform/window_jobs.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What a window handle points to. DestroyWindow only sets the flag; the object stays in g_windows,
// so an old handle can still be looked up and is then refused by the flag.
struct HWND__ {
    WNDPROC proc = nullptr;
    std::string title;
    bool destroyed = false;
};

struct HINSTANCE__ {};

// Owns its surface, which platform_window_shutdown frees.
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
bool g_fullscreenChosen = false;

bool headless() { return platform_options().headless; }

HWND find_window(HWND hwnd)
{
    for (auto& w : g_windows)
        if (w.get() == hwnd) return hwnd;
    return nullptr;
}

}  // namespace

// ---- platform-internal -------------------------------------------------------------------

SDL_Window* platform_sdl_window() { return g_sdlWindow; }

HWND window_main() { return g_mainWindow; }

bool window_video_started() { return g_videoStarted; }

LRESULT window_send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND target = find_window(hwnd);
    if (!target || target->destroyed || !target->proc) return 0;
    return target->proc(target, message, wParam, lParam);
}

bool platform_window_startup()
{
    settings_load();
    settings_apply();
    if (headless()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        return window_start_gamepads();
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
    return window_start_gamepads();
}

void platform_window_shutdown()
{
    window_record_finish();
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

// ---- Win32 ---------------------------------------------------------------------------------

HMODULE GetModuleHandleA(LPCSTR) { return &g_instance; }

HICON LoadIconA(HINSTANCE, LPCSTR)
{
    // The only icon is the game's own.
    if (!g_icon) {
        SDL_Surface* s = platform_load_picture("program/icon_32.png");
        if (!s) return nullptr;
        g_icon = new HICON__{s};
    }
    return g_icon;
}

ATOM RegisterClassEx(const WNDCLASSEX* wc)
{
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    g_classes[wc->lpszClassName] = *wc;
    return static_cast<ATOM>(g_classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) { return className && g_classes.erase(className) ? TRUE : FALSE; }

HWND GetDesktopWindow() { return &g_desktop; }

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR title, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, void*)
{
    auto cls = className ? g_classes.find(className) : g_classes.end();
    if (cls == g_classes.end()) return nullptr;
    auto w = std::make_unique<HWND__>();
    w->proc = cls->second.lpfnWndProc;
    w->title = title ? title : "";
    if (g_videoStarted && !g_sdlWindow) {
        // The client area holds the whole 800 x 600 picture; a resized window scales it.
        g_sdlWindow = SDL_CreateWindow(w->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth,
                                       kPictureHeight,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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

BOOL ShowWindow(HWND hwnd, int)
{
    if (!find_window(hwnd)) return FALSE;
    if (g_sdlWindow && hwnd == g_mainWindow) {
        SDL_ShowWindow(g_sdlWindow);
        if (g_fullscreenChosen) platform_display_set_fullscreen(true);
        SDL_RaiseWindow(g_sdlWindow);
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) { return find_window(hwnd) ? TRUE : FALSE; }

BOOL DestroyWindow(HWND hwnd)
{
    if (!find_window(hwnd) || hwnd->destroyed) return FALSE;
    hwnd->destroyed = true;
    if (hwnd->proc) hwnd->proc(hwnd, WM_DESTROY, 0, 0);
    if (hwnd == g_mainWindow && g_sdlWindow) SDL_HideWindow(g_sdlWindow);
    return TRUE;
}

LRESULT DialogBoxParamA(HINSTANCE, LPCSTR, HWND, DLGPROC proc, LPARAM)
{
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

// Nothing to do: DialogBoxParamA already has the choice before it tells the procedure.
BOOL EndDialog(HWND, LRESULT) { return TRUE; }

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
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

BOOL EndPaint(HWND, const PAINTSTRUCT* ps)
{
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

std::string& platform_debug_reports()
{
    static std::string reports;
    return reports;
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT)
{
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

void OutputDebugStringA(LPCSTR text)
{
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
