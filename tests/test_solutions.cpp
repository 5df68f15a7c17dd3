// Every level's solution script, replayed headless: it has to win its level with the monsters
// active. A script's own `seed` line fixes the monsters' random draws, so a replay is exact.
// A level that needs what other levels give (level 45: the big key and lock) has a saved game
// beside its script, levelNN.sav; the replay starts from it with --continue.
#include "harness_run.h"
#include "level/level_numbers.h"
#include "level/spielstand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// tests/solutions/levelNN.txt
fs::path SolutionsDir() { return fs::path(TROMSEL_TEST_DIR) / "solutions"; }

fs::path SolutionFile(int level)
{
    char name[16];
    std::snprintf(name, sizeof name, "level%02d.txt", level);
    return SolutionsDir() / name;
}

// Every script there is for a level: a script named after a number that is no level would
// never be replayed.
TEST(Solutions, EveryScriptIsForALevel)
{
    const std::regex name(R"(level(\d\d)\.(txt|sav))");
    for (const auto& entry : fs::directory_iterator(SolutionsDir())) {
        const std::string file = entry.path().filename().string();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(file, m, name)) << file;
        EXPECT_TRUE(IsLevel(std::stoi(m[1]))) << file;
    }
}

// The frame of the script's last event; comments and the seed line carry none.
long long LastFrame(const fs::path& file)
{
    std::ifstream in(file);
    long long last = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        long long frame = 0;
        if (words >> frame) last = std::max(last, frame);
    }
    return last;
}

bool HasSeedLine(const fs::path& file)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        if (words >> first) return first == "seed";
    }
    return false;
}

class SolutionReplay : public testing::TestWithParam<int> {};

TEST_P(SolutionReplay, WinsItsLevel)
{
    const int level = GetParam();
    const fs::path file = SolutionFile(level);
    ASSERT_TRUE(fs::is_regular_file(file)) << "level " << level << " has no solution " << file;
    // Without its seed a script would meet other monster moves on every run.
    ASSERT_TRUE(HasSeedLine(file)) << file << " must begin with a seed line";
    const std::string dir = TestDir("solution" + std::to_string(level));
    std::string from;
    if (const fs::path save = fs::path(file).replace_extension(".sav"); fs::exists(save)) {
        // The player's own folder ($XDG_DATA_HOME/tromsel) is read before the data folder.
        const fs::path target = fs::path(dir) / "tromsel" / kSpielstandDatei;
        fs::create_directories(target.parent_path());
        fs::copy_file(save, target);
        from = " --continue";
    }
    const long long frames = LastFrame(file) + 1200;
    // A save point on the way writes the saved game: into a data folder of this run's own.
    const std::string data = WritableDataDir(dir);
    const GameRun run = RunGame("--headless --level " + std::to_string(level) + from + " --input '" + file.string() +
                                    "' --frames " + std::to_string(frames) + " --data " + data,
                                "XDG_DATA_HOME=" + dir + " XDG_CONFIG_HOME=" + dir);
    EXPECT_EQ(run.status, 0) << "level " << level << " (0 won, 3 lost, 4 frames ran out, 5 quit)\n" << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionReplay, testing::ValuesIn(kLevelNumbers),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// Ways a player finds round a level's idea: each leaves the key where it lies (no door-opening
// sound in the sound trace), and the level is not won.
TEST(Shortcuts, LeaveTheKeyWhereItLies)
{
    struct Case {
        int level;
        const char* way;
        const char* script;
        int frames;
    };
    const Case cases[] = {
        // Off the wand's ledge holding Left: the fall lands on the stone beside the key, and
        // walking off it used to drop onto the key without breaking the stone.
        {31, "fall_onto_the_stone",
         "seed 1\n30 down left\n60 up left\n60 down up\n82 up up\n82 down up\n82 down left\n98 up up\n"
         "98 up left\n118 down left\n700 up left\n",
         800},
    };
    for (const Case& c : cases) {
        const std::string dir = TestDir("shortcut" + std::to_string(c.level) + "_" + c.way);
        const std::string script = dir + "/way.txt", trace = dir + "/sound.txt";
        std::ofstream(script) << c.script;
        const GameRun run = RunGame("--headless --level " + std::to_string(c.level) + " --frames " +
                                        std::to_string(c.frames) + " --data " + WritableDataDir(dir) + " --input '" +
                                        script + "' --sound-trace '" + trace + "'",
                                    "XDG_DATA_HOME=" + dir + " XDG_CONFIG_HOME=" + dir);
        EXPECT_NE(run.status, 0) << "level " << c.level << ", " << c.way << ": won\n" << run.output;
        std::ifstream in(trace);
        const std::string sounds((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(sounds.find("Sound/Turauf.wav"), std::string::npos)
            << "level " << c.level << ", " << c.way << ": key taken";
        EXPECT_NE(sounds.find("play"), std::string::npos) << "level " << c.level << ": the run played no sound at all";
    }
}

}  // namespace
