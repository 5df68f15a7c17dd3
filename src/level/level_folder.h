// The player's own levels: the level files of one folder, listed by the levels' names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/level_file.h"

struct FolderLevel {
    std::string path;                     // the file, in the folder
    std::string file;                     // its name alone, as it may be shown
    std::string name;                     // the level's name, when the file is good
    std::optional<LevelFileError> error;  // why it is damaged; none when it is good
};

// The folder of the player's own levels, with its '/' at the end, made when it is missing;
// empty when the player has no folder of their own.
std::string PlayerLevelFolder();

// The folder's level files: its regular *.txt files (no links, no hidden ones, nothing in
// folders below), the good ones by name, then the damaged ones by file name. An unreadable or
// missing folder has none.
std::vector<FolderLevel> ListLevelFolder(const std::string& folder);

// Reads the level's file anew: its name and no error, or it is damaged now.
bool LoadFolderLevel(FolderLevel& level, LevelFile& parsed);

// The first name "levelNN.txt" that nothing in the folder has yet.
std::string NextFreeLevelFile(const std::string& folder);
