#include "platform/settings.h"

#include "platform/files.h"
#include "platform/web.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A few lines of text; anything larger is not the game's.
constexpr std::size_t kSettingsBytes = 64 * 1024;

Settings g_settings;

bool parse_int(const std::string& text, int min, int max, int& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    value = static_cast<int>(v);
    return true;
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

fs::path settings_file() {
    const std::string dir = settings_config_dir();
    return dir.empty() ? fs::path() : fs::path(dir) / "settings.ini";
}

}  // namespace

bool parse_settings(std::istream& in, Settings& out, std::string& error) {
    Settings s = out;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        const auto eq = line.find('=');
        const std::string key = trim(line.substr(0, eq)), value = eq == std::string::npos ? "" : trim(line.substr(eq + 1));
        int v = 0;
        if (key == "volume" && parse_int(value, 0, 100, v) && v % kVolumeStep == 0) {
            s.volume = v;
        } else if (key == "muted" && parse_int(value, 0, 1, v)) {
            s.muted = v == 1;
        } else if (key == "language" && (value == "de" || value == "en")) {
            s.language = value;
        } else {
            error = "line " + std::to_string(lineNumber) + ": '" + platform_quote(line) + "'";
            return false;
        }
    }
    out = s;
    return true;
}

std::string format_settings(const Settings& s) {
    return "# tromsel settings\nvolume=" + std::to_string(s.volume) + "\nmuted=" + (s.muted ? "1" : "0") + "\n" +
           (s.language.empty() ? "" : "language=" + s.language + "\n");
}

std::string settings_config_dir() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return (fs::path(xdg) / "tromsel").string();
    if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / ".config" / "tromsel").string();
    return {};
}

Settings& settings() { return g_settings; }

void settings_load() {
    const fs::path file = settings_file();
    std::error_code ec;
    if (file.empty() || !fs::exists(file, ec)) return;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!platform_read_file(file, kSettingsBytes, bytes, error)) {
        std::fprintf(stderr, "tromsel: ignoring the settings file '%s' (%s)\n", file.c_str(), error.c_str());
        return;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    if (!parse_settings(in, g_settings, error))
        std::fprintf(stderr, "tromsel: ignoring the damaged settings file '%s' (%s)\n", file.c_str(), error.c_str());
}

bool settings_save() {
    const fs::path file = settings_file();
    if (file.empty()) return false;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // A new file beside the old, on disk before it replaces it: a crash leaves one or the other.
    const fs::path tmp = file.string() + ".tmp";
    const std::string text = format_settings(g_settings);
    bool ok = false;
    if (std::FILE* f = std::fopen(tmp.c_str(), "w")) {
        ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        ok = std::fflush(f) == 0 && ok;
        ok = ::fsync(fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
    }
    if (ok) {
        fs::rename(tmp, file, ec);
        ok = !ec;
    }
    if (ok) platform_web_files_written();
    if (!ok) {
        fs::remove(tmp, ec);
        std::fprintf(stderr, "tromsel: cannot write the settings file '%s'\n", file.c_str());
    }
    return ok;
}
