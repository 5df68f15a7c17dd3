/*
 * Turns the command line and an optional input script into the settings of a run, then brings the
 * platform up and takes it down again. parse_command_line() fills a RunOptions, and
 * platform_startup() works from the one platform_options() returns, so the options have to be in
 * there before it is called. Both answer -1 for "go on" and otherwise the status the process ends
 * with. Script lines pass through one pair of opposites: parse_input_script() reads text into
 * events and format_script_event() writes an event as text, with the key names shared between
 * them. platform_shutdown() comes last and turns the game's result into the exit status.
 */
#include "platform/harness.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/fmod_hooks.h"
#include "platform/gamepad.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "platform/window_internal.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

#ifndef TROMSEL_VERSION
// Used when the build defines no version of its own; --version then prints "tromsel 0".
#define TROMSEL_VERSION "0"
#endif

namespace {

// A recording of hours of play is a few megabytes.
constexpr std::size_t kScriptBytes = 32u << 20;

// One script word and the key it stands for. The table of these is searched in both directions, by
// name when a script is read and by scancode when an event is written.
struct KeyName {
    const char* name;
    SDL_Scancode scancode;
};

// Each name and each scancode stands here once, so a key written by script_key_name() is read back
// as the same key. Keep it so when adding one, since both searches stop at the first match.
// Letters and digits are computed instead of listed. Scancodes are positions on the keyboard, not
// characters: "plus" is the key that carries = on a US layout.
constexpr KeyName kKeyNames[] = {
    {"left", SDL_SCANCODE_LEFT},
    {"right", SDL_SCANCODE_RIGHT},
    {"up", SDL_SCANCODE_UP},
    {"down", SDL_SCANCODE_DOWN},
    {"enter", SDL_SCANCODE_RETURN},
    {"ctrl", SDL_SCANCODE_LCTRL},
    {"rctrl", SDL_SCANCODE_RCTRL},
    {"space", SDL_SCANCODE_SPACE},
    {"esc", SDL_SCANCODE_ESCAPE},
    {"minus", SDL_SCANCODE_MINUS},
    {"plus", SDL_SCANCODE_EQUALS},
    {"f1", SDL_SCANCODE_F1},
    {"f2", SDL_SCANCODE_F2},
    {"f3", SDL_SCANCODE_F3},
    {"f4", SDL_SCANCODE_F4},
    {"f5", SDL_SCANCODE_F5},
    {"f6", SDL_SCANCODE_F6},
    {"f7", SDL_SCANCODE_F7},
    {"f8", SDL_SCANCODE_F8},
    {"f9", SDL_SCANCODE_F9},
    {"f10", SDL_SCANCODE_F10},
    {"f11", SDL_SCANCODE_F11},
    {"f12", SDL_SCANCODE_F12},
    {"shift", SDL_SCANCODE_LSHIFT},
    {"rshift", SDL_SCANCODE_RSHIFT},
    {"alt", SDL_SCANCODE_LALT},
    {"altgr", SDL_SCANCODE_RALT},
    {"tab", SDL_SCANCODE_TAB},
    {"backspace", SDL_SCANCODE_BACKSPACE},
    {"insert", SDL_SCANCODE_INSERT},
    {"delete", SDL_SCANCODE_DELETE},
    {"home", SDL_SCANCODE_HOME},
    {"end", SDL_SCANCODE_END},
    {"pageup", SDL_SCANCODE_PAGEUP},
    {"pagedown", SDL_SCANCODE_PAGEDOWN},
    {"comma", SDL_SCANCODE_COMMA},
    {"period", SDL_SCANCODE_PERIOD},
};

// Also the source of the manual page (help2man): "Heading:" lines with indented lines under
// them become its sub-sections, "Files:" its FILES section.
const char* const kUsage =
    "Usage: tromsel [options]\n"
    "Tromsel mit der Schimmerkeule: a jump-and-run and puzzle game through 40 levels.\n"
    "Without options the game begins with its start dialog: window or full screen.\n"
    "\n"
    "  --window             start in a window, without the start dialog\n"
    "  --fullscreen         start full screen, without the start dialog\n"
    "  --headless           no window and no sound output; virtual clock, no frame\n"
    "                       pacing\n"
    "  --seed N             seed the random numbers with N instead of the time\n"
    "  --frames N           quit after N frames\n"
    "  --input FILE         play the input events of a script (replaces keyboard and\n"
    "                       mouse)\n"
    "  --record FILE        write the input of this run as such a script\n"
    "  --screenshot FILE    write the last frame as a PNG picture when the run ends\n"
    "  --sound-trace FILE   write every sound played and stopped, with its frame\n"
    "                       number\n"
    "  --level-trace FILE   write the number of every level as its play begins, with\n"
    "                       its frame\n"
    "  --data DIR           the game's data directory (pictures, sounds, music)\n"
    "  --level N            start a new game in level N (1 ... 34 or 40 ... 45);\n"
    "                       the run ends when the level is left\n"
    "  --level-file FILE    play a level file (the format is in README) with a new\n"
    "                       game's state; the run ends as with --level\n"
    "  --continue           with --level or --level-file: start from the saved\n"
    "                       progress (score, big key and lock, hero light, full\n"
    "                       energy) as the menu's continue does\n"
    "  --editor FILE        edit the level file FILE (a new level when there is none);\n"
    "                       the run ends when the editor is left\n"
    "  --language de|en     the game's language: German or English (over\n"
    "                       settings.ini and the environment)\n"
    "  --settings FILE      read and write the settings in FILE instead of\n"
    "                       settings.ini in the config folder\n"
    "  --help               this text\n"
    "  --version            the game's version\n"
    "\n"
    "Keys (the options screen binds others to the actions):\n"
    "  Left, Right          walk\n"
    "  Up, Down             jump, duck\n"
    "  Ctrl                 the wand: make or remove a stone in front of Tromsel\n"
    "  Enter                shoot a fireball; choose a level on the world map\n"
    "  P                    pause and resume\n"
    "  Esc                  quit; on the options screen and the own levels, back\n"
    "  O                    the options screen, from the title menu and the pause\n"
    "  E                    the player's own levels, from the title menu\n"
    "  mouse                the title menu; Left, Right and Enter there too\n"
    "  Enter, Space, click  go on from the intro, the pictures and the ending\n"
    "  F11, Alt+Enter       window or full screen\n"
    "  F12                  a screenshot into $XDG_DATA_HOME/tromsel/\n"
    "  minus, plus          volume of everything down, up\n"
    "  M                    mute and unmute\n"
    "\n"
    "Game controller:\n"
    "  d-pad, left stick    walk; in the menus, move the cursor\n"
    "  A                    jump\n"
    "  X                    the wand\n"
    "  B                    as Enter\n"
    "  Start                pause\n"
    "  A, B, Start          choose in the menus, go on from the pictures\n"
    "\n"
    "Exit status:\n"
    "  0                    a normal end; a --level or --level-file run: the level\n"
    "                       was won\n"
    "  1                    the game cannot start (no display without --headless, no\n"
    "                       data directory); --continue without saved progress, or\n"
    "                       with damaged progress; a --level N whose level file is\n"
    "                       missing or damaged\n"
    "  2                    a bad option, input script or level file\n"
    "  3, 4, 5              a --level or --level-file run: the level was lost,\n"
    "                       --frames ran out first, the game was quit\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/tromsel/settings.ini\n"
    "                       the volumes, the keys, the scaling and the language\n"
    "                       (~/.config/tromsel/settings.ini)\n"
    "  $XDG_CONFIG_HOME/tromsel/gamecontrollerdb.txt\n"
    "                       more game controller mappings, when present\n"
    "  $XDG_DATA_HOME/tromsel/\n"
    "                       screenshots, and the saved game of an installed game\n"
    "                       (~/.local/share/tromsel/)\n";

// Accepts a whole decimal number from min to max, both included, and leaves value untouched when
// it refuses. strtoll allows a sign in front, so "-5" and "+5" are numbers here if the range
// permits them.
bool parse_number(const std::string& text, long long min, long long max, long long& value)
{
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // make a good number fail.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // end points at the first character not used. For "12x" that is the x, and for "-" it is the
    // start of the text, so both are refused.
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    value = v;
    return true;
}

// The folder of the running program, found through the link the kernel keeps in /proc. It is empty
// when the link cannot be read, and the search in find_data_dir() then becomes relative to the
// working directory.
std::string executable_dir()
{
#ifdef __EMSCRIPTEN__
    return "/usr/bin";  // the page's game is an installed one: its data is preloaded into /usr/share/tromsel
#else
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
#endif
}

// installed is true just for the shared locations of an installation, not for --data or a data
// folder beside the executable. platform_startup() hands it on to platform_set_data_dir().
struct DataDir {
    std::string path;  // empty when there is none
    bool installed = false;
};

// --data, else next to the executable (a build), else where an installation puts it: share/tromsel
// beside bin/, or Debian's share/games/tromsel beside games/.
DataDir find_data_dir(const std::string& given)
{
    // With an error_code the filesystem calls do not throw on a failed look-up; a folder that
    // cannot be examined counts as not there.
    std::error_code ec;
    // A folder named by the player is final: if it does not exist the path comes back empty and no
    // other place is tried, so a mistyped --data does not silently start the game with other data.
    // The path is made absolute, so it no longer depends on the working directory.
    if (!given.empty()) return {fs::is_directory(given, ec) ? fs::absolute(given, ec).string() : std::string()};
    const fs::path exe = executable_dir();
    if (fs::is_directory(exe / "data", ec)) return {fs::weakly_canonical(exe / "data", ec).string()};
    // From /usr/bin the first candidate is /usr/bin/../share/tromsel, which becomes
    // /usr/share/tromsel. From /usr/games the second one becomes /usr/share/games/tromsel. The
    // first that exists wins.
    for (const fs::path& installed : {exe / ".." / "share" / "tromsel", exe / ".." / "share" / "games" / "tromsel"}) {
        if (fs::is_directory(installed, ec)) return {fs::weakly_canonical(installed, ec).string(), true};
    }
    return {};
}

// The folders the game's files lie in, without which a folder is not its data: "a, b", or empty.
std::string missing_data_folders()
{
    // Looks the folders up through platform_resolve_path(), so the data directory must have been
    // set before. With the pictures and the music absent the result is "bilder/, Musik/".
    std::string missing;
    for (const char* folder : {"bilder", "Sound", "Musik"}) {
        std::error_code ec;
        if (fs::is_directory(platform_resolve_path(folder), ec)) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(folder) + "/";
    }
    return missing;
}

}  // namespace

// Names are case-sensitive: "a" is a key and "A" is not. The result 0 is SDL_SCANCODE_UNKNOWN,
// which callers take as "no such key".
int script_key_scancode(const std::string& name)
{
    for (const KeyName& k : kKeyNames)
        if (name == k.name) return k.scancode;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return SDL_SCANCODE_A + (name[0] - 'a');
    // SDL numbers the digit keys 1 to 9 and then 0, so 0 needs its own case. "7" gives
    // SDL_SCANCODE_1 + 6, the key 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return name[0] == '0' ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + (name[0] - '1');
    return 0;
}

// The way back from script_key_scancode(), with the same special place for 0. A key that scripts
// have no word for gives an empty string, and a "down" or "up" line without a key name is refused
// on reading.
std::string script_key_name(int scancode)
{
    for (const KeyName& k : kKeyNames)
        if (scancode == k.scancode) return k.name;
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return std::string(1, char('a' + scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return std::string(1, char('1' + scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_0) return "0";
    return {};
}

// Reads line by line and stops at the first bad one, with the reason in error. script is cleared
// at the start; after a failure it holds the events before the bad line, so use it only when the
// result is true. An empty file is a valid script without events.
bool parse_input_script(std::istream& in, const std::string& name, InputScript& script, std::string& error)
{
    script = InputScript{};
    std::string line;
    int lineNumber = 0;
    bool first = true;
    long long lastFrame = 0;
    // Returns false so that a check can report and leave in one statement. The text comes out as
    // "run.txt:12: unknown event 'jump'".
    auto fail = [&](const std::string& what) {
        error = name + ":" + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // The comment is cut off before the line is split, so a # ends the line even in the middle
        // of a word.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Blank and comment lines leave before first is cleared, so they may stand above the seed
        // line.
        if (w.empty()) continue;
        const bool wasFirst = first;
        first = false;
        if (w[0] == "seed") {
            long long seed = 0;
            // Any seed or event line before this one makes it an error, which also rules out a
            // second seed.
            if (!wasFirst) return fail("'seed' must be the first line");
            if (w.size() != 2 || !parse_number(w[1], 0, UINT_MAX, seed)) return fail("expected 'seed N'");
            script.seedGiven = true;
            script.seed = static_cast<unsigned>(seed);
            continue;
        }
        ScriptEvent ev;
        if (!parse_number(w[0], 0, LLONG_MAX, ev.frame))
            return fail("expected a frame number, got '" + platform_quote(w[0]) + "'");
        // Equal frames are allowed: several events may fall into one frame, and they keep the
        // order of their lines. Going back is refused, so the event list is sorted by frame.
        if (ev.frame < lastFrame)
            return fail("frame " + platform_quote(w[0]) + " comes before an earlier line's frame");
        if (w.size() < 2) return fail("missing event after the frame number");
        const std::string& verb = w[1];
        if (verb == "down" || verb == "up") {
            if (w.size() != 3) return fail("expected 'FRAME " + verb + " KEY'");
            ev.kind = verb == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
            ev.scancode = script_key_scancode(w[2]);
            if (ev.scancode == 0) return fail("unknown key '" + platform_quote(w[2]) + "'");
        } else if (verb == "click" || verb == "press" || verb == "release") {
            // A point of the picture, and the left button unless the line names the right.
            long long x = 0, y = 0;
            // "120 click 400 300 right" has five words and "120 click 400 300" has four, which
            // means the left button. Five words with anything but left or right at the end fail
            // the check below.
            const bool right = w.size() == 5 && w[4] == "right";
            if ((w.size() != 4 && !right && !(w.size() == 5 && w[4] == "left")) || !parse_number(w[2], 0, 799, x) ||
                !parse_number(w[3], 0, 599, y))
                return fail("expected 'FRAME " + verb + " X Y' with X 0..799 and Y 0..599, then 'left' or 'right'");
            ev.kind = verb == "click"   ? ScriptEvent::Kind::Click
                      : verb == "press" ? ScriptEvent::Kind::Press
                                        : ScriptEvent::Kind::Release;
            // For mouse events the scancode field carries the mouse button. Pad events use it for
            // the controller's button or axis, so its meaning depends on kind.
            ev.scancode = right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
            ev.x = static_cast<int>(x);
            ev.y = static_cast<int>(y);
        } else if (verb == "move") {
            long long x = 0, y = 0;
            // These are distances, not a point of the picture, which is why negative values are
            // allowed here and not for a click.
            if (w.size() != 4 || !parse_number(w[2], -100000, 100000, x) || !parse_number(w[3], -100000, 100000, y))
                return fail("expected 'FRAME move DX DY'");
            ev.kind = ScriptEvent::Kind::Move;
            ev.x = static_cast<int>(x);
            ev.y = static_cast<int>(y);
        } else if (verb == "pad") {
            // A "pad axis" line with the wrong number of words is not an axis event here; it goes
            // to the other branch, where the first check refuses it with a message that shows both
            // forms.
            const bool axis = w.size() == 5 && w[2] == "axis";
            long long value = 0;
            if (axis) {
                ev.kind = ScriptEvent::Kind::PadAxis;
                ev.scancode = gamepad_axis_from_name(w[3]);
                if (ev.scancode < 0) return fail("unknown controller axis '" + platform_quote(w[3]) + "'");
                // The range is that of SDL's signed 16-bit axis values. The position is stored in
                // x, as the axis itself occupies scancode.
                if (!parse_number(w[4], -32768, 32767, value)) return fail("expected an axis value -32768 ... 32767");
                ev.x = static_cast<int>(value);
            } else {
                if (w.size() != 4 || (w[2] != "down" && w[2] != "up"))
                    return fail("expected 'FRAME pad down|up BUTTON' or 'FRAME pad axis AXIS VALUE'");
                ev.kind = w[2] == "down" ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
                ev.scancode = gamepad_button_from_name(w[3]);
                if (ev.scancode < 0) return fail("unknown controller button '" + platform_quote(w[3]) + "'");
            }
        } else {
            return fail("unknown event '" + platform_quote(verb) + "'");
        }
        lastFrame = ev.frame;
        script.events.push_back(ev);
    }
    return true;
}

// Gives one line, without a line break, in the form parse_input_script() reads. A right click at
// 400, 300 in frame 120 becomes "120 click 400 300 right"; the left button is left out because the
// reader assumes it. A new event kind needs a case here as well as a verb in the reader.
std::string format_script_event(const ScriptEvent& e)
{
    std::string s = std::to_string(e.frame) + " ";
    switch (e.kind) {
        case ScriptEvent::Kind::KeyDown: return s + "down " + script_key_name(e.scancode);
        case ScriptEvent::Kind::KeyUp: return s + "up " + script_key_name(e.scancode);
        case ScriptEvent::Kind::Click:
        case ScriptEvent::Kind::Press:
        case ScriptEvent::Kind::Release: {
            const char* verb = e.kind == ScriptEvent::Kind::Click   ? "click "
                               : e.kind == ScriptEvent::Kind::Press ? "press "
                                                                    : "release ";
            return s + verb + std::to_string(e.x) + " " + std::to_string(e.y) +
                   (e.scancode == SDL_BUTTON_RIGHT ? " right" : "");
        }
        case ScriptEvent::Kind::Move: return s + "move " + std::to_string(e.x) + " " + std::to_string(e.y);
        case ScriptEvent::Kind::PadDown: return s + "pad down " + gamepad_button_name(e.scancode);
        case ScriptEvent::Kind::PadUp: return s + "pad up " + gamepad_button_name(e.scancode);
        case ScriptEvent::Kind::PadAxis:
            return s + "pad axis " + gamepad_axis_name(e.scancode) + " " + std::to_string(e.x);
    }
    return s;
}

// Prints the reason and the whole usage text to stderr. It returns the status 2, so a caller can
// pass the result straight on.
int platform_refuse_option(const std::string& what)
{
    std::fprintf(stderr, "tromsel: %s\n%s", what.c_str(), kUsage);
    return 2;
}

// Returns -1 to go on, 0 after --help or --version, and 2 for a bad option. Arguments are taken
// from left to right: a repeated option overwrites its earlier value, and --help ends the work
// before later arguments are looked at.
int parse_command_line(int argc, char** argv, RunOptions& o)
{
    const auto bad = platform_refuse_option;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // An empty argument counts as missing. One that begins with a dash is accepted, which lets
        // "--level -3" reach the number check.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("tromsel %s\n", TROMSEL_VERSION);
            return 0;
        } else if (arg == "--window") {
            o.startMode = RunOptions::StartMode::Window;
        } else if (arg == "--fullscreen") {
            o.startMode = RunOptions::StartMode::Fullscreen;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--seed" || arg == "--frames") {
            long long n = 0;
            const bool seed = arg == "--seed";
            // A seed may be 0 and must fit an unsigned, while a frame count starts at 1. value()
            // runs first, because it fills the text that parse_number() reads.
            if (!value(v) || !parse_number(v, seed ? 0 : 1, seed ? UINT_MAX : LLONG_MAX, n))
                return bad(arg + (seed ? " needs a number from 0 to 4294967295" : " needs a positive number"));
            if (seed) {
                o.seedGiven = true;
                o.seed = static_cast<unsigned>(n);
            } else {
                o.frames = n;
            }
        } else if (arg == "--level") {
            // Any number is passed on: which numbers are levels, the game knows.
            long long n = 0;
            if (!value(v) || !parse_number(v, INT_MIN, INT_MAX, n)) return bad("--level needs a level number");
            o.level = static_cast<int>(n);
        } else if (arg == "--language") {
            if (!value(o.language) || (o.language != "de" && o.language != "en"))
                return bad("--language needs de (German) or en (English)");
        } else if (arg == "--continue") {
            o.continueSave = true;
        } else if (arg == "--input" || arg == "--record" || arg == "--screenshot" || arg == "--data" ||
                   arg == "--sound-trace" || arg == "--level-trace" || arg == "--settings" || arg == "--level-file" ||
                   arg == "--editor") {
            // The last branch catches whatever the condition above lets in and no earlier branch
            // names, at present --level-trace. An option added to that condition needs its own
            // branch here, or its value would land in levelTrace.
            std::string& target = arg == "--input"         ? o.inputScript
                                  : arg == "--record"      ? o.recordFile
                                  : arg == "--screenshot"  ? o.screenshotFile
                                  : arg == "--data"        ? o.dataDir
                                  : arg == "--sound-trace" ? o.soundTrace
                                  : arg == "--settings"    ? o.settingsFile
                                  : arg == "--level-file"  ? o.levelFile
                                  : arg == "--editor"      ? o.editorFile
                                                           : o.levelTrace;
            if (!value(target)) return bad(arg + " needs a file or folder name");
        } else {
            return bad("unknown option '" + platform_quote(arg) + "'");
        }
    }
    // Combinations are checked after the loop, so the order of the options on the command line
    // makes no difference.
    if (o.continueSave && !o.LevelRun()) return bad("--continue needs --level N or --level-file FILE");
    if (o.level && !o.levelFile.empty()) return bad("--level and --level-file exclude each other");
    if (o.LevelRun() && !o.editorFile.empty()) return bad("--editor goes with no --level or --level-file");
    // Just the Dialog start mode is replaced, so --fullscreen together with --level stays full
    // screen.
    if ((o.headless || o.LevelRun() || !o.editorFile.empty()) && o.startMode == RunOptions::StartMode::Dialog)
        o.startMode = RunOptions::StartMode::Window;
    return -1;
}

// Returns -1 when the game can run, else the exit status after a failed step. The order matters:
// the script and the data directory are checked before a window is opened, and the clock is chosen
// before the window starts.
int platform_startup()
{
    RunOptions& o = platform_options();
    // Past a file size limit a write must fail like a full disk, not kill the game.
    std::signal(SIGXFSZ, SIG_IGN);

    if (!o.inputScript.empty()) {
        std::vector<std::uint8_t> bytes;
        std::string why;
        if (!platform_read_file(o.inputScript, kScriptBytes, bytes, why)) {
            std::fprintf(stderr, "tromsel: cannot read the input script '%s' (%s)\n", o.inputScript.c_str(),
                         why.c_str());
            return 2;
        }
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        InputScript script;
        std::string error;
        if (!parse_input_script(in, o.inputScript, script, error)) {
            std::fprintf(stderr, "tromsel: %s\n", error.c_str());
            return 2;
        }
        // The command line wins over the script: with "seed 7" in the script and --seed 9 the run
        // uses 9. Without --seed the script's seed is entered as if it had been an option.
        if (script.seedGiven && !o.seedGiven) {
            o.seedGiven = true;
            o.seed = script.seed;
        }
        platform_window_set_script(std::move(script));
    }

    const DataDir data = find_data_dir(o.dataDir);
    if (data.path.empty()) {
        if (!o.dataDir.empty())
            std::fprintf(stderr, "tromsel: the data directory '%s' does not exist\n", o.dataDir.c_str());
        else
            std::fprintf(stderr,
                         "tromsel: the game's data directory was not found (looked in '%s/data' and the installed "
                         "locations ../share/tromsel, ../share/games/tromsel); build the game with ./play "
                         "or name it with --data DIR\n",
                         executable_dir().c_str());
        return 1;
    }
    // Must come before the folder check, which resolves its names through the data directory.
    platform_set_data_dir(data.path, data.installed);
    // Checked before anything is written there (the saved game would be).
    if (const std::string missing = missing_data_folders(); !missing.empty()) {
        std::fprintf(stderr, "tromsel: the data directory '%s' does not hold the game's data (no %s)\n",
                     data.path.c_str(), missing.c_str());
        return 1;
    }
    platform_clock_use_virtual(o.headless);

    if (!platform_window_startup()) return 1;
    // Three sources are gathered, the environment, the option and the settings file, and
    // choose_language() decides between them. The catalogues are looked for in the locale folder
    // of the data directory found above.
    LanguageSources language = language_sources_from_environment();
    language.option = o.language;
    language.setting = settings().language;
    platform_set_language(choose_language(language), data.path + "/locale");
    if (!o.recordFile.empty() && !platform_window_start_recording(o.recordFile)) {
        std::fprintf(stderr, "tromsel: cannot write the recording '%s'\n", o.recordFile.c_str());
        return 2;
    }
    return -1;
}

// Call it while the window still exists, since the screenshot is taken from the display before
// that is shut down.
int platform_shutdown(int gameResult)
{
    int rc = platform_exit_status(gameResult);
    const RunOptions& o = platform_options();
    if (!o.screenshotFile.empty() && !platform_display_write_screenshot(o.screenshotFile)) {
        std::fprintf(stderr, "tromsel: cannot write the screenshot '%s'\n", o.screenshotFile.c_str());
        // A failed screenshot turns just a success into 1. A lost level keeps its own status, so a
        // calling script can still tell how the run ended.
        if (rc == 0) rc = 1;
    }
    fsound_close();
    platform_window_shutdown();
    return rc;
}
