// Every level's start is safe: a hero who stands still, played headless on ten monster draws,
// is not hurt in his first five seconds and still lives after twenty. A player who reads the
// screen before moving must not pay for it.
#include "harness_run.h"
#include "level/level_numbers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFps = 60;
constexpr int kSafeFrames = 5 * kFps;
constexpr int kAliveFrames = 20 * kFps;
constexpr int kSeeds = 10;

struct IdleCase {
    int level;
    int seed;
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << "level " << c.level << " seed " << c.seed; }

std::vector<IdleCase> IdleCases()
{
    std::vector<IdleCase> out;
    for (int level : kLevelNumbers)
        for (int seed = 1; seed <= kSeeds; ++seed) out.push_back({level, seed});
    return out;
}

// The frame of the first hurt sound in a sound trace, or -1 for none.
long long FirstHurt(const std::string& trace)
{
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        long long frame = 0;
        std::string verb, name;
        if (words >> frame >> verb >> name && verb == "play" && name == "Sound/Tromsel_energie.wav") return frame;
    }
    return -1;
}

class IdleStart : public testing::TestWithParam<IdleCase> {};

TEST_P(IdleStart, IsNotHurtEarlyNorKilled)
{
    const IdleCase& c = GetParam();
    const std::string dir = TestDir("idle" + std::to_string(c.level) + "_" + std::to_string(c.seed));
    const std::string trace = dir + "/sound.txt";
    // A save point under the start would write the saved game: into this run's own data folder.
    const GameRun run = RunGame("--headless --level " + std::to_string(c.level) + " --seed " + std::to_string(c.seed) +
                                    " --frames " + std::to_string(kAliveFrames) + " --data " + WritableDataDir(dir) +
                                    " --sound-trace " + trace,
                                "XDG_DATA_HOME=" + dir + " XDG_CONFIG_HOME=" + dir);
    EXPECT_EQ(run.status, 4) << "the idle hero should outlive the run (3 lost)\n" << run.output;
    const long long hurt = FirstHurt(trace);
    EXPECT_TRUE(hurt < 0 || hurt >= kSafeFrames) << "first hurt at " << hurt / double(kFps) << " s";
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleStart, testing::ValuesIn(IdleCases()),
                         [](const testing::TestParamInfo<IdleCase>& info) {
                             return "Level" + std::to_string(info.param.level) + "_Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
