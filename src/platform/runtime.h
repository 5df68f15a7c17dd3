// How this run was started: the harness options, read by the platform's stand-ins.
// Game code sees none of it except the random seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct RunOptions {
    enum class StartMode { Dialog, Window, Fullscreen };
    StartMode startMode = StartMode::Dialog;
    bool headless = false;
    bool seedGiven = false;
    unsigned seed = 0;
    long long frames = -1;  // quit after this many presented frames; -1 = never
    std::string inputScript;
    std::string recordFile;
    std::string screenshotFile;
    std::string dataDir;
    std::string soundTrace;
    std::string levelTrace;
    std::optional<int> level;   // play this level of a new game, then end: 0 won, 3 lost, 4 out of frames, 5 quit
    std::string levelFile;      // --level-file: play this level file so, ending the same way
    std::string language;       // --language: "de" or "en", over settings.ini and the environment
    std::string settingsFile;   // --settings: this file instead of the player's settings.ini
    bool continueSave = false;  // --continue: the level run starts from the saved progress instead
    std::string editorFile;     // --editor: edit this level file, then end

    // A run of one level, shipped or from a file: it ends when the level is left.
    bool LevelRun() const { return level || !levelFile.empty(); }
};

RunOptions& platform_options();

// The seed for rand(): the harness's --seed (or the script's seed line) when given, else fallback.
unsigned platform_random_seed(unsigned fallback);

// Number of frames presented so far: the frame the game is working on now.
long long platform_frame_number();

// A run with --level-trace writes a line for each level as its play begins (soak and tests).
void platform_trace_level(int level);

// Ends the run after this frame with the given exit status (a --level run's result).
void platform_request_exit(int status);

// The data directory all game paths are relative to (absolute, no trailing slash).
const std::string& platform_data_dir();
// True for the data of an installed game (found in share/ beside the binary's folder): it is
// never written to, even where the file system would allow it (root, a prefix of one's own).
bool platform_data_dir_installed();
