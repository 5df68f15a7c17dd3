/*
 * Keeps one optional parsed file per entry of kLevelNumbers, at the same index. LoadShippedLevels
 * fills the slots and the lookups only read them, so until it has run no level is found.
 */
#include "level/shipped_levels.h"

#include "level/level_numbers.h"
#include "platform/files.h"

#include <array>
#include <cstdio>
#include <optional>

namespace {

std::array<std::optional<LevelFile>, kLevelNumbers.size()> g_Levels;

std::optional<LevelFile>* Slot(int level)
{
    for (std::size_t i = 0; i < kLevelNumbers.size(); ++i)
        if (kLevelNumbers[i] == level) return &g_Levels[i];
    return nullptr;
}

}  // namespace

std::string ShippedLevelPath(int level)
{
    char path[32];
    std::snprintf(path, sizeof path, "levels/level%02d.txt", level);
    return path;
}

void LoadShippedLevels()
{
    for (int level : kLevelNumbers) {
        std::optional<LevelFile>& slot = *Slot(level);
        // Emptied first, so a level that fails to load this time does not keep its earlier file.
        slot.reset();
        const std::string gamePath = ShippedLevelPath(level);
        const std::string path = platform_resolve_path(gamePath.c_str());
        LevelFile file;
        LevelFileError error;
        if (path.empty())
            platform_report_bad_file("level", gamePath.c_str(), "not found");
        else if (LoadLevelFile(path, file, error))
            slot = std::move(file);
        else
            platform_report_bad_file("level", gamePath.c_str(), error.Message());
    }
}

const LevelFile* ShippedLevel(int level)
{
    const std::optional<LevelFile>* slot = Slot(level);
    // The pointer leads into g_Levels, so it must not be kept across another LoadShippedLevels.
    return slot && *slot ? &**slot : nullptr;
}

int ShippedLevelLike(const LevelFile& file)
{
    // Levels are compared as written text; the first match in kLevelNumbers order wins, 0 means
    // none.
    const std::string text = WriteLevelFile(file);
    for (int level : kLevelNumbers)
        if (const LevelFile* shipped = ShippedLevel(level); shipped && WriteLevelFile(*shipped) == text) return level;
    return 0;
}
