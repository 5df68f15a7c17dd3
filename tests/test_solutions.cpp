// Every level's solution script, replayed headless: it has to win its level with the monsters
// active. A script's own `seed` line fixes the monsters' random draws, so a replay is exact.
// A level that needs what other levels give (level 45: the big key and lock) has a saved game
// beside its script, levelNN.sav; the replay starts from it with --continue.
#include "harness_run.h"
#include "level/spielstand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Solution {
    int level;
    fs::path file;
};

void PrintTo(const Solution& s, std::ostream* os) { *os << s.file.filename().string(); }

// tests/solutions/levelNN.txt, by level number.
std::vector<Solution> FindSolutions()
{
    std::vector<Solution> found;
    const fs::path dir = fs::path(TROMSEL_TEST_DIR) / "solutions";
    std::error_code ec;
    const std::regex name(R"(level(\d\d)\.txt)");
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(file, m, name))
            found.push_back({std::stoi(m[1]), entry.path()});
    }
    std::sort(found.begin(), found.end(), [](const Solution& a, const Solution& b) { return a.level < b.level; });
    return found;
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

class SolutionReplay : public testing::TestWithParam<Solution> {};

TEST_P(SolutionReplay, WinsItsLevel)
{
    const Solution& s = GetParam();
    // Without its seed a script would meet other monster moves on every run.
    ASSERT_TRUE(HasSeedLine(s.file)) << s.file << " must begin with a seed line";
    const std::string dir = TestDir("solution" + std::to_string(s.level));
    std::string from;
    if (const fs::path save = fs::path(s.file).replace_extension(".sav"); fs::exists(save)) {
        // The player's own folder ($XDG_DATA_HOME/tromsel) is read before the data folder.
        const fs::path target = fs::path(dir) / "tromsel" / kSpielstandDatei;
        fs::create_directories(target.parent_path());
        fs::copy_file(save, target);
        from = " --continue";
    }
    const long long frames = LastFrame(s.file) + 1200;
    // A save point on the way writes the saved game: into a data folder of this run's own.
    const std::string data = WritableDataDir(dir);
    const GameRun run = RunGame("--headless --level " + std::to_string(s.level) + from + " --input '" +
                                    s.file.string() + "' --frames " + std::to_string(frames) + " --data " + data,
                                "XDG_DATA_HOME=" + dir + " XDG_CONFIG_HOME=" + dir);
    EXPECT_EQ(run.status, 0) << "level " << s.level << " (0 won, 3 lost, 4 frames ran out, 5 quit)\n" << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionReplay, testing::ValuesIn(FindSolutions()),
                         [](const testing::TestParamInfo<Solution>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });
// Before the first script is written there is nothing to replay.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SolutionReplay);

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
        {26, "fall_onto_the_stone",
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
