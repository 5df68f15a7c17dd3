#include "app/win_main.h"

#include "app/the_game.h"
#include "gfx/errors.h"
#include "platform/desktop.h"
#include "platform/language.h"
#include "platform/runtime.h"
#include "sprite/spieluhr.h"

#include <cstdlib>
#include <ctime>

bool g_bCheatMode = false;
int g_iStartMode = 1;
int g_iScreenHeight = 600;

namespace {

// Serves as class name and window title, and the class is unregistered by it at the end.
constexpr const char* kWindowClass = "Tromsel mit der Schimmerkeule";
constexpr int kIconId = 101;
constexpr int kStartDialogId = 102;

constexpr const char* kHelpText = N_(
    "Im Menü Taste drücken um in die entsprechende Welt zukommen.\n"
    "F1 - Welt 1 (Standart)\nF2 - Welt 2 \nF3 - Welt 3 \nF4 - Licht an\nF5 - Licht aus\n"
    "F6 - Level ++\nF7 - Level --\n");

void SetMapCell(float x, float y) { g_TheGame.m_GameWorld.m_Karte.SetWanderer(x, y); }

void ChangeLevel(int step)
{
    g_TheGame.m_GameWorld.i_Level += step;
    g_TheGame.m_GameWorld.b_Gewonnen = true;
}

bool MenuShown() { return g_TheGame.i_State == StateMenu && g_TheGame.m_TitleMenu.b_Einblenden; }

// The keys that bypass the input devices; test-mode keys only change fields.
void OnKeyDown(HWND hwnd, WPARAM key)
{
    GameWorld& world = g_TheGame.m_GameWorld;
    if (g_TheGame.i_State == StateEditor) return;  // there every key is the editor's, Esc too
    switch (key) {
        case VK_ESCAPE:
            if (g_TheGame.LeaveLevelFile()) return;
            // The options and the own levels' list only go back.
            if (g_TheGame.i_State != StateOptionen && g_TheGame.i_State != StateEigeneLevel) DestroyWindow(hwnd);
            return;
        case 'O':
            // From the shown menu (not while it fades out into a choice) and from the pause.
            if (MenuShown() || g_TheGame.i_State == StatePause) g_TheGame.SetState(StateOptionen);
            return;
        case 'E':
            if (MenuShown()) g_TheGame.SetState(StateEigeneLevel);
            return;
        case 'P':
            if (g_TheGame.i_State == StatePlay || g_TheGame.i_State == StatePause) {
                if (g_TheGame.i_State == StatePlay) SpieluhrAnhalten();  // before the sleep below
                g_TheGame.i_State = g_TheGame.i_State == StatePlay ? StatePause : StatePlay;
                Sleep(200);  // one press with auto-repeat must not toggle many times
            }
            return;
        case 'S': g_bCheatMode = true; return;
        default: break;
    }
    if (!g_bCheatMode) return;
    switch (key) {
        case 'L':
            g_TheGame.b_ShowFps = true;
            world.b_Unverwundbar = true;
            if (g_iStartMode == 1) MessageBoxA(nullptr, _(kHelpText), "Tromsel Keller", MB_OK);
            break;
        case VK_F1: SetMapCell(1.0f, 1.0f); break;
        case VK_F2: SetMapCell(5.0f, 7.0f); break;
        case VK_F3: SetMapCell(5.0f, 13.0f); break;
        case VK_F4: world.b_LichtAn = false; break;
        case VK_F5: world.b_LichtAn = true; break;
        case VK_F6: ChangeLevel(+1); break;
        case VK_F7: ChangeLevel(-1); break;
        default: break;
    }
}

// The screens that wait for a click take keys too: Enter (and Space where a picture only
// waits) clicks, the arrows walk the menu's bands; a controller's A, B and Start choose.
void OnScreenKey(WPARAM key, LPARAM flags)
{
    if (g_TheGame.i_State == StateEditor) {  // the editor moves its cursor on held keys
        g_TheGame.m_Editor.Taste(key, flags & KEY_WAS_DOWN, flags & KEY_PAD_CHOOSE);
        return;
    }
    if (flags & KEY_WAS_DOWN) return;  // a held key clicks once
    const bool waehlen = key == VK_RETURN || (flags & KEY_PAD_CHOOSE);
    const bool weiter = waehlen || key == VK_SPACE;
    switch (g_TheGame.i_State) {
        case StateIntro:
            if (weiter) g_TheGame.m_Intro.TastenKlick();
            break;
        case StateExtro:
            if (weiter) g_TheGame.m_Extro.TastenKlick();
            break;
        case StateInfo:
        case StateGameOver:
            if (weiter) g_TheGame.m_TitleMenu.TastenKlick();
            break;
        case StateOptionen: g_TheGame.m_Optionen.Taste(key, waehlen); break;
        case StateEigeneLevel: g_TheGame.m_EigeneLevel.Taste(key, waehlen); break;
        case StateMenu:
            if (waehlen)
                g_TheGame.m_TitleMenu.TastenKlick();
            else if (key == VK_LEFT || key == VK_RIGHT)
                g_TheGame.m_TitleMenu.NaechsterBereich(key == VK_LEFT ? -1 : +1);
            break;
        default: break;
    }
}

void PaintLoadingText(HWND hwnd)
{
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    Rectangle(hdc, 0, 0, 800, 600);
    const char* loading = _("Loading ....");
    TextOutA(hdc, 360, 200, loading, lstrlenA(loading));
    EndPaint(hwnd, &ps);
    UpdateWindow(hwnd);
}

}  // namespace

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_KEYDOWN: {
            // The close button and a termination signal end the game from the editor too, where
            // Esc itself only warns of unsaved changes.
            if (g_TheGame.i_State == StateEditor && (lParam & KEY_QUIT)) {
                DestroyWindow(hwnd);
                break;
            }
            // A key that changed the screen is done: Esc leaving a level for the list (or the
            // editor) must not leave that too.
            const GameState vorher = g_TheGame.i_State;
            OnKeyDown(hwnd, wParam);
            if (g_TheGame.i_State == vorher) OnScreenKey(wParam, lParam);
            break;
        }
        case WM_KEYUP:
            if (g_TheGame.i_State == StateEditor) g_TheGame.m_Editor.TasteLos(wParam);
            break;
        case WM_ACTIVATE:
            // Leaving the window mid-level pauses it as P does; P resumes. Keys let go elsewhere
            // never come up in the editor.
            if (wParam == WA_INACTIVE && g_TheGame.i_State == StateEditor) g_TheGame.m_Editor.TastenLos();
            if (wParam == WA_INACTIVE && g_TheGame.i_State == StatePlay) {
                SpieluhrAnhalten();
                g_TheGame.i_State = StatePause;
            }
            break;
        default: break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK StartDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
        case WM_INITDIALOG: return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(hwnd, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    std::srand(platform_random_seed(static_cast<unsigned>(std::time(nullptr))));
    g_bCheatMode = false;
    g_iScreenHeight = 600;

    WNDCLASSEX wc{};
    wc.cbSize = sizeof(WNDCLASSEX);
    wc.style = CS_CLASSDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kWindowClass;
    wc.hIconSm = LoadIconA(hInstance, MAKEINTRESOURCE(kIconId));
    RegisterClassEx(&wc);

    HWND hwnd = CreateWindowExA(0, kWindowClass, kWindowClass, WS_OVERLAPPEDWINDOW, 0, 0, 800, g_iScreenHeight,
                                GetDesktopWindow(), nullptr, hInstance, nullptr);

    g_iStartMode = 1;
    g_iStartMode = static_cast<int>(DialogBoxParamA(hInstance, MAKEINTRESOURCE(kStartDialogId), hwnd, StartDlgProc, 0));
    if (g_iStartMode == -1) return 0;  // asked to quit while the dialog was up

    ShowWindow(hwnd, SW_SHOWDEFAULT);
    PaintLoadingText(hwnd);

    const bool windowMode = g_iStartMode == 1;
    if (!(windowMode ? g_TheGame.Start(hwnd) : g_TheGame.Start(hwnd, 800, g_iScreenHeight))) {
        ErrorBox(_("SPIEL LÄUFT NICHT AUF DEN COMPUTER. :-("));
        return 0;
    }
    ShowCursor(windowMode ? TRUE : FALSE);
    SetCursorPos(0, 0);
    g_TheGame.InitSound(hInstance);
    // Culling stays off in both start modes, whatever the defaults set.
    g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    if (platform_options().level) {
        g_TheGame.StarteLevel(*platform_options().level);  // a scripted run of one level
    } else if (g_TheGame.m_LaufDatei) {
        g_TheGame.StarteLevelDatei(*g_TheGame.m_LaufDatei);  // the run ends with the level
    } else if (!platform_options().editorFile.empty()) {
        g_TheGame.StarteEditor(platform_options().editorFile);
    } else {
        g_TheGame.SetState(StateIntro);
    }

    MSG msg{};
    while (msg.message != WM_QUIT) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else {
            g_TheGame.Update();
            g_TheGame.Render();
        }
    }
    UnregisterClassA(kWindowClass, hInstance);
    return 0;
}
