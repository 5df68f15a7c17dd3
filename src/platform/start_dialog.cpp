#include "platform/start_dialog.h"

#include "platform/data_files.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "platform/language.h"
#include "platform/runtime.h"
#include "platform/win32.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The dialog is laid out in dialog units (215 x 186 in all), at 3/2 x 13/8 pixels per unit.
constexpr int kWidth = 323, kHeight = 302;

#ifdef __EMSCRIPTEN__
// The page has one canvas, the game window's, and the dialog is drawn there, at its own shape in
// the 4:3 frame: a window of its own would, when closed, take the canvas's mouse and keys from
// the game's window.
SDL_Window* open_window() { return platform_sdl_window(); }
void close_window(SDL_Window*) {}
const char* edition_title() { return _("Tromsel mit der Schimmerkeule – Browser-Fassung"); }
#else
// The game's name as title. Not resizable: the window manager is given one fixed size and
// offers no maximising.
SDL_Window* open_window()
{
    return SDL_CreateWindow("Tromsel mit der Schimmerkeule", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                            kHeight, 0);
}
void close_window(SDL_Window* win) { SDL_DestroyWindow(win); }
const char* edition_title() { return _("Tromsel mit der Schimmerkeule – Linux-Fassung"); }
#endif

// Multiplies before it divides, so only the last fraction is dropped: dlu(158, 168, 50, 12) gives
// x 237, y 273, w 75 and h 19 (from 19.5).
SDL_Rect dlu(int x, int y, int w, int h) { return {x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8}; }

const SDL_Rect kWindowButton = dlu(158, 168, 50, 12);
const SDL_Rect kFullButton = dlu(7, 168, 50, 12);
const SDL_Rect kPicture = dlu(7, 7, 200, 141);
const SDL_Rect kTitle = dlu(7, 151, 186, 11);

// The left and top edges belong to the rectangle, x + w and y + h do not.
bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

void draw_text(SDL_Renderer* ren, TTF_Font* font, const char* text, const SDL_Rect& box, bool centred)
{
    if (!font) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{0, 0, 0, 255});
    if (!s) return;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(ren, s)) {
        SDL_Rect dst{centred ? box.x + (box.w - s->w) / 2 : box.x, box.y + (box.h - s->h) / 2, s->w, s->h};
        SDL_RenderCopy(ren, t, nullptr, &dst);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
}

void draw_button(SDL_Renderer* ren, TTF_Font* font, const SDL_Rect& r, const char* text, bool isDefault, bool hover)
{
    const Uint8 face = hover ? 0xE8 : 0xDD;
    SDL_SetRenderDrawColor(ren, face, face, face, 255);
    SDL_RenderFillRect(ren, &r);
    SDL_SetRenderDrawColor(ren, 0x40, 0x40, 0x40, 255);
    SDL_RenderDrawRect(ren, &r);
    if (isDefault) {
        SDL_Rect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
        SDL_RenderDrawRect(ren, &inner);
    }
    draw_text(ren, font, text, r, true);
}

}  // namespace

int run_start_dialog()
{
    SDL_Window* win = open_window();
    if (!win) return IDCANCEL;
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
        close_window(win);
        return IDCANCEL;
    }
    SDL_RenderSetLogicalSize(ren, kWidth, kHeight);
    SDL_Texture* picture = nullptr;
    if (SDL_Surface* s = platform_load_picture("program/startbild.png")) {
        picture = SDL_CreateTextureFromSurface(ren, s);
        SDL_FreeSurface(s);
    }
    const bool ttf = TTF_WasInit() || TTF_Init() == 0;
    std::vector<std::uint8_t> fontFile;
    TTF_Font* font = ttf ? platform_open_font(10, fontFile) : nullptr;

    int result = 0;
    int mx = -1, my = -1;
    while (result == 0) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE) result = IDCANCEL;
            // A quit that is no close of the dialog (SIGTERM, SIGINT, the desktop's) ends the program.
            if (ev.type == SDL_QUIT && result == 0) result = kStartDialogQuit;
            if (ev.type == SDL_KEYDOWN && (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER))
                result = IDOK;
            if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_ESCAPE) result = IDCANCEL;
            // Controllers that come now must still be opened; A, B and Start press the default.
            if (ev.type == SDL_CONTROLLERDEVICEADDED || ev.type == SDL_CONTROLLERDEVICEREMOVED)
                gamepad_handle_event(ev);
            if (ev.type == SDL_CONTROLLERBUTTONDOWN &&
                (ev.cbutton.button == SDL_CONTROLLER_BUTTON_A || ev.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
                 ev.cbutton.button == SDL_CONTROLLER_BUTTON_START))
                result = IDOK;
            if (ev.type == SDL_MOUSEMOTION) {
                mx = ev.motion.x;
                my = ev.motion.y;
            }
            if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT) {
                if (inside(kWindowButton, ev.button.x, ev.button.y)) result = IDOK;
                if (inside(kFullButton, ev.button.x, ev.button.y)) result = IDCANCEL;
            }
        }
        SDL_SetRenderDrawColor(ren, 0xF0, 0xF0, 0xF0, 255);
        SDL_RenderClear(ren);
        if (picture) SDL_RenderCopy(ren, picture, nullptr, &kPicture);
        draw_text(ren, font, edition_title(), kTitle, false);
        draw_button(ren, font, kWindowButton, _("Fenstermode"), true, inside(kWindowButton, mx, my));
        draw_button(ren, font, kFullButton, _("Vollbild"), false, inside(kFullButton, mx, my));
        SDL_RenderPresent(ren);
        SDL_Delay(16);
    }
    if (font) TTF_CloseFont(font);
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(ren);
    close_window(win);
    return result;
}
