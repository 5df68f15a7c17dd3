// The command line of the game binary and the input script that drives a run.
#pragma once

#include "platform/runtime.h"

#include <iosfwd>
#include <string>
#include <vector>

struct ScriptEvent {
    // Pad*: the script's own game controller; scancode holds the button or the axis. Click,
    // Press, Release: a mouse button (SDL's number, left or right) in scancode, at (x, y).
    enum class Kind { KeyDown, KeyUp, Click, Move, PadDown, PadUp, PadAxis, Press, Release };
    long long frame = 0;
    Kind kind = Kind::KeyDown;
    int scancode = 0;  // SDL scancode, for key events
    int x = 0;         // click: picture position; move: relative motion; pad axis: its value
    int y = 0;
};

struct InputScript {
    bool seedGiven = false;
    unsigned seed = 0;
    std::vector<ScriptEvent> events;
};

// Parses a script; on a bad line returns false with "NAME:LINE: what is wrong" in error.
bool parse_input_script(std::istream& in, const std::string& name, InputScript& script, std::string& error);

// The script line for one event ("120 down enter"), as --record writes it.
std::string format_script_event(const ScriptEvent& event);

// Scancode for a key name of the script ("enter", "f6", "a"), or 0 when unknown; and back.
int script_key_scancode(const std::string& name);
std::string script_key_name(int scancode);

// Parses the command line into options. Returns -1 to go on, or the exit status to end with
// (0 after --help/--version, 2 for a bad option), having printed what to print.
int parse_command_line(int argc, char** argv, RunOptions& options);

// A bad option: prints what is wrong and the usage to standard error; returns the exit status 2.
int platform_refuse_option(const std::string& what);

// Start-up before the game's entry, once the command line is read: data directory, clock,
// SDL, the input script. Returns -1 to go on, else the exit status.
int platform_startup();

// After the game's entry returned: screenshot, recording, shut down. Returns the exit status.
int platform_shutdown(int gameResult);
