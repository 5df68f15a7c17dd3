// The whole game through its harness: scripted input, the virtual clock and the sound trace.
#include "harness_run.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TraceLine {
    long long frame;
    std::string what;
};

std::vector<TraceLine> Trace(const fs::path& path)
{
    std::vector<TraceLine> lines;
    std::istringstream in(Read(path));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        TraceLine t{};
        words >> t.frame;
        std::getline(words >> std::ws, t.what);
        lines.push_back(t);
    }
    return lines;
}

// Frame of the first trace line saying what, from frame `from` on; -1 when there is none.
long long FirstFrame(const std::vector<TraceLine>& trace, const std::string& what, long long from = 0)
{
    for (const TraceLine& t : trace)
        if (t.frame >= from && t.what == what) return t.frame;
    return -1;
}

// A save the game could have written: the walker at (3, 1) = node 40, played, and a score.
std::string SaveOnNode40(std::int32_t score)
{
    std::string save(900, '\0');
    auto put = [&save](int offset, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            save[offset + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    };
    for (int i = 0; i < 221; ++i) put(4 * i, -1);
    put(4 * (1 * 17 + 1), 0);
    put(4 * (2 * 17 + 1), -10);
    put(4 * (3 * 17 + 1), 0);
    put(884, 3);
    put(888, 1);
    put(892, score);
    return save;
}

// The pixels of a screenshot's rectangle [x0, x1) x [y0, y1) that are a screen text's: light
// grey letters, black box.
struct TextBox {
    int light = 0, dark = 0;
};

TextBox CountTextBox(const std::string& png, int x0, int y0, int x1, int y1)
{
    TextBox box;
    SDL_Surface* shot = IMG_Load(png.c_str());
    if (!shot) return box;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Uint32 p = static_cast<const Uint32*>(rgb->pixels)[y * (rgb->pitch / 4) + x];
            const int r = (p >> 16) & 0xFF, gr = (p >> 8) & 0xFF, b = p & 0xFF;
            if (r > 200 && gr > 200 && b > 200) ++box.light;
            if (r < 10 && gr < 10 && b < 10) ++box.dark;
        }
    }
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
    return box;
}

// A run of the whole game in its own writable data folder and player's folder.
struct Game {
    explicit Game(const std::string& name) : dir(TestDir(name)), data(WritableDataDir(dir)) {}
    GameRun Run(const std::string& script, long long frames, const std::string& more = "",
                const std::string& shell = "") const
    {
        std::ofstream(dir + "/in.txt") << script;
        return RunGame("--headless --seed 5 --frames " + std::to_string(frames) + " --data " + data + " --input " +
                           dir + "/in.txt --sound-trace " + dir + "/trace.txt " + more,
                       shell + "XDG_DATA_HOME=" + dir + "/user");
    }
    std::vector<TraceLine> SoundTrace() const { return Trace(dir + "/trace.txt"); }
    fs::path SaveFile() const { return fs::path(data) / "bilder" / "saveit.png"; }
    std::string dir, data;
};

constexpr const char* kIntroMusic = "play Musik/intro_fertig_echo.mp3";
constexpr const char* kMenuMusic = "play Musik/musik_menu.mp3";
constexpr const char* kWorldMusic = "play musik/musik_welt1.mp3";
constexpr const char* kStopAll = "stop all";

// Clicks: leave the intro at frame 20; the menu has faded in by frame 200.
const std::string kToMenu = "20 click 400 300\n";

TEST(GameFlow, IntroMusicThenAClickLeadsToTheMenuMusic)
{
    Game g("flow_intro");
    const GameRun run = g.Run(kToMenu, 120);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto trace = g.SoundTrace();
    const long long intro = FirstFrame(trace, kIntroMusic);
    const long long menu = FirstFrame(trace, kMenuMusic);
    ASSERT_GE(intro, 0);
    EXPECT_LE(intro, 3) << "the intro music starts with the first intro frame";
    ASSERT_GT(menu, 20);
    EXPECT_LT(menu, 30);
}

TEST(GameFlow, NewGameWritesAFreshSaveAndOpensTheWorldMap)
{
    Game g("flow_new");
    const GameRun run = g.Run(kToMenu + "200 click 200 330\n", 400, "--screenshot " + g.dir + "/map.png");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(fs::exists(g.SaveFile()));
    const std::string save = Read(g.SaveFile());
    ASSERT_EQ(save.size(), 900u);
    EXPECT_EQ(save.substr(884, 8), std::string("\x01\0\0\0\x01\0\0\0", 8)) << "the walker starts on node (1, 1)";
    const auto trace = g.SoundTrace();
    EXPECT_GT(FirstFrame(trace, kStopAll, 200), 0) << "the new-game click stops the menu music";
}

TEST(GameFlow, ContinueWithoutASaveStartsANewGameAndSavesIt)
{
    Game g("flow_continue_none");
    const GameRun run = g.Run(kToMenu + "200 click 390 330\n", 400);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(fs::file_size(g.SaveFile()), 900u);
    EXPECT_GT(FirstFrame(g.SoundTrace(), kWorldMusic, 200), 0) << "continuing starts the world music";
}

TEST(GameFlow, ContinueRestoresTheSavedScore)
{
    Game g("flow_continue");
    const std::string save = SaveOnNode40(1234);
    std::ofstream(g.SaveFile(), std::ios::binary) << save;
    const GameRun run = g.Run(kToMenu + "200 click 390 330\n", 400);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Read(g.SaveFile()), save) << "continuing reads the save and leaves it as it was";
}

TEST(GameFlow, ADamagedCopyInThePlayersFolderDoesNotHideTheSave)
{
    Game g("flow_damaged_copy");
    const std::string save = SaveOnNode40(1234);
    std::ofstream(g.SaveFile(), std::ios::binary) << save;
    const fs::path copy = fs::path(g.dir) / "user" / "tromsel" / "bilder" / "saveit.png";
    fs::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << "garbage, not a save";
    const GameRun run = g.Run(kToMenu + "200 click 390 330\n", 400);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Read(g.SaveFile()), save) << "continuing takes the valid save and leaves it as it was";
    EXPECT_EQ(Read(copy.string() + ".damaged-1"), "garbage, not a save") << "the damaged copy is kept";
    const std::size_t told = run.output.find("is damaged and was put aside");
    ASSERT_NE(told, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("is damaged", told + 1), std::string::npos) << "told once: " << run.output;
}

// Saves that fail even for root. Each starts a new game, which saves at once; play goes on, the
// player is told on screen and on standard error, and the old save stays as it was.
TEST(GameFlow, AFailedSaveIsToldAndPlayGoesOn)
{
    struct Case {
        const char* what;
        std::function<void(const Game&)> prepare;
        std::string shell;   // put in front of the run
        const char* reason;  // what standard error must say
    };
    const Case cases[] = {
        {"saveit.png is a folder", [](const Game& g) { fs::create_directory(g.SaveFile()); }, "", "Is a directory"},
        {"neither folder takes a new file",
         [](const Game& g) {
             std::ofstream(g.SaveFile(), std::ios::binary) << SaveOnNode40(77);
             fs::create_directory(g.SaveFile().string() + ".tmp");
             std::ofstream(g.dir + "/user") << "a file where the player's folder belongs";
         },
         "", "saveit.png.tmp: Is a directory; there is no folder of the player's own"},
        {"the disk is full", [](const Game& g) { std::ofstream(g.SaveFile(), std::ios::binary) << SaveOnNode40(77); },
         "ulimit -f 0;", "saveit.png.tmp: File too large"},
    };
    for (const Case& c : cases) {
        Game g("flow_save_fails");
        c.prepare(g);
        const std::string before = fs::is_regular_file(g.SaveFile()) ? Read(g.SaveFile()) : "";
        // A file size limit stops the screenshot too: only the others show the notice.
        const bool shows = c.shell.empty();
        const GameRun run = g.Run(kToMenu + "200 click 200 330\n", 400,
                                  shows ? "--screenshot " + g.dir + "/notice.png" : "", c.shell);
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find("\"bilder/saveit.png\" could not be written"), std::string::npos)
            << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.what << ": " << run.output;
        if (!before.empty()) {
            EXPECT_EQ(Read(g.SaveFile()), before) << c.what << ": the old save survives";
        }
        EXPECT_FALSE(fs::is_regular_file(g.SaveFile().string() + ".tmp")) << c.what << ": no temporary file is left";
        if (!shows) continue;
        const TextBox box = CountTextBox(g.dir + "/notice.png", 258, 540, 540, 556);
        EXPECT_GT(box.light, 300) << c.what << ": the notice's letters";
        EXPECT_GT(box.dark, 2000) << c.what << ": on their black box";
    }
    // A few seconds later the notice has gone.
    Game g("flow_save_fails_later");
    fs::create_directory(g.SaveFile());
    const GameRun run = g.Run(kToMenu + "200 click 200 330\n", 700, "--screenshot " + g.dir + "/later.png");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_LT(CountTextBox(g.dir + "/later.png", 258, 540, 540, 556).dark, 100);
}

TEST(GameFlow, InfoAndBackKeepsTheMenuMusic)
{
    Game g("flow_info");
    const GameRun run = g.Run(kToMenu + "200 click 530 330\n420 click 400 300\n", 700);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto trace = g.SoundTrace();
    EXPECT_EQ(FirstFrame(trace, kStopAll, 150), -1) << "nothing stops the menu music";
    EXPECT_EQ(FirstFrame(trace, kMenuMusic, 30), -1) << "and nothing starts it again";
}

TEST(GameFlow, QuitBandEndsTheGameAtOnce)
{
    Game g("flow_quit");
    const GameRun run = g.Run(kToMenu + "200 click 600 330\n", 100000);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(GameFlow, EscapeQuitsFromEveryState)
{
    struct Case {
        const char* state;
        std::string script;
    };
    const Case cases[] = {
        {"intro", "10 down esc\n"},
        {"menu", kToMenu + "100 down esc\n"},
        {"info", kToMenu + "200 click 530 330\n300 down esc\n"},
        {"world map", kToMenu + "200 click 200 330\n380 down esc\n"},
    };
    for (const Case& c : cases) {
        Game g(std::string("flow_esc_") + c.state[0]);
        const GameRun run = g.Run(c.script, 100000);
        EXPECT_EQ(run.status, 0) << c.state << "\n" << run.output;
    }
}

TEST(GameFlow, LevelRunsEndWithTheirResult)
{
    Game g("flow_level");
    // Test mode and F6 leave level 40 as won.
    GameRun won = g.Run("10 down s\n11 up s\n20 down f6\n21 up f6\n", 600, "--level 40");
    EXPECT_EQ(won.status, 0) << won.output;
    GameRun out = g.Run("", 60, "--level 40");
    EXPECT_EQ(out.status, 4) << out.output;
    GameRun quit = g.Run("10 down esc\n", 600, "--level 40");
    EXPECT_EQ(quit.status, 5) << quit.output;
}

TEST(GameFlow, FinalLevelWonLeadsToTheEndingAndAClickBackToTheSilentMenu)
{
    Game g("flow_ending");
    // Seed 2 puts the final level at map node (1, 15). Test mode (S, L) frees the walker, F3
    // puts it into world 3 at node (5, 13); three walks reach the final level, F6 wins it.
    // A walk between nodes takes 29 path steps of four frames each.
    const GameRun run = g.Run(kToMenu +
                                  "200 click 200 330\n"
                                  "350 down s\n351 up s\n352 down l\n353 up l\n355 down f3\n356 up f3\n"
                                  "360 down left\n362 up left\n500 down down\n502 up down\n640 down left\n642 up left\n"
                                  "780 down enter\n782 up enter\n"
                                  "880 down f6\n881 up f6\n"
                                  "1000 click 400 300\n",
                              1100, "--seed 2 --screenshot " + g.dir + "/menu.png");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto trace = g.SoundTrace();
    const long long won = FirstFrame(trace, kStopAll, 700);
    ASSERT_GT(won, 870) << "winning the final level stops all sound";
    const long long ending = FirstFrame(trace, kMenuMusic, won);
    EXPECT_GE(ending, won);
    EXPECT_LE(ending, won + 3) << "the ending starts the menu music at once";
    const long long left = FirstFrame(trace, kStopAll, 1000);
    EXPECT_GT(left, 1000) << "the click ends the ending and its music";
    EXPECT_EQ(FirstFrame(trace, kMenuMusic, left), -1) << "the menu stays silent";
    EXPECT_EQ(FirstFrame(trace, kStopAll, left + 1), -1) << "and the click is not taken again by the menu";
    EXPECT_EQ(FirstFrame(trace, kWorldMusic, left), -1) << "so the game is not continued";
}

TEST(GameFlow, PauseShowsItsTextAndPlayGoesOnAfterP)
{
    Game g("flow_pause");
    const std::string pause = "60 down p\n61 up p\n";
    GameRun paused = g.Run(pause, 100, "--level 40 --screenshot " + g.dir + "/pause.png");
    EXPECT_EQ(paused.status, 4) << paused.output;
    const TextBox box = CountTextBox(g.dir + "/pause.png", 375, 300, 470, 316);
    EXPECT_GT(box.light, 50) << "light grey text";
    EXPECT_GT(box.dark, 500) << "on its black box";
    // P again resumes: test mode and F6 then still win the level.
    GameRun resumed = g.Run(pause + "80 down p\n81 up p\n90 down s\n91 up s\n100 down f6\n101 up f6\n", 300,
                            "--level 40");
    EXPECT_EQ(resumed.status, 0) << resumed.output;
}

// A solution with a pause of `frames` frames from frame `at` on: P there and P again after it,
// every later event as much later.
std::string WithPause(const fs::path& solution, long long at, long long frames)
{
    std::ostringstream out;
    bool paused = false;
    std::istringstream in(Read(solution));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        long long frame = 0;
        if (!(words >> frame)) {
            out << line << '\n';  // the seed line and comments
            continue;
        }
        if (!paused && frame >= at) {
            out << at << " down p\n"
                << at + 1 << " up p\n"
                << at + frames << " down p\n"
                << at + frames + 1 << " up p\n";
            paused = true;
        }
        std::string rest;
        std::getline(words, rest);
        out << (frame >= at ? frame + frames : frame) << rest << '\n';
    }
    return out.str();
}

// A paused level stands still: no monster steps, no stone grows, no light flickers, no clock
// runs; and play goes on from the very frame it stood at, so the whole run after the pause is
// the unpaused run's, later by the pause.
TEST(GameFlow, PauseHoldsTheLevelStillAndPlayGoesOnWhereItStood)
{
    const fs::path solution = fs::path(TROMSEL_TEST_DIR) / "solutions" / "level02.txt";
    constexpr long long kAt = 400, kPause = 180;  // three seconds, with the monsters under way
    Game g("flow_pause_still");
    const std::string straight = Read(solution), paused = WithPause(solution, kAt, kPause);
    const auto shot = [&g](const std::string& script, long long frames, const std::string& name) {
        const GameRun run = g.Run(script, frames, "--level 2 --screenshot " + g.dir + "/" + name);
        EXPECT_EQ(run.status, 4) << run.output;
        return Read(g.dir + "/" + name);
    };
    const std::string early = shot(paused, kAt + 20, "early.png"), late = shot(paused, kAt + kPause - 10, "late.png");
    EXPECT_FALSE(early.empty());
    EXPECT_TRUE(early == late) << "the paused field changed in " << (kPause - 30) << " frames";
    EXPECT_TRUE(shot(straight, kAt + 100, "straight.png") == shot(paused, kAt + kPause + 100, "resumed.png"))
        << "after the pause the level shows what it would have shown without it";

    ASSERT_EQ(g.Run(straight, 20000, "--level 2").status, 0);
    std::vector<TraceLine> expected = g.SoundTrace();
    for (TraceLine& t : expected)
        if (t.frame >= kAt) t.frame += kPause;
    ASSERT_EQ(g.Run(paused, 20000, "--level 2").status, 0);
    const std::vector<TraceLine> sounds = g.SoundTrace();
    ASSERT_EQ(sounds.size(), expected.size());
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].frame, expected[i].frame) << "sound " << i << ": " << sounds[i].what;
        EXPECT_EQ(sounds[i].what, expected[i].what) << "sound " << i;
    }
}

}  // namespace
