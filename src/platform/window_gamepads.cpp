// Controllers: every real one in a played run; in a scripted run only the script's own.
#include "platform/gamepad.h"
#include "platform/runtime.h"
#include "platform/window_jobs.h"

#include <cstdio>

bool window_start_gamepads()
{
    const bool scriptPad = window_scripted() && window_script_uses_pad();
    if (platform_options().headless && !scriptPad) return true;
    if (!gamepad_startup(window_scripted())) return !scriptPad;
    if (scriptPad && !gamepad_attach_virtual()) {
        std::fprintf(stderr, "tromsel: cannot attach the script's game controller: %s\n", SDL_GetError());
        return false;
    }
    return true;
}
