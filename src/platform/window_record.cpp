// --record: the input of a played run as an input script; of a scripted run, the script's
// events as they were played, so that the recording replays the same run.
#include "platform/runtime.h"
#include "platform/window_internal.h"
#include "platform/window_jobs.h"

#include <fstream>
#include <string>

namespace {

std::ofstream g_record;
bool g_recordHeaderWritten = false;
// Mouse motion is summed per frame into one move line.
long long g_recordMoveFrame = -1;
int g_recordMoveX = 0, g_recordMoveY = 0;

void write_record_line(const std::string& line)
{
    if (!g_record.is_open()) return;
    if (!g_recordHeaderWritten) {
        g_record << "# recorded by tromsel\nseed " << platform_random_seed(0) << "\n";
        g_recordHeaderWritten = true;
    }
    g_record << line << "\n";
    g_record.flush();
}

void flush_record_move()
{
    if (g_recordMoveFrame < 0) return;
    ScriptEvent e;
    e.frame = g_recordMoveFrame;
    e.kind = ScriptEvent::Kind::Move;
    e.x = g_recordMoveX;
    e.y = g_recordMoveY;
    g_recordMoveFrame = -1;
    g_recordMoveX = g_recordMoveY = 0;
    write_record_line(format_script_event(e));
}

}  // namespace

bool platform_window_start_recording(const std::string& path)
{
    g_record.open(path, std::ios::out | std::ios::trunc);
    return g_record.is_open();
}

void window_record(const SDL_Event& ev)
{
    if (!g_record.is_open()) return;
    const long long frame = platform_frame_number();
    ScriptEvent e;
    e.frame = frame;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat || script_key_name(ev.key.keysym.scancode).empty()) return;
            e.kind = ev.type == SDL_KEYDOWN ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
            e.scancode = ev.key.keysym.scancode;
            break;
        case SDL_MOUSEMOTION:
            if (g_recordMoveFrame != frame) flush_record_move();
            g_recordMoveFrame = frame;
            g_recordMoveX += ev.motion.xrel;
            g_recordMoveY += ev.motion.yrel;
            return;
        // Each press and release as it came: a drag replays as one (the editor paints by drags).
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT) return;
            e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Release;
            e.scancode = ev.button.button;
            e.x = window_cursor().x;
            e.y = window_cursor().y;
            break;
        // A controller replays as the script's own: its buttons, and the stick that walks.
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.kind = ev.type == SDL_CONTROLLERBUTTONDOWN ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
            e.scancode = ev.cbutton.button;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
            e.kind = ScriptEvent::Kind::PadAxis;
            e.scancode = ev.caxis.axis;
            e.x = ev.caxis.value;
            break;
        default: return;
    }
    flush_record_move();
    write_record_line(format_script_event(e));
}

void window_record_script_event(const ScriptEvent& e)
{
    if (!g_record.is_open()) return;
    ScriptEvent played = e;
    played.frame = platform_frame_number();
    write_record_line(format_script_event(played));
}

void window_record_finish()
{
    flush_record_move();
    if (!g_record.is_open()) return;
    if (!g_recordHeaderWritten) write_record_line("# no input");
    g_record.close();
}
