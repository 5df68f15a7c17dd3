// The browser build (WebAssembly): the game's own loop gives the browser its turn once a frame,
// and what the game writes into the player's folders outlives a reload of the page.
#pragma once

#ifdef __EMSCRIPTEN__
// Waits for the browser's next animation frame, at most sixty frames a second.
void platform_web_next_frame();
// Hands the browser its turn for the given time.
void platform_web_sleep(unsigned milliseconds);
// Copies the player's folders into the browser's storage.
void platform_web_files_written();
// The game has drawn its frame; its presentation follows (for the frame-time figures).
void platform_web_frame_drawn();
#else
inline void platform_web_files_written() {}
inline void platform_web_frame_drawn() {}
#endif
