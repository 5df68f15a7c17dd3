// Shows the device's frames in the window: letterboxed with black, paced to 60 frames a second.
// Keeps the last frame for --screenshot.
//
// Two ways to the screen, chosen once by what the machine offers: SDL's accelerated renderer
// scales the picture on the graphics card; where that renderer draws in software (no graphics
// card, a virtual machine), its scaling costs more than drawing the frame, so the picture is
// copied into the window's own surface instead, 1:1 or enlarged by a whole factor. In the
// browser the picture goes to the page's canvas as it is, and the page scales it.
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/picture_fit.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "platform/window_internal.h"
#include "platform/window_jobs.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

PictureRect g_rect;          // where the last picture went, in the window's pixels
int g_outW = 0, g_outH = 0;  // the window's size in pixels then
std::vector<std::uint32_t> g_lastFrame(kPictureWidth* kPictureHeight, 0xFF000000u);

void copy_picture(const std::uint32_t* pixels, int width, int height, int pitch, std::uint32_t* out, int outPitch)
{
    const int w = std::min(width, kPictureWidth), h = std::min(height, kPictureHeight);
    for (int y = 0; y < h; ++y) std::copy(pixels + y * pitch, pixels + y * pitch + w, out + y * outPitch);
}

#ifdef __EMSCRIPTEN__
// The page's canvas fills the window and keeps 4:3 (tools/web/index.html): the picture covers it.
void show(const std::uint32_t* pixels, int width, int height, int pitch)
{
    SDL_Window* window = platform_sdl_window();
    if (!window) return;
    platform_web_show_picture(pixels, std::min(width, kPictureWidth), std::min(height, kPictureHeight), pitch);
    SDL_GetWindowSize(window, &g_outW, &g_outH);
    g_rect = {0, 0, g_outW, g_outH};
}

void pace() { platform_web_next_frame(); }  // the browser's turn: it paces the frames
#else
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
bool g_chosen = false;         // the way to the screen, chosen at the first picture or full screen
bool g_windowSurface = false;  // through the window's surface rather than the renderer
bool g_repaintAll = true;      // the black bars too: the window's size or mode changed, or it was uncovered
bool g_smooth = true;          // the renderer's scaling: filtered, or nearest pixel
std::chrono::steady_clock::time_point g_nextFrame{};

// Full screen without a window manager: the window itself moved over the whole display, and
// where it was before.
bool g_fullscreenByHand = false;
SDL_Rect g_windowedPlace{};

void destroy_renderer()
{
    if (g_texture) SDL_DestroyTexture(g_texture);
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_texture = nullptr;
    g_renderer = nullptr;
}

bool create_renderer(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!g_renderer) return false;
    // XRGB without blending is the cheap upload path; the picture's alpha means nothing on screen.
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kPictureWidth,
                                  kPictureHeight);
    if (g_texture) SDL_SetTextureBlendMode(g_texture, SDL_BLENDMODE_NONE);
    return g_texture != nullptr;
}

// The OpenGL renderer's own name for itself; its context is the current one right after creation.
std::string gl_renderer_name()
{
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The picture's own pixel layout, so that showing it is a copy.
bool surface_takes_picture(SDL_Window* window)
{
    const SDL_Surface* s = SDL_GetWindowSurface(window);
    return s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000u && s->format->Gmask == 0xFF00u &&
           s->format->Bmask == 0xFFu;
}

// Once, at the first picture or before the window first moves to full screen: an OpenGL
// renderer makes SDL create the window anew, at the place where it last saw it.
void choose_way_once(SDL_Window* window)
{
    if (g_chosen) return;
    g_chosen = true;
    if (!create_renderer(window)) return;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(g_renderer, &info);
    const std::string_view name = info.name ? info.name : "";
    const std::string gl = name.starts_with("opengl") ? gl_renderer_name() : "";
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!show_through_window_surface(driver ? driver : "", name, (info.flags & SDL_RENDERER_ACCELERATED) != 0, gl))
        return;
    destroy_renderer();
    g_windowSurface = surface_takes_picture(window);
    if (!g_windowSurface) create_renderer(window);  // another pixel layout: the renderer converts
}

void show_on_surface(SDL_Window* window, const std::uint32_t* pixels, int width, int height, int pitch)
{
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return;
    if (s->w != g_outW || s->h != g_outH) g_repaintAll = true;
    g_outW = s->w;
    g_outH = s->h;
    g_rect = letterbox(s->w, s->h, kPictureWidth, kPictureHeight, true);
    if (g_repaintAll) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    const int surfacePitch = s->pitch / 4;
    scale_nearest(pixels, std::min(width, kPictureWidth), std::min(height, kPictureHeight), pitch,
                  static_cast<std::uint32_t*>(s->pixels) + g_rect.y * surfacePitch + g_rect.x, g_rect.w, g_rect.h,
                  surfacePitch);
    // Only the picture changes from frame to frame; the bars stay as they are on screen.
    const SDL_Rect changed{g_rect.x, g_rect.y, g_rect.w, g_rect.h};
    if (g_repaintAll ? SDL_UpdateWindowSurface(window) : SDL_UpdateWindowSurfaceRects(window, &changed, 1)) return;
    g_repaintAll = false;
}

void show_with_renderer(const std::uint32_t* pixels, int width, int height, int pitch)
{
    void* dst = nullptr;
    int dstPitch = 0;
    if (SDL_LockTexture(g_texture, nullptr, &dst, &dstPitch) == 0) {
        copy_picture(pixels, width, height, pitch, static_cast<std::uint32_t*>(dst), dstPitch / 4);
        SDL_UnlockTexture(g_texture);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g_renderer, &w, &h);
    // Sharp: whole factors, each pixel a clean square; smooth: filling the screen, filtered.
    const bool smooth = settings().smooth;
    if (w != g_outW || h != g_outH || smooth != g_smooth)
        SDL_SetTextureScaleMode(g_texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    g_outW = w;
    g_outH = h;
    g_smooth = smooth;
    g_rect = letterbox(g_outW, g_outH, kPictureWidth, kPictureHeight, !smooth);
    const SDL_Rect place{g_rect.x, g_rect.y, g_rect.w, g_rect.h};
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderCopy(g_renderer, g_texture, nullptr, &place);
    SDL_RenderPresent(g_renderer);
}

void show(const std::uint32_t* pixels, int width, int height, int pitch)
{
    SDL_Window* window = platform_sdl_window();
    if (!window) return;
    choose_way_once(window);
    if (g_windowSurface)
        show_on_surface(window, pixels, width, height, pitch);
    else if (g_texture)
        show_with_renderer(pixels, width, height, pitch);
}

// Sixty frames a second on any monitor, so per-frame animations keep their speed.
void pace()
{
    using namespace std::chrono;
    constexpr auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / 60.0));
    const auto now = steady_clock::now();
    if (g_nextFrame.time_since_epoch().count() == 0 || now > g_nextFrame + milliseconds(100)) g_nextFrame = now;
    if (g_nextFrame > now) std::this_thread::sleep_until(g_nextFrame);
    g_nextFrame += period;
}

void set_fullscreen_by_hand(SDL_Window* window, bool fullscreen)
{
    if (fullscreen == g_fullscreenByHand) return;
    if (fullscreen) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
        SDL_GetWindowPosition(window, &g_windowedPlace.x, &g_windowedPlace.y);
        SDL_GetWindowSize(window, &g_windowedPlace.w, &g_windowedPlace.h);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
    } else {
        SDL_SetWindowSize(window, g_windowedPlace.w, g_windowedPlace.h);
        SDL_SetWindowPosition(window, g_windowedPlace.x, g_windowedPlace.y);
    }
    g_fullscreenByHand = fullscreen;
}
#endif

// Window points to the window's pixels, which differ on high-density screens.
double points_to_pixels(SDL_Window* window, bool horizontal)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const int points = horizontal ? w : h, pixels = horizontal ? g_outW : g_outH;
    return points > 0 && pixels > 0 ? static_cast<double>(pixels) / points : 1.0;
}

}  // namespace

void platform_display_startup()
{
#ifndef __EMSCRIPTEN__
    // The window's surface is X11's own shared-memory image, never one more renderer: SDL would
    // otherwise make it a texture of the same software OpenGL the surface is there to avoid.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    platform_add_event_listener([](const SDL_Event& ev) {
        if (ev.type == SDL_WINDOWEVENT &&
            (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            g_repaintAll = true;
    });
#endif
}

void platform_present_frame(const std::uint32_t* pixels, int width, int height, int pitch)
{
    platform_web_frame_drawn();
    if (pixels && window_screenshot_possible())
        copy_picture(pixels, width, height, pitch, g_lastFrame.data(), kPictureWidth);
    if (!platform_options().headless) {
        if (pixels) show(pixels, width, height, pitch);
        pace();
    }
    platform_clock_frame_presented();
    platform_count_frame();
}

void platform_display_show(const std::uint32_t* pixels, int width, int height, int pitch)
{
    if (pixels && !platform_options().headless) show(pixels, width, height, pitch);
}

void platform_display_set_fullscreen(bool fullscreen)
{
#ifdef __EMSCRIPTEN__
    platform_web_set_fullscreen(fullscreen);
#else
    SDL_Window* window = platform_sdl_window();
    if (!window) return;
    choose_way_once(window);
    g_repaintAll = true;
    // Nobody would act on SDL's request for full screen: the window kept its size, and SDL
    // believed it had the display's.
    if (g_fullscreenByHand || (fullscreen && !platform_window_manager_present(window)))
        set_fullscreen_by_hand(window, fullscreen);
    else
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#endif
}

bool platform_display_fullscreen()
{
#ifdef __EMSCRIPTEN__
    return platform_web_fullscreen();
#else
    SDL_Window* window = platform_sdl_window();
    return window && (g_fullscreenByHand || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
#endif
}

void platform_display_toggle_fullscreen()
{
#ifdef __EMSCRIPTEN__
    platform_web_set_fullscreen(!platform_web_fullscreen());
#else
    if (SDL_Window* window = platform_sdl_window())
        platform_display_set_fullscreen(!g_fullscreenByHand &&
                                        (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0);
#endif
}

bool platform_display_write_screenshot(const std::string& path)
{
    std::vector<std::uint32_t> opaque(g_lastFrame);
    for (std::uint32_t& p : opaque) p |= 0xFF000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), kPictureWidth, kPictureHeight, 32,
                                                        kPictureWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void platform_display_shutdown()
{
#ifdef __EMSCRIPTEN__
    platform_web_game_ended();  // the page's word in place of a still picture
#else
    destroy_renderer();
    g_chosen = g_windowSurface = g_fullscreenByHand = false;
#endif
}

void platform_display_window_to_picture(int wx, int wy, int& px, int& py)
{
    double x = wx, y = wy;
    SDL_Window* window = platform_sdl_window();
    if (window && g_rect.w > 0 && g_rect.h > 0) {
        x = (wx * points_to_pixels(window, true) - g_rect.x) * kPictureWidth / g_rect.w;
        y = (wy * points_to_pixels(window, false) - g_rect.y) * kPictureHeight / g_rect.h;
    }
    px = std::clamp(static_cast<int>(x), 0, kPictureWidth - 1);
    py = std::clamp(static_cast<int>(y), 0, kPictureHeight - 1);
}

void platform_display_picture_to_window(int px, int py, int& wx, int& wy)
{
    wx = px;
    wy = py;
    SDL_Window* window = platform_sdl_window();
    if (!window || g_rect.w <= 0 || g_rect.h <= 0) return;
    wx = static_cast<int>((g_rect.x + static_cast<double>(px) * g_rect.w / kPictureWidth) /
                          points_to_pixels(window, true));
    wy = static_cast<int>((g_rect.y + static_cast<double>(py) * g_rect.h / kPictureHeight) /
                          points_to_pixels(window, false));
}
