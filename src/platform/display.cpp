// Shows the device's frames in the window: scaled with preserved aspect ratio, letterboxed,
// paced to 60 frames a second. Keeps the last frame for --screenshot.
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/web.h"
#include "platform/window_internal.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
std::vector<std::uint32_t> g_lastFrame(kPictureWidth * kPictureHeight, 0xFF000000u);
std::chrono::steady_clock::time_point g_nextFrame{};

bool ensure_renderer() {
    SDL_Window* window = platform_sdl_window();
    if (!window) return false;
    if (g_renderer) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!g_renderer) return false;
    SDL_RenderSetLogicalSize(g_renderer, kPictureWidth, kPictureHeight);
    // XRGB without blending is the cheap upload path; the picture's alpha means nothing on screen.
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kPictureWidth,
                                  kPictureHeight);
    if (g_texture) SDL_SetTextureBlendMode(g_texture, SDL_BLENDMODE_NONE);
    return g_texture != nullptr;
}

void copy_picture(const std::uint32_t* pixels, int width, int height, int pitch, std::uint32_t* out) {
    const int w = std::min(width, kPictureWidth), h = std::min(height, kPictureHeight);
    for (int y = 0; y < h; ++y) std::copy(pixels + y * pitch, pixels + y * pitch + w, out + y * kPictureWidth);
}

void show(const std::uint32_t* pixels, int width, int height, int pitch) {
    if (!ensure_renderer()) return;
    void* dst = nullptr;
    int dstPitch = 0;
    if (SDL_LockTexture(g_texture, nullptr, &dst, &dstPitch) == 0) {
        std::vector<std::uint32_t> tmp;
        if (dstPitch == kPictureWidth * 4) {
            copy_picture(pixels, width, height, pitch, static_cast<std::uint32_t*>(dst));
        } else {
            tmp.assign(kPictureWidth * kPictureHeight, 0);
            copy_picture(pixels, width, height, pitch, tmp.data());
            for (int y = 0; y < kPictureHeight; ++y)
                std::copy(tmp.begin() + y * kPictureWidth, tmp.begin() + (y + 1) * kPictureWidth,
                          reinterpret_cast<std::uint32_t*>(static_cast<char*>(dst) + y * dstPitch));
        }
        SDL_UnlockTexture(g_texture);
    }
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
    SDL_RenderPresent(g_renderer);
}

// Sixty frames a second on any monitor, so per-frame animations keep their speed.
void pace() {
#ifdef __EMSCRIPTEN__
    platform_web_next_frame();  // the browser's turn: it paces the frames
    return;
#endif
    using namespace std::chrono;
    constexpr auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / 60.0));
    const auto now = steady_clock::now();
    if (g_nextFrame.time_since_epoch().count() == 0 || now > g_nextFrame + milliseconds(100)) g_nextFrame = now;
    if (g_nextFrame > now) std::this_thread::sleep_until(g_nextFrame);
    g_nextFrame += period;
}

}  // namespace

void platform_present_frame(const std::uint32_t* pixels, int width, int height, int pitch) {
    platform_web_frame_drawn();
    if (pixels) {
        copy_picture(pixels, width, height, pitch, g_lastFrame.data());
    }
    if (!platform_options().headless) {
        if (pixels) show(pixels, width, height, pitch);
        pace();
    }
    platform_clock_frame_presented();
    platform_count_frame();
}

void platform_display_show(const std::uint32_t* pixels, int width, int height, int pitch) {
    if (pixels && !platform_options().headless) show(pixels, width, height, pitch);
}

void platform_display_set_fullscreen(bool fullscreen) {
#ifdef __EMSCRIPTEN__
    platform_web_set_fullscreen(fullscreen);
#else
    if (SDL_Window* window = platform_sdl_window())
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#endif
}

void platform_display_toggle_fullscreen() {
#ifdef __EMSCRIPTEN__
    platform_web_set_fullscreen(!platform_web_fullscreen());
#else
    if (SDL_Window* window = platform_sdl_window())
        platform_display_set_fullscreen((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0);
#endif
}

bool platform_display_write_screenshot(const std::string& path) {
    std::vector<std::uint32_t> opaque(g_lastFrame);
    for (std::uint32_t& p : opaque) p |= 0xFF000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), kPictureWidth, kPictureHeight, 32,
                                                        kPictureWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void platform_display_shutdown() {
    if (g_texture) SDL_DestroyTexture(g_texture);
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_texture = nullptr;
    g_renderer = nullptr;
}

void platform_display_window_to_picture(int wx, int wy, int& px, int& py) {
    float lx = static_cast<float>(wx), ly = static_cast<float>(wy);
    if (g_renderer) SDL_RenderWindowToLogical(g_renderer, wx, wy, &lx, &ly);
    px = std::clamp(static_cast<int>(lx), 0, kPictureWidth - 1);
    py = std::clamp(static_cast<int>(ly), 0, kPictureHeight - 1);
}

void platform_display_picture_to_window(int px, int py, int& wx, int& wy) {
    wx = px;
    wy = py;
    if (g_renderer) SDL_RenderLogicalToWindow(g_renderer, static_cast<float>(px), static_cast<float>(py), &wx, &wy);
}
