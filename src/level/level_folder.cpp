/*
 * Finds, names and loads the text level files of one folder. ListLevelFolder parses each accepted
 * entry through LoadFolderLevel and keeps a file that fails, with its error, so that it can be
 * listed after the good ones. Folder strings carry their '/' at the end, since NextFreeLevelFile
 * returns folder and file name simply joined.
 */
#include "level/level_folder.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool IsLevelFile(const fs::directory_entry& entry)
{
    const std::string file = entry.path().filename().string();
    std::error_code ec;
    // The entry's own kind: a link could lead anywhere outside the folder.
    return file.size() > 4 && file.front() != '.' && file.compare(file.size() - 4, 4, ".txt") == 0 &&
           entry.symlink_status(ec).type() == fs::file_type::regular;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The order a player expects: letter case aside, and numbers by their value ("Level 9" before
// "Level 10").
bool NameLess(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (Ziffer(a[i]) && Ziffer(b[j])) {
            // Cuts out the digits from `at`, leaves `at` behind them and drops leading zeros, all
            // but the last digit, so "000" becomes "0".
            const auto zahl = [](std::string_view s, std::size_t& at) {
                const std::size_t anfang = at;
                while (at < s.size() && Ziffer(s[at])) ++at;
                std::string_view z = s.substr(anfang, at - anfang);
                while (z.size() > 1 && z.front() == '0') z.remove_prefix(1);
                return z;
            };
            const std::string_view x = zahl(a, i), y = zahl(b, j);
            // Without leading zeros the longer number is the larger, so nothing is converted and
            // nothing can overflow: "9" is before "10" by length.
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            continue;
        }
        const unsigned char x = Klein(a[i++]), y = Klein(b[j++]);
        if (x != y) return x < y;
    }
    return a.size() - i < b.size() - j;
}

}  // namespace

std::string PlayerLevelFolder()
{
    const std::string user = platform_user_data_dir();
    if (user.empty()) return {};
    // A failure to create is ignored: the path is returned all the same.
    std::error_code ec;
    fs::create_directories(user + "/levels", ec);  // shown to the player, so that it is there to find
    return user + "/levels/";
}

bool LoadFolderLevel(FolderLevel& level, LevelFile& parsed)
{
    LevelFileError error;
    if (LoadLevelFile(level.path, parsed, error)) {
        level.error.reset();
        level.name = parsed.name;
        return true;
    }
    level.error = std::move(error);
    return false;
}

std::vector<FolderLevel> ListLevelFolder(const std::string& folder)
{
    std::vector<FolderLevel> levels;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields an empty loop, not an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (!IsLevelFile(entry)) continue;
        FolderLevel level;
        level.path = entry.path().string();
        level.file = platform_quote(entry.path().filename().string());
        LevelFile parsed;
        LoadFolderLevel(level, parsed);
        levels.push_back(std::move(level));
    }
    std::sort(levels.begin(), levels.end(), [](const FolderLevel& a, const FolderLevel& b) {
        if (a.error.has_value() != b.error.has_value()) return !a.error;
        const std::string& x = a.error ? a.file : a.name;
        const std::string& y = b.error ? b.file : b.name;
        // Equal names such as "Level 7" and "level 07" fall back to the file name, which keeps the
        // order definite.
        if (NameLess(x, y) || NameLess(y, x)) return NameLess(x, y);
        return a.file < b.file;
    });
    return levels;
}

std::string NextFreeLevelFile(const std::string& folder)
{
    for (int n = 1;; ++n) {
        char file[24];
        std::snprintf(file, sizeof file, "level%02d.txt", n);
        std::error_code ec;
        // Asks about the entry itself, so a link to nowhere counts as taken.
        if (!fs::exists(fs::symlink_status(fs::path(folder) / file, ec))) return folder + file;
    }
}
