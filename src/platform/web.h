// The browser build (WebAssembly): the game's own loop gives the browser its turn once a frame,
// and what the game writes into the player's folders outlives a reload of the page.
#pragma once

#ifdef __EMSCRIPTEN__
#include <cstdint>

// Shows a picture of 0xAARRGGBB pixels (pitch in pixels) on the page's canvas, at its own size:
// the page scales the canvas (tools/web/index.html).
void platform_web_show_picture(const std::uint32_t* pixels, int width, int height, int pitch);
// The game has ended: the page says so and offers to start it again.
void platform_web_game_ended();
// Waits for the browser's next animation frame, at most sixty frames a second.
void platform_web_next_frame();
// Hands the browser its turn for the given time.
void platform_web_sleep(unsigned milliseconds);
// Copies the player's folders into the browser's storage.
void platform_web_files_written();
// Full screen is the page's picture frame on the whole screen, through the browser, which
// allows it only shortly after a click or key (not Esc): otherwise the request is refused.
void platform_web_set_fullscreen(bool fullscreen);
bool platform_web_fullscreen();
// The game has drawn its frame; its presentation follows (for the frame-time figures).
void platform_web_frame_drawn();
#else
inline void platform_web_files_written() {}
inline void platform_web_frame_drawn() {}
#endif
