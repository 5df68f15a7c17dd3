// End-to-end runs of the game binary through its harness options.
#include "harness_run.h"
#include "level/level_numbers.h"
#include "level/spielstand.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Harness, HeadlessRunWritesAnOpaqueScreenshot)
{
    const std::string dir = TestDir("shot");
    const GameRun run = RunGame("--headless --frames 120 --screenshot " + dir + "/f.png");
    ASSERT_EQ(run.status, 0) << run.output;
    SDL_Surface* s = IMG_Load((dir + "/f.png").c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 600);
    SDL_FreeSurface(s);
}

TEST(Harness, SameSeedAndScriptGiveIdenticalFrames)
{
    const std::string dir = TestDir("determinism");
    std::ofstream(dir + "/in.txt") << "seed 7\n5 down right\n40 up right\n60 click 200 330\n70 move 5 -3\n";
    const std::string args = "--headless --frames 150 --input " + dir + "/in.txt --screenshot " + dir;
    const GameRun a = RunGame(args + "/a.png");
    const GameRun b = RunGame(args + "/b.png");
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    const std::string pa = ReadFile(dir + "/a.png");
    EXPECT_FALSE(pa.empty());
    EXPECT_EQ(pa, ReadFile(dir + "/b.png"));
}

TEST(Harness, BadCommandLinesAndScripts)
{
    const std::string dir = TestDir("bad");
    std::ofstream(dir + "/bad.txt") << "# fine\n10 down enter\n12 jump\n";
    std::ofstream(dir + "/press.txt") << "10 press 100 100 middle\n";
    struct Case {
        std::string args, env;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"--no-such-option", "", 2, "Usage:"},
        {"--frames banana", "", 2, "--frames"},
        {"--headless --input " + dir + "/missing.txt", "", 2, "missing.txt"},
        {"--headless --input " + dir + "/bad.txt", "", 2, "bad.txt:3:"},
        {"--headless --data " + dir + "/nowhere", "", 1, "does not exist"},
        {"--headless --continue", "", 2, "--continue needs --level N or --level-file"},
        {"--headless --editor", "", 2, "--editor needs a file"},
        {"--headless --input " + dir + "/press.txt", "", 2, "press.txt:1: expected 'FRAME press X Y'"},
        {"--headless --level 1 --editor " + dir + "/x.txt", "", 2, "--editor goes with no --level"},
        // No display and no --headless: a clear message, not a crash.
        {"--window --frames 5", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY", 1, "--headless"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.args, c.env);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
}

// --level takes the game's level numbers and refuses any other before the game starts, as a
// bad option: the help names the same numbers.
TEST(Harness, LevelRunsTakeTheGamesLevelNumbersOnly)
{
    const std::string refusal = "tromsel: --level needs a level number: " + LevelNumbersText() + "\nUsage:";
    EXPECT_EQ(LevelNumbersText(), "1 ... 34 or 40 ... 45");
    const struct {
        const char* number;
        bool level;
    } cases[] = {{"0", false}, {"35", false}, {"39", false}, {"46", false}, {"-1", false},
                 {"1", true},  {"34", true},  {"40", true},  {"45", true}};
    const std::string dir = TestDir("level_numbers");
    for (const auto& c : cases) {
        EXPECT_EQ(IsLevel(std::atoi(c.number)), c.level) << c.number;
        const GameRun run = RunGame(std::string("--headless --frames 1 --level ") + c.number,
                                    "XDG_DATA_HOME=" + dir + " XDG_CONFIG_HOME=" + dir);
        // 4: the one frame ran out while the level was played.
        EXPECT_EQ(run.status, c.level ? 4 : 2) << c.number << "\n" << run.output;
        EXPECT_EQ(run.output.find(refusal) != std::string::npos, !c.level) << c.number << "\n" << run.output;
    }
    const GameRun help = RunGame("--help");
    EXPECT_NE(help.output.find("level N (" + LevelNumbersText() + ")"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("through " + std::to_string(kLevelNumbers.size()) + " levels"), std::string::npos);
}

// A recording of a scripted run replays that run: keys, clicks, mouse moves and the script's
// controller alike.
TEST(Harness, TheRecordingOfAScriptedRunReplaysIt)
{
    const std::string dir = TestDir("record_script");
    std::ofstream(dir + "/in.txt") << "20 click 400 300\n200 click 200 330\n420 pad down dpright\n422 pad up dpright\n"
                                      "560 down enter\n562 up enter\n600 move 5 -3\n640 down up\n644 up up\n"
                                      "660 pad axis leftx 30000\n740 pad axis leftx 0\n";
    // Each run in a data folder of its own: the new game saves.
    auto run = [&dir](const std::string& input, const std::string& name, const std::string& more) {
        const std::string own = dir + "/" + name;
        return RunGame("--headless --seed 5 --frames 800 --data " + WritableDataDir(own) + " --input " + input +
                           " --screenshot " + own + ".png --sound-trace " + own + ".txt " + more,
                       "XDG_DATA_HOME=" + own + "/user XDG_CONFIG_HOME=" + own + "/config");
    };
    const GameRun first = run(dir + "/in.txt", "first", "--record " + dir + "/rec.txt");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string recording = ReadFile(dir + "/rec.txt");
    for (const char* line :
         {"\n20 click 400 300\n", "\n560 down enter\n", "\n600 move 5 -3\n", "\n420 pad down dpright\n"})
        EXPECT_NE(recording.find(line), std::string::npos) << line << "\n" << recording;
    const GameRun replay = run(dir + "/rec.txt", "replay", "");
    ASSERT_EQ(replay.status, 0) << replay.output;
    EXPECT_EQ(ReadFile(dir + "/replay.txt"), ReadFile(dir + "/first.txt")) << "the same sounds at the same frames";
    EXPECT_EQ(ReadFile(dir + "/replay.png"), ReadFile(dir + "/first.png")) << "the same last frame";
}

// A folder that is not the game's data ends the start with one message, and nothing is written
// into it (the saved game would be).
TEST(Harness, ADataFolderWithoutTheGamesDataEndsTheStart)
{
    namespace fs = std::filesystem;
    const std::string dir = TestDir("no_data");
    fs::create_directories(dir + "/empty");
    fs::create_directories(dir + "/no_bilder");
    for (const char* folder : {"Sound", "Musik", "fonts"}) fs::create_directories(dir + "/no_bilder/" + folder);
    const struct {
        const char* folder;
        const char* says;
    } cases[] = {{"empty", "(no bilder/, Sound/, Musik/)"}, {"no_bilder", "(no bilder/)"}};
    for (const auto& c : cases) {
        const std::string data = dir + "/" + c.folder;
        std::vector<fs::path> before;
        for (const auto& e : fs::recursive_directory_iterator(data)) before.push_back(e.path());
        const GameRun run = RunGame("--headless --frames 300 --data " + data + " --input " + TROMSEL_TEST_DIR +
                                        "/solutions/level01.txt",
                                    "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config");
        EXPECT_EQ(run.status, 1) << c.folder << "\n" << run.output;
        EXPECT_EQ(run.output,
                  "tromsel: the data directory '" + data + "' does not hold the game's data " + c.says + "\n");
        std::vector<fs::path> after;
        for (const auto& e : fs::recursive_directory_iterator(data)) after.push_back(e.path());
        EXPECT_EQ(after, before) << c.folder << ": nothing was written into it";
    }
}

// Level 45's door opens only for a hero holding the big key and lock, which in a --level run
// only the saved progress can give him. The level's solution reaches that door by frame 1850.
TEST(Harness, ContinueStartsTheLevelFromTheSavedProgress)
{
    namespace fs = std::filesystem;
    const std::string dir = TestDir("continue");
    const fs::path data = WritableDataDir(dir);
    const fs::path saveFile = data / kSpielstandDatei;
    const fs::path solutions = fs::path(TROMSEL_TEST_DIR) / "solutions";
    const std::string trace = dir + "/trace.txt";

    const std::string withBoth = ReadFile((solutions / "level45.sav").string());
    Spielstand neither;
    ASSERT_TRUE(
        neither.FromBytes(reinterpret_cast<const std::uint8_t*>(withBoth.data()), static_cast<int>(withBoth.size())));
    ASSERT_TRUE(neither.b_BigKey && neither.b_BigSchloss);
    neither.b_BigKey = neither.b_BigSchloss = 0;
    std::uint8_t bytes[kSpielstandBytes];
    neither.ToBytes(bytes);

    struct Case {
        const char* what;
        std::optional<std::string> save;
        int status;
        bool doorOpens;
    };
    const Case cases[] = {
        {"both big items", withBoth, 4, true},
        {"neither big item", std::string(reinterpret_cast<const char*>(bytes), sizeof bytes), 4, false},
        {"no saved progress", std::nullopt, 1, false},
        {"damaged saved progress", withBoth.substr(0, 100), 1, false},
    };
    for (const Case& c : cases) {
        fs::remove(saveFile);  // also the link to a save of the build's own data folder
        fs::remove(trace);
        if (c.save) std::ofstream(saveFile, std::ios::binary) << *c.save;
        const GameRun run = RunGame("--headless --continue --level 45 --frames 1900 --data " + data.string() +
                                        " --input " + (solutions / "level45.txt").string() + " --sound-trace " + trace,
                                    "XDG_DATA_HOME=" + dir + "/user");
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.output;
        EXPECT_EQ(run.output.find("no saved progress") != std::string::npos, c.status == 1) << c.what << "\n"
                                                                                            << run.output;
        EXPECT_EQ(ReadFile(trace).find("play Sound/Gamelevelwin.wav") != std::string::npos, c.doorOpens) << c.what;
    }
}

TEST(Harness, EscapeInTheScriptQuitsWithStatusZero)
{
    const std::string dir = TestDir("esc");
    std::ofstream(dir + "/esc.txt") << "30 down esc\n";
    const GameRun run = RunGame("--headless --frames 100000 --input " + dir + "/esc.txt");
    EXPECT_EQ(run.status, 0) << run.output;
}

// The level trace names each level as its play begins, once: level 40 played, then left with
// F6 in test mode (the raised number is no level that was played).
TEST(Harness, LevelTraceNamesTheLevelAsItsPlayBegins)
{
    const std::string dir = TestDir("level_trace");
    std::ofstream(dir + "/in.txt") << "10 down s\n11 up s\n60 down f6\n61 up f6\n";
    const GameRun run = RunGame("--headless --level 40 --frames 600 --input " + dir + "/in.txt --level-trace " + dir +
                                "/levels.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dir + "/levels.txt");
    const std::string trace{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    long long frame = -1;
    int level = 0;
    ASSERT_EQ(std::sscanf(trace.c_str(), "%lld level %d\n", &frame, &level), 2) << trace;
    EXPECT_EQ(level, 40);
    EXPECT_GE(frame, 0);
    EXPECT_LT(frame, 10);
    EXPECT_EQ(trace.find('\n'), trace.size() - 1) << "one line only:\n" << trace;
}

// A desktop's logout (or a kill) asks with SIGTERM: the game quits as through Esc, and the run
// ends normally. (Started, it has its sound and with it SDL's signal handler.)
TEST(Harness, TermSignalQuitsLikeEscape)
{
    const GameRun run = RunGame("--headless --frames 100000000", "timeout --preserve-status -k 20 -s TERM 5");
    EXPECT_EQ(run.status, 0) << run.output;
}

// The start dialog needs a display: SDL's dummy driver stands in for one. A signal while it is
// up ends the program there, as everywhere; it is no choice of full screen.
TEST(Harness, ASignalAtTheStartDialogEndsTheProgram)
{
    const std::string dir = TestDir("signal_dialog");
    for (const char* signal : {"TERM", "INT"}) {
        const std::string trace = dir + "/" + signal + ".txt";
        const GameRun run = RunGame("--frames 100000000 --sound-trace " + trace,
                                    "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + dir +
                                        "/user XDG_CONFIG_HOME=" + dir + "/config timeout --preserve-status -k 10 -s " +
                                        signal + " 3");
        EXPECT_EQ(run.status, 0) << signal << "\n" << run.output;
        EXPECT_EQ(ReadFile(trace).find("play"), std::string::npos) << signal << ": the game did not start";
    }
}

}  // namespace

namespace {

TEST(Harness, WithoutASoundDeviceTheGameSaysSoOnceAndRunsOn)
{
    const GameRun run = RunGame("--headless --frames 30", "SDL_AUDIODRIVER=kein_geraet");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string message = "ERROR IN:kein Sound\n";
    const auto first = run.output.find(message);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(message, first + 1), std::string::npos) << run.output;
}

}  // namespace
