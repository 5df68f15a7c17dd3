// The volume keys: - and + change the volume of everything together, M mutes; the setting
// outlives the run. The music and the effects apart are the options screen's.
#include "platform/settings.h"
#include "platform/window_jobs.h"

#include <algorithm>
#include <cstdio>

// By the key's symbol, so that '+' works on every layout; scripted keys of a headless run have
// no layout and name the US key.
void window_volume_key(const SDL_Keysym& keysym, bool repeat)
{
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
    settings_apply();
    if (s.muted)
        std::fprintf(stderr, "tromsel: sound muted (M again to hear it)\n");
    else
        std::fprintf(stderr, "tromsel: volume %d%%\n", s.volume);
    settings_save();
}
