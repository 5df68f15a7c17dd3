// GDI text and rectangles on a GdiContext (the window's or the back buffer's pixels).
// Text is DejaVu Sans through SDL2_ttf, standing in for the device context's default font.
#include "platform/gdi.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/runtime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFontPixels = 13;  // about the height of the classic system font's cell
// A stored colour cannot equal this value: SetBkColor and SetTextColor keep just the low 24 bits,
// so a caller can tell this failure result from a previous colour.
constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;
constexpr UINT kGdiError = 0xFFFFFFFFu;

// Opened on first use; a font that failed is not tried again until the data folder changes.
class Font {
public:
    Font() = default;
    ~Font()
    {
        if (font_) TTF_CloseFont(font_);
        if (started_) TTF_Quit();
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    TTF_Font* get()
    {
        if (font_ || triedIn_ == platform_data_dir()) return font_;
        if (!started_) started_ = TTF_Init() == 0;
        if (!started_) return nullptr;
        triedIn_ = platform_data_dir();
        font_ = platform_open_font(kFontPixels, file_);
        return font_;
    }

private:
    TTF_Font* font_ = nullptr;
    std::vector<std::uint8_t> file_;
    std::string triedIn_;
    bool started_ = false;
};

TTF_Font* screen_font()
{
    // The static is built at the first call, so a run that draws no text does not start SDL_ttf.
    static Font font;
    return font.get();
}

SDL_Color sdl_color(COLORREF c)
{
    // A COLORREF holds red in its low byte and blue in its third, so 0x0000FF is pure red and
    // gives {255, 0, 0, 255}.
    return SDL_Color{static_cast<Uint8>(c & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
                     static_cast<Uint8>((c >> 16) & 0xFF), 255};
}

}  // namespace

TTF_Font* platform_open_font(int pixels, std::vector<std::uint8_t>& fontFile)
{
    // A font file is a few megabytes at most.
    constexpr std::size_t kFontBytes = 32u << 20;
    constexpr const char* kFont = "fonts/DejaVuSans.ttf";
    const std::string path = platform_resolve_path(kFont);
    std::string why = "not found";
    if (path.empty() || !platform_read_file(path, kFontBytes, fontFile, why)) {
        platform_report_bad_file("font", kFont, why);
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(fontFile.data(), static_cast<int>(fontFile.size())), 1, pixels);
    if (!font) platform_report_bad_file("font", kFont, "damaged (" + platform_quote(TTF_GetError()) + ")");
    return font;
}

// Left-top alignment, the game's only one: (x, y) is the top-left corner of the text's cell.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length)
{
    if (!hdc || !hdc->pixels || !text || length < 0) return FALSE;
    if (length == 0) return TRUE;
    TTF_Font* font = screen_font();
    if (!font) return FALSE;
    // UTF-8, as the game's texts are in this build and the catalogues deliver them.
    const std::string utf8(text, static_cast<std::size_t>(length));
    const bool opaque = hdc->bkMode == OPAQUE;
    SDL_Surface* rendered = opaque ? TTF_RenderUTF8_Shaded(font, utf8.c_str(), sdl_color(hdc->textColor),
                                                           sdl_color(hdc->bkColor))
                                   : TTF_RenderUTF8_Blended(font, utf8.c_str(), sdl_color(hdc->textColor));
    if (!rendered) return FALSE;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!pixels) return FALSE;
    const int x0 = std::max(x, 0), x1 = std::min(x + pixels->w, hdc->width);
    const int y0 = std::max(y, 0), y1 = std::min(y + pixels->h, hdc->height);
    for (int py = y0; py < y1; ++py) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                                 std::size_t(py - y) * pixels->pitch);
        std::uint32_t* dst = hdc->pixels + std::size_t(py) * hdc->pitch;
        for (int px = x0; px < x1; ++px) {
            const std::uint32_t s = src[px - x];
            if (opaque) {
                dst[px] = s | 0xFF000000u;
                continue;
            }
            const std::uint32_t a = s >> 24;
            std::uint32_t out = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t sc = (s >> shift) & 0xFF, dc = (dst[px] >> shift) & 0xFF;
                out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
            }
            dst[px] = out;
        }
    }
    SDL_FreeSurface(pixels);
    return TRUE;
}

// The default pen and brush: a black one-pixel outline around a white fill, right and bottom
// edges excluded as GDI does.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    if (!hdc || !hdc->pixels) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    for (int y = std::max(top, 0); y < std::min(bottom, hdc->height); ++y) {
        std::uint32_t* row = hdc->pixels + std::size_t(y) * hdc->pitch;
        for (int x = std::max(left, 0); x < std::min(right, hdc->width); ++x) {
            // The edge test uses the unclipped corners, so a rectangle reaching past the target
            // shows no outline along the target's border. Corners 0 and 10 paint 0 to 9, with the
            // outline on 0 and 9.
            const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
            row[x] = edge ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    return TRUE;
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    if (!hdc) return kInvalidColor;
    return std::exchange(hdc->bkColor, color & 0xFFFFFFu);
}

int SetBkMode(HDC hdc, int mode)
{
    // An unknown mode is refused and leaves the context unchanged, since TextOutA treats whatever
    // is not OPAQUE as transparent.
    if (!hdc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    return std::exchange(hdc->bkMode, mode);
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    if (!hdc) return kInvalidColor;
    return std::exchange(hdc->textColor, color & 0xFFFFFFu);
}

UINT SetTextAlign(HDC hdc, UINT align)
{
    if (!hdc) return kGdiError;
    return std::exchange(hdc->textAlign, align);
}

int lstrlenA(LPCSTR text) { return text ? static_cast<int>(std::strlen(text)) : 0; }
