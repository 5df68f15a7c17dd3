#ifdef __EMSCRIPTEN__
#include "platform/web.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

// The formatter would break the JavaScript inside EM_JS.
// clang-format off

// The page mounts the browser's storage over the player's folders before the game starts
// (tools/web/page.js). One copy at a time: a write during a copy is copied once that one is done.
EM_JS(void, web_persist, (), {
    if (Module.tromselSync) {
        Module.tromselSync.again = true;
        return;
    }
    Module.tromselSync = {again: false};
    const copy = () => FS.syncfs(false, (err) => {
        if (err) console.warn("tromsel: the saved files could not be kept in the browser", err);
        if (Module.tromselSync.again) {
            Module.tromselSync.again = false;
            copy();
        } else {
            Module.tromselSync = null;
        }
    });
    copy();
});

// The canvas's own 2D drawing, which the browser scales: SDL's renderer would draw through
// WebGL, which costs more than the game's frame where the browser has it in software. The canvas
// keeps the picture's size (SDL sets it to the page's on a resize); the ImageData lies over the
// picture's copy in the game's memory, made anew only when that memory has grown.
EM_JS(void, web_put_picture, (const void* rgba, int width, int height), {
    const canvas = Module.canvas;
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    let shown = Module.tromselShown;
    if (!shown || shown.image.data.buffer !== HEAPU8.buffer || shown.at !== rgba || shown.image.width !== width ||
        shown.image.height !== height) {
        const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        shown = Module.tromselShown = {at: rgba, image: new ImageData(pixels, width, height),
                                       context: canvas.getContext("2d", {alpha: false})};
    }
    shown.context.putImageData(shown.image, 0, 0);
});

EM_JS(void, web_game_ended, (), { Module.tromselEnded(); });

EM_ASYNC_JS(void, web_animation_frame, (), { await new Promise((resolve) => requestAnimationFrame(resolve)); });

// Where a frame's time goes, for measuring (tools/web/check): the game's own work (its logic and
// the device's drawing) and the presentation (the picture handed to the canvas), means of the
// last sixty frames in milliseconds, and the frames a second they came at, in Module.tromselFrameMs.
EM_JS(void, web_publish_frame_ms, (double game, double present, double fps), {
    Module.tromselFrameMs = {game, present, fps};
});
// clang-format on

namespace {
std::vector<std::uint32_t> g_rgba;  // the picture in the canvas's byte order: red, green, blue, alpha
double g_nextFrame = 0;
double g_frameStart = 0, g_drawn = 0, g_gameSum = 0, g_presentSum = 0, g_measureStart = 0;
int g_measuredFrames = 0;
}  // namespace

void platform_web_show_picture(const std::uint32_t* pixels, int width, int height, int pitch)
{
    g_rgba.resize(static_cast<std::size_t>(width) * height);
    std::uint32_t* out = g_rgba.data();
    for (int y = 0; y < height; ++y) {
        out = std::transform(pixels + y * pitch, pixels + y * pitch + width, out, [](std::uint32_t p) {
            return 0xFF000000u | (p & 0xFF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        });
    }
    web_put_picture(g_rgba.data(), width, height);
}

void platform_web_game_ended() { web_game_ended(); }

void platform_web_frame_drawn() { g_drawn = emscripten_get_now(); }

void platform_web_next_frame()
{
    if (g_frameStart > 0 && g_drawn >= g_frameStart) {
        g_gameSum += g_drawn - g_frameStart;
        g_presentSum += emscripten_get_now() - g_drawn;
        if (g_measuredFrames == 0) g_measureStart = g_frameStart;
        if (++g_measuredFrames == 60) {
            const double fps = 1000.0 * g_measuredFrames / (emscripten_get_now() - g_measureStart);
            web_publish_frame_ms(g_gameSum / g_measuredFrames, g_presentSum / g_measuredFrames, fps);
            g_gameSum = g_presentSum = 0;
            g_measuredFrames = 0;
        }
    }
    // Sixty frames a second on any display, so per-frame animations keep their speed: a faster
    // display's frames are skipped until the next sixtieth is (nearly) due.
    constexpr double period = 1000.0 / 60.0, slack = 4.0;
    if (g_nextFrame == 0 || emscripten_get_now() > g_nextFrame + 100) g_nextFrame = emscripten_get_now();
    do web_animation_frame();
    while (emscripten_get_now() < g_nextFrame - slack);
    g_nextFrame += period;
    g_frameStart = emscripten_get_now();
}

// clang-format off
// The page's own way (tools/web/page.js): SDL's would restyle the canvas out of its frame.
EM_JS(void, web_set_fullscreen, (int fullscreen), { Module.setFullscreen(fullscreen); });
EM_JS(int, web_fullscreen, (), { return document.fullscreenElement ? 1 : 0; });
// clang-format on

void platform_web_set_fullscreen(bool fullscreen) { web_set_fullscreen(fullscreen); }

bool platform_web_fullscreen() { return web_fullscreen() != 0; }

void platform_web_sleep(unsigned milliseconds) { emscripten_sleep(milliseconds); }

void platform_web_files_written() { web_persist(); }
#endif
