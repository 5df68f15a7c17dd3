/*
 * Reads the player's settings from a text file into one shared Settings object and writes them
 * back, keeping the player's comments and unknown keys. settings_load parses straight into that
 * object and, when lines were damaged, calls settings_save to rewrite the file. parse_settings and
 * format_settings must agree on key names and values, or a saved setting is lost at the next
 * start. Handing the volumes to the sound code is a separate step, settings_apply, which neither
 * loading nor saving takes.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/volume.h"
#include "platform/web.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A few lines of text; anything larger is not the game's.
constexpr std::size_t kSettingsBytes = 64 * 1024;

Settings g_settings;

// Accepts the text only if all of it is a number within min and max; value is untouched otherwise.
bool parse_int(const std::string& text, int min, int max, int& value)
{
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it, so an old error would make a good
    // number fail.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    value = static_cast<int>(v);
    return true;
}

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// An empty path means there is no place for the file; loading then leaves the settings as they are
// and saving fails.
fs::path settings_file()
{
    if (const std::string& given = platform_options().settingsFile; !given.empty()) return given;
    const std::string dir = settings_config_dir();
    return dir.empty() ? fs::path() : fs::path(dir) / "settings.ini";
}

// The actions' names in the key lines: key.jump=up, pad.jump=a,dpup.
constexpr const char* kActionNames[kActionCount] = {"left", "right", "jump", "duck", "wand", "shoot", "pause"};
// Written by format_settings and dropped by parse_settings, so it does not pile up as a comment
// with each save.
constexpr const char* kHeader = "# tromsel settings";

bool parse_volume(const std::string& value, int& out)
{
    int v = 0;
    if (!parse_int(value, 0, 100, v) || v % kVolumeStep != 0) return false;
    out = v;
    return true;
}

// "ctrl,rctrl" -> the codes; false on an unknown name, a repeat or none at all.
bool parse_codes(InputDevice device, const std::string& value, std::vector<int>& out)
{
    // Collected aside, so a bad name late in the list leaves out unchanged.
    std::vector<int> codes;
    std::istringstream in(value);
    for (std::string name; std::getline(in, name, ',');) {
        const int code = keymap_code_from_name(device, trim(name));
        if (code < 0 || std::find(codes.begin(), codes.end(), code) != codes.end()) return false;
        codes.push_back(code);
    }
    if (codes.empty()) return false;
    out = std::move(codes);
    return true;
}

// One line of a known key into s; false when its value does not fit, or the key is not ours.
bool parse_known(const std::string& key, const std::string& value, Settings& s, bool& known)
{
    // Stays true through each return above the end, so the caller can tell a bad value of a known
    // key (false, known) from a foreign key (false, not known).
    known = true;
    int v = 0;
    if (key == "volume") return parse_volume(value, s.volume);
    if (key == "music") return parse_volume(value, s.music);
    if (key == "effects") return parse_volume(value, s.effects);
    if (key == "muted") {
        if (!parse_int(value, 0, 1, v)) return false;
        s.muted = v == 1;
        return true;
    }
    if (key == "scaling") {
        if (value != "smooth" && value != "sharp") return false;
        s.smooth = value == "smooth";
        return true;
    }
    if (key == "language") {
        if (value != "de" && value != "en") return false;
        s.language = value;
        return true;
    }
    for (const auto& [prefix, device] : {std::pair{"key.", InputDevice::Keyboard}, {"pad.", InputDevice::Pad}})
        for (int a = 0; a < kActionCount; ++a)
            if (key == std::string(prefix) + kActionNames[a]) {
                std::vector<int> codes;
                if (!parse_codes(device, value, codes)) return false;
                // None the game keeps for itself; that two actions share one is seen at the end.
                Keymap alone;
                // Binding into an empty map tests each code for Reserved alone: no other action
                // holds anything there, so Taken cannot come up.
                for (int code : codes)
                    if (keymap_bind(alone, device, static_cast<Action>(a), code) != BindResult::Bound) return false;
                s.keys.codes(device, static_cast<Action>(a)) = codes;
                return true;
            }
    known = false;
    return false;
}

}  // namespace

// Values are written over what out already holds, so a key that is absent or damaged keeps its
// value from before.
bool parse_settings(std::istream& in, Settings& out, std::string& error)
{
    int lineNumber = 0;
    error.clear();
    // The comment and blank lines since the last key, which go with the next one.
    std::vector<std::string> comments;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNumber;
        if (raw.ends_with('\r')) raw.pop_back();
        std::string line = raw, comment;
        // A '#' starts a comment anywhere in the line, so no value can contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) {
            comment = line.substr(hash);
            line.erase(hash);
        }
        line = trim(line);
        if (line.empty()) {
            // Our own first line is written anew each time.
            if (trim(raw) != kHeader) comments.push_back(raw);
            continue;
        }
        // Without a '=' the whole line becomes the key; good is then false and the line is
        // reported as damaged.
        const auto eq = line.find('=');
        const std::string key = trim(line.substr(0, eq)),
                          value = eq == std::string::npos ? "" : trim(line.substr(eq + 1));
        bool known = false;
        const bool good = eq != std::string::npos && !key.empty() && parse_known(key, value, out, known);
        // This also covers a known key with a bad value: its comments stay with the key when the
        // file is rewritten.
        if (known) {
            // A key's earlier line is gone, its comment kept above it.
            Settings::Notes& notes = out.notes[key];
            // With "muted=0 # a" followed by "muted=1 # b", the saved file has "# a" on a line of
            // its own above "muted=1 # b".
            if (!notes.after.empty()) notes.before.push_back(notes.after);
            notes.before.insert(notes.before.end(), comments.begin(), comments.end());
            notes.after = comment;
            comments.clear();
        }
        if (good) continue;
        // A foreign key is no error: its line is kept as written, with the comments above it, and
        // format_settings puts it at the end.
        if (eq != std::string::npos && !key.empty() && !known) {
            out.unknown.insert(out.unknown.end(), comments.begin(), comments.end());
            out.unknown.push_back(raw);
            comments.clear();
            continue;
        }
        // What is left has no '=', no key, or a bad value for a known key. The text goes into the
        // message and is not kept for the next save.
        if (!error.empty()) error += "; ";
        error += "line " + std::to_string(lineNumber) + ": '" + platform_quote(line) + "'";
    }
    // Comments after the last key have no key to go with, so they join the lines at the end.
    out.unknown.insert(out.unknown.end(), comments.begin(), comments.end());
    // A key of two actions cannot do both: that device's keys are the defaults again.
    for (InputDevice device : {InputDevice::Keyboard, InputDevice::Pad}) {
        // Checked after the last line, since two actions may swap keys and clash until the second
        // line is read. Each device has its own set because key and button numbers overlap.
        std::set<int> seen;
        bool clash = false;
        for (int a = 0; a < kActionCount; ++a)
            for (int code : out.keys.codes(device, static_cast<Action>(a))) clash = !seen.insert(code).second || clash;
        if (!clash) continue;
        // All actions are reset, not just the two that clash: a single default put back could
        // collide with another key the player chose. The other device keeps its bindings.
        for (int a = 0; a < kActionCount; ++a)
            out.keys.codes(device, static_cast<Action>(a)) = Keymap::defaults().codes(device, static_cast<Action>(a));
        if (!error.empty()) error += "; ";
        error += device == InputDevice::Keyboard ? "a key of two actions" : "a button of two actions";
    }
    return error.empty();
}

std::string format_settings(const Settings& s)
{
    std::string text = std::string(kHeader) + "\n";
    // One known key's line, with the player's notes around it; none for an empty value.
    const auto add = [&](const std::string& key, const std::string& value) {
        const auto notes = s.notes.find(key);
        // The notes above a key are written before the test for an empty value, so they survive
        // even when the key gets no line, as with a language that is not set.
        if (notes != s.notes.end())
            for (const std::string& line : notes->second.before) text += line + "\n";
        if (value.empty()) return;
        text += key + "=" + value;
        if (notes != s.notes.end() && !notes->second.after.empty()) text += " " + notes->second.after;
        text += "\n";
    };
    add("volume", std::to_string(s.volume));
    add("muted", s.muted ? "1" : "0");
    add("music", std::to_string(s.music));
    add("effects", std::to_string(s.effects));
    add("scaling", s.smooth ? "smooth" : "sharp");
    add("language", s.language);
    for (const auto& [prefix, device] : {std::pair{"key.", InputDevice::Keyboard}, {"pad.", InputDevice::Pad}})
        for (int a = 0; a < kActionCount; ++a) {
            std::string value;
            for (int code : s.keys.codes(device, static_cast<Action>(a))) {
                if (!value.empty()) value += ',';
                value += keymap_code_name(device, code);
            }
            add(std::string(prefix) + kActionNames[a], value);
        }
    // Last, so that foreign lines and closing comments do not come between a known key and its
    // notes.
    for (const std::string& line : s.unknown) text += line + "\n";
    return text;
}

std::string settings_config_dir()
{
    // A relative XDG_CONFIG_HOME is ignored, as the XDG standard asks; HOME is then used, giving
    // HOME/.config/tromsel.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return (fs::path(xdg) / "tromsel").string();
    if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / ".config" / "tromsel").string();
    return {};
}

Settings& settings() { return g_settings; }

void settings_apply()
{
    // Muting passes 0 but leaves the stored volume alone, so unmuting brings the old loudness
    // back.
    fsound_set_volumes(g_settings.muted ? 0 : g_settings.volume, g_settings.music, g_settings.effects);
}

void settings_load()
{
    const fs::path file = settings_file();
    std::error_code ec;
    // No file is the normal case at a first start and gives no message. The error code keeps
    // exists from throwing.
    if (file.empty() || !fs::exists(file, ec)) return;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!platform_read_file(file, kSettingsBytes, bytes, error)) {
        std::fprintf(stderr, "tromsel: ignoring the settings file '%s' (%s)\n", file.c_str(), error.c_str());
        return;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    // The good lines are already in g_settings even when this returns false, so the save below
    // writes them along with the values that damaged ones fell back to.
    if (parse_settings(in, g_settings, error)) return;
    // Named once: the file is mended at once, its damaged lines given their defaults.
    std::fprintf(stderr, "tromsel: the settings file '%s' has damaged lines, which get their defaults (%s)\n",
                 file.c_str(), error.c_str());
    settings_save();
}

bool settings_save()
{
    const fs::path file = settings_file();
    if (file.empty()) return false;
    std::error_code ec;
    // A failure here is not checked, because opening the file below then fails and is reported.
    fs::create_directories(file.parent_path(), ec);
    // A new file beside the old, on disk before it replaces it: a crash leaves one or the other.
    const fs::path tmp = file.string() + ".tmp";
    const std::string text = format_settings(g_settings);
    bool ok = false;
    if (std::FILE* f = std::fopen(tmp.c_str(), "w")) {
        // In each of these steps the call stands before "&& ok", so it runs even after a failure
        // and the file is always closed. The flush must come before fsync, which does not see what
        // is still in the stdio buffer.
        ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        ok = std::fflush(f) == 0 && ok;
        ok = ::fsync(fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
    }
    if (ok) {
        // The temporary file lies in the same directory, so the rename stays on one file system
        // and replaces the old file in one step.
        fs::rename(tmp, file, ec);
        ok = !ec;
    }
    if (ok) platform_web_files_written();
    if (!ok) {
        // The old settings file is still in place here; just the unfinished copy goes.
        fs::remove(tmp, ec);
        std::fprintf(stderr, "tromsel: cannot write the settings file '%s'\n", file.c_str());
    }
    return ok;
}
