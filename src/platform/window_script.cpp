// Script playback: the input script's events replace the keyboard and mouse, each played at
// its frame as the event SDL would have sent.
#include "platform/gamepad.h"
#include "platform/window_internal.h"
#include "platform/window_jobs.h"

#include <algorithm>

namespace {

// Set once a script is handed over and not cleared again here: a script with no events still
// counts as scripted.
bool g_scripted = false;
InputScript g_script;
// Index of the first event not yet played; it only grows until a new script resets it.
std::size_t g_nextScriptEvent = 0;

// Needs the cursor already moved: from before = (10, 10) to a cursor at (14, 9) the event carries
// xrel 4, yrel -1.
SDL_Event motion_event(POINT before)
{
    const POINT cursor = window_cursor();
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = cursor.x;
    ev.motion.y = cursor.y;
    ev.motion.xrel = cursor.x - before.x;
    ev.motion.yrel = cursor.y - before.y;
    return ev;
}

// The click lands wherever the cursor stands now, so the caller places the cursor first.
SDL_Event button_event(bool down, int button)
{
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.button = static_cast<Uint8>(button);
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = window_cursor().x;
    ev.button.y = window_cursor().y;
    return ev;
}

// The fields change meaning with the kind: scancode holds a key, a mouse button, or a pad button
// or axis; x and y are a distance for Move but a position for the clicks.
void play_script_event(const ScriptEvent& e)
{
    // A scripted run records its script as played, controller and all: that replays the run.
    window_record_script_event(e);
    switch (e.kind) {
        case ScriptEvent::Kind::KeyDown:
        case ScriptEvent::Kind::KeyUp:
            window_dispatch(window_key_event(e.kind == ScriptEvent::Kind::KeyDown, e.scancode), false);
            break;
        case ScriptEvent::Kind::Move: {
            const POINT before = window_cursor();
            window_set_cursor({before.x + e.x, before.y + e.y});
            window_dispatch(motion_event(before), false);
            break;
        }
        case ScriptEvent::Kind::Click:
        case ScriptEvent::Kind::Press:
        case ScriptEvent::Kind::Release: {
            const POINT before = window_cursor();
            window_set_cursor({e.x, e.y});
            const POINT cursor = window_cursor();
            // Like a real mouse, the pointer arrives before the button acts; on an unchanged spot
            // there is no motion to report.
            if (cursor.x != before.x || cursor.y != before.y) window_dispatch(motion_event(before), false);
            // Click passes both tests, so its down and up go out in the same frame; Press and
            // Release send one half each.
            if (e.kind != ScriptEvent::Kind::Release) window_dispatch(button_event(true, e.scancode), false);
            if (e.kind != ScriptEvent::Kind::Press) window_dispatch(button_event(false, e.scancode), false);
            break;
        }
        case ScriptEvent::Kind::PadDown:
        case ScriptEvent::Kind::PadUp: gamepad_virtual_button(e.scancode, e.kind == ScriptEvent::Kind::PadDown); break;
        case ScriptEvent::Kind::PadAxis: gamepad_virtual_axis(e.scancode, e.x); break;
    }
}

}  // namespace

void platform_window_set_script(InputScript script)
{
    g_script = std::move(script);
    // Without the reset, the old index would skip the first events of the new script.
    g_nextScriptEvent = 0;
    g_scripted = true;
}

bool window_scripted() { return g_scripted; }

// Looks through the whole script, played events included, so the answer does not change during
// playback.
bool window_script_uses_pad()
{
    return std::any_of(g_script.events.begin(), g_script.events.end(), [](const ScriptEvent& e) {
        return e.kind == ScriptEvent::Kind::PadDown || e.kind == ScriptEvent::Kind::PadUp ||
               e.kind == ScriptEvent::Kind::PadAxis;
    });
}

bool window_script_presses(int scancode)
{
    return std::any_of(g_script.events.begin(), g_script.events.end(), [scancode](const ScriptEvent& e) {
        return e.kind == ScriptEvent::Kind::KeyDown && e.scancode == scancode;
    });
}

void window_play_script(long long frame)
{
    // Events must be sorted by frame, as the first later one ends the loop. Skipped frames are
    // caught up: with events at 3, 5, 5 and 9, a first call with frame 5 plays three.
    while (g_nextScriptEvent < g_script.events.size() && g_script.events[g_nextScriptEvent].frame <= frame)
        play_script_event(g_script.events[g_nextScriptEvent++]);
}

SDL_Event window_key_event(bool down, int scancode)
{
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    // The symbol follows SDL's current key map; window_volume_key falls back on the scancode when
    // it is SDLK_UNKNOWN.
    ev.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    return ev;
}
