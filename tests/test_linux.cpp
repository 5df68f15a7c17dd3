// The game as a Linux desktop program: installed into a prefix, its desktop files, keyboard-only
// and controller play through the screens, the volume setting, screenshots, --help.
#include "harness_run.h"
#include "platform/settings.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <filesystem>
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

bool Says(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The defaults, with the master volume and mute of the - + M keys.
Settings VolumeSettings(int volume, bool muted)
{
    Settings s;
    s.volume = volume;
    s.muted = muted;
    return s;
}

// A shell command with its output and status, for the tools around the game.
GameRun Shell(const std::string& command)
{
    GameRun run;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return run;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.output.append(buf, n);
    const int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A headless run with its own data folder, player's folders and sound trace.
struct Desktop {
    explicit Desktop(const std::string& name) : dir(TestDir(name)), data(WritableDataDir(dir)) {}
    std::string Env() const { return "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config"; }
    GameRun Run(const std::string& script, long long frames, const std::string& more = "")
    {
        std::ofstream(dir + "/in.txt") << script;
        return RunGame("--headless --seed 5 --frames " + std::to_string(frames) + " --data " + data + " --input " +
                           dir + "/in.txt --sound-trace " + dir + "/trace.txt " + more,
                       Env());
    }
    std::string Trace() const { return Read(dir + "/trace.txt"); }
    fs::path Settings() const { return fs::path(dir) / "config" / "tromsel" / "settings.ini"; }
    std::string dir, data;
};

// Frame of the first trace line saying what, from frame `from` on; -1 when there is none.
long long FirstFrame(const std::string& trace, const std::string& what, long long from = 0)
{
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        long long frame = 0;
        std::string rest;
        words >> frame;
        std::getline(words >> std::ws, rest);
        if (frame >= from && rest == what) return frame;
    }
    return -1;
}

constexpr const char* kMenuMusic = "play Musik/musik_menu.mp3";
constexpr const char* kWorldMusic = "play musik/musik_welt1.mp3";
constexpr const char* kLanding = "play Sound/Tromsel_pump.wav";
constexpr const char* kStopAll = "stop all";

// The two layouts of an installation: cmake --install's, and the Debian package's component.
struct Layout {
    const char* name;
    const char* component;  // empty: the default installation
    const char* binary;
    const char* data;
    std::vector<const char*> only;  // files of this layout alone
    bool fontLink;                  // the font a relative link to the system's (the package depends on it)
};

const Layout kLayouts[] = {
    {"cmake", "", "bin/tromsel", "share/tromsel", {}, false},
    {"deb",
     "deb",
     "games/tromsel",
     "share/games/tromsel",
     {"share/doc/tromsel/copyright", "share/doc/tromsel/changelog.Debian.gz", "share/lintian/overrides/tromsel"},
     true},
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class Installed : public ::testing::TestWithParam<Layout> {};

TEST_P(Installed, RunsFromAnyFolderSavesToThePlayersFolderAndItsDesktopFilesValidate)
{
    const Layout& l = GetParam();
    const std::string dir = TestDir(std::string("install_") + l.name);
    const fs::path build = fs::path(TROMSEL_BINARY).parent_path();
    const fs::path prefix = fs::path(dir) / "prefix";
    const std::string component = *l.component ? std::string(" --component ") + l.component : "";
    const GameRun install = Shell("cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "'" +
                                  component);
    ASSERT_EQ(install.status, 0) << install.output;
    const fs::path data = prefix / l.data;
    const fs::path desktopFile = prefix / "share/applications/de.tromsel.Tromsel.desktop";
    const fs::path metainfo = prefix / "share/metainfo/de.tromsel.Tromsel.metainfo.xml";
    std::vector<fs::path> files = {
        prefix / l.binary, data / "bilder/menu/titelbild.png",    data / "program/icon_32.png", desktopFile,
        metainfo,          prefix / "share/man/man6/tromsel.6.gz"};
    for (const char* size : {"32x32", "64x64", "128x128", "256x256"})
        files.push_back(prefix / "share/icons/hicolor" / size / "apps/de.tromsel.Tromsel.png");
    for (const char* file : l.only) files.push_back(prefix / file);
    for (const fs::path& file : files) EXPECT_TRUE(fs::exists(file)) << file;
    for (const Layout& other : kLayouts) {
        if (other.name == l.name) continue;
        EXPECT_FALSE(fs::exists(prefix / other.binary)) << other.binary;
        for (const char* file : other.only) EXPECT_FALSE(fs::exists(prefix / file)) << file;
    }
    EXPECT_FALSE(fs::exists(data / "bilder/saveit.png")) << "no progress file of a local session";
    const fs::path font = data / "fonts/DejaVuSans.ttf";
    if (l.fontLink) {
        const fs::path link = fs::read_symlink(font);
        EXPECT_TRUE(link.is_relative()) << link;
        EXPECT_EQ((fs::path("/usr") / l.data / "fonts" / link).lexically_normal(),
                  fs::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    } else {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(font))) << font;
    }

    // From a folder of its own, with nothing but the prefix to find its data in; a new game
    // saves at once, into the player's folder, though the data folder would let it write there.
    const std::string elsewhere = dir + "/elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere + "/in.txt") << "20 click 400 300\n200 click 200 330\n";
    const GameRun game = Shell("cd '" + elsewhere + "' && XDG_DATA_HOME='" + elsewhere + "/user' XDG_CONFIG_HOME='" +
                               elsewhere + "/config' '" + (prefix / l.binary).string() +
                               "' --headless --frames 400 --input in.txt --screenshot shot.png");
    EXPECT_EQ(game.status, 0) << game.output;
    EXPECT_TRUE(fs::exists(elsewhere + "/shot.png"));
    EXPECT_TRUE(fs::exists(elsewhere + "/user/tromsel/bilder/saveit.png"));
    EXPECT_FALSE(fs::exists(data / "bilder/saveit.png"));

    const GameRun desktop = Shell("desktop-file-validate '" + desktopFile.string() + "'");
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    // A dock matches the game's window to this entry by the class the game gives its window.
    EXPECT_TRUE(Says(Read(desktopFile), "\nStartupWMClass=" TROMSEL_APP_ID "\n")) << Read(desktopFile);
    const GameRun appstream = Shell("appstreamcli validate --no-net '" + metainfo.string() + "'");
    EXPECT_EQ(appstream.status, 0) << appstream.output;
}

INSTANTIATE_TEST_SUITE_P(Linux, Installed, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(Linux, IntroLeavesWithEnterOrSpace)
{
    for (const char* key : {"space", "enter"}) {
        Desktop d(std::string("intro_") + key);
        const GameRun run = d.Run(Keys(20, key), 60);
        ASSERT_EQ(run.status, 0) << run.output;
        const long long menu = FirstFrame(d.Trace(), kMenuMusic);
        EXPECT_GT(menu, 20) << key;
        EXPECT_LT(menu, 30) << key << ": the menu follows at once";
    }
}

// After the intro (Space at frame 20) the cursor stands at x = 0, left of every band.
struct MenuKeys {
    const char* keys;
    const char* choice;
};

void PrintTo(const MenuKeys& k, std::ostream* os) { *os << '"' << k.keys << "\" -> " << k.choice; }

class MenuArrows : public ::testing::TestWithParam<MenuKeys> {};

TEST_P(MenuArrows, WalkTheBandsAndEnterChooses)
{
    const MenuKeys& c = GetParam();
    const std::string choice = c.choice;
    Desktop d("menu_keys");
    // Quitting ends the run at once; every other choice runs until its frames are used up.
    const GameRun run = d.Run(Keys(20, "space") + Keys(200, c.keys), choice == "quit" ? 100000 : 500);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = d.Trace();
    const bool stopped = FirstFrame(trace, kStopAll, 200) > 0;
    const bool world = FirstFrame(trace, kWorldMusic, 200) > 0;
    const bool saved = fs::exists(fs::path(d.data) / "bilder" / "saveit.png");
    EXPECT_EQ(stopped, choice == "new game" || choice == "continue") << "both stop the menu music";
    EXPECT_EQ(world, choice == "continue") << "continuing starts the world music";
    EXPECT_EQ(saved, choice == "new game" || choice == "continue");
}

INSTANTIATE_TEST_SUITE_P(Linux, MenuArrows,
                         ::testing::Values(MenuKeys{"right enter", "new game"},
                                           MenuKeys{"right right enter", "continue"},
                                           MenuKeys{"right right right right left left enter", "continue"},
                                           MenuKeys{"right right right enter", "info"},
                                           MenuKeys{"right right right right enter", "quit"},
                                           // the last band is the last stop
                                           MenuKeys{"right right right right right enter", "quit"},
                                           // no band left of the start
                                           MenuKeys{"left enter", "nothing"}));

TEST(Linux, InfoPictureGoesBackWithSpaceAndKeepsTheMenuMusic)
{
    Desktop d("info_keys");
    const GameRun run = d.Run(Keys(20, "space") + Keys(200, "right right right enter") + Keys(420, "space") +
                                  Keys(700, "left enter"),
                              1000);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = d.Trace();
    EXPECT_EQ(FirstFrame(trace, kMenuMusic, 30), -1) << "back in the menu without a restart of its music";
    // Back in the menu the cursor is still on the info band; one step left is "continue".
    EXPECT_GT(FirstFrame(trace, kWorldMusic, 700), 700) << trace;
}

TEST(Linux, EndingLeavesWithSpace)
{
    Desktop d("ending_keys");
    // Seed 2 puts the final level at map node (1, 15); test mode frees the walker, F3 puts it
    // into world 3, three walks reach the final level, F6 wins it.
    const GameRun run = d.Run(Keys(20, "space") + Keys(200, "right enter") +
                                  "350 down s\n351 up s\n352 down l\n353 up l\n355 down f3\n356 up f3\n"
                                  "360 down left\n362 up left\n500 down down\n502 up down\n640 down left\n642 up left\n"
                                  "780 down enter\n782 up enter\n880 down f6\n881 up f6\n" +
                                  Keys(1000, "space"),
                              1100, "--seed 2");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = d.Trace();
    const long long won = FirstFrame(trace, kStopAll, 700);
    ASSERT_GT(won, 870) << trace;
    EXPECT_GE(FirstFrame(trace, kMenuMusic, won), won) << "the ending plays";
    EXPECT_GE(FirstFrame(trace, kStopAll, 1000), 1000) << "Space ends the ending";
}

TEST(Linux, VirtualControllerPlaysFromTheIntroIntoALevel)
{
    Desktop d("pad");
    // B leaves the intro, the d-pad walks the menu, A chooses; the stick walks the map, B
    // enters the level.
    const GameRun run = d.Run(Keys(20, "b", "pad ") + Keys(200, "dpright a", "pad ") +
                                  "400 pad axis leftx 30000\n402 pad axis leftx 10000\n404 pad axis leftx 0\n" +
                                  Keys(600, "b", "pad "),
                              800, "--record " + d.dir + "/rec.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = d.Trace();
    EXPECT_GT(FirstFrame(trace, kMenuMusic), 20);
    EXPECT_GT(FirstFrame(trace, kStopAll, 200), 200) << "new game chosen";
    const long long level = FirstFrame(trace, kWorldMusic, 600);
    EXPECT_GT(level, 600) << "the level was built\n" << trace;
    EXPECT_GT(FirstFrame(trace, kLanding, level), level) << "and Tromsel lands in it\n" << trace;

    // The recording keeps the controller, and plays the same game again.
    const std::string recording = Read(d.dir + "/rec.txt");
    EXPECT_TRUE(Says(recording, "20 pad down b\n")) << recording;
    EXPECT_TRUE(Says(recording, "400 pad axis leftx 30000\n")) << recording;
    const GameRun replay = d.Run(recording, 800);
    ASSERT_EQ(replay.status, 0) << replay.output;
    EXPECT_EQ(d.Trace(), trace);
}

TEST(Linux, ControllerStartPausesPlayAndBadPadLinesAreRefused)
{
    Desktop d("pad_pause");
    // Paused by Start, F6 (test mode) cannot win: the run uses up its frames.
    EXPECT_EQ(d.Run(Keys(30, "start", "pad ") + Keys(50, "s f6"), 200, "--level 40").status, 4);
    EXPECT_EQ(d.Run(Keys(30, "start start", "pad ") + Keys(60, "s f6"), 200, "--level 40").status, 0);
    for (const char* bad : {"10 pad down nosuchbutton\n", "10 pad axis leftx 40000\n", "10 pad press a\n"}) {
        const GameRun run = d.Run(bad, 20);
        EXPECT_EQ(run.status, 2) << bad << run.output;
        EXPECT_TRUE(Says(run.output, "in.txt:1:")) << run.output;
    }
}

TEST(Linux, SettingsFileParsing)
{
    struct Case {
        const char* text;
        bool ok;
        int volume;
        bool muted;
    };
    const Case cases[] = {
        {"", true, 100, false},
        {"# tromsel settings\nvolume=70\nmuted=1\n", true, 70, true},
        {"  volume = 0  # silent\n", true, 0, false},
        {"volume=75\n", false, 100, false},  // not a step
        {"volume=110\n", false, 100, false},
        {"volume=-10\n", false, 100, false},
        {"volume=\n", false, 100, false},
        {"muted=yes\n", false, 100, false},
        {"volume=50\nloudness=3\n", true, 50, false},  // a newer game's line is no damage
        {"volume=50\nmuted=2\n", false, 50, false},    // a bad line spoils only itself
        {"\x01\xff\xfe", false, 100, false},
    };
    for (const Case& c : cases) {
        Settings s;
        std::istringstream in(c.text);
        std::string error;
        EXPECT_EQ(parse_settings(in, s, error), c.ok) << c.text;
        EXPECT_EQ(s.volume, c.volume) << c.text;
        EXPECT_EQ(s.muted, c.muted) << c.text;
        if (!c.ok) {
            EXPECT_TRUE(Says(error, "line ")) << error;
        }
    }
    Settings round = VolumeSettings(40, true), back;
    std::istringstream in(format_settings(round));
    std::string error;
    ASSERT_TRUE(parse_settings(in, back, error));
    EXPECT_EQ(back.volume, 40);
    EXPECT_TRUE(back.muted);
}

TEST(Linux, VolumeKeysAreKeptBetweenRuns)
{
    Desktop d("volume");
    GameRun run = d.Run(Keys(10, "minus minus minus m"), 60);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Says(run.output, "volume 70%")) << run.output;
    EXPECT_TRUE(Says(run.output, "muted")) << run.output;
    EXPECT_EQ(Read(d.Settings()), format_settings(VolumeSettings(70, true)));
    EXPECT_FALSE(fs::exists(d.Settings().string() + ".tmp"));

    // Read at start: + raises from the kept 70 and unmutes.
    run = d.Run(Keys(10, "plus"), 30);
    EXPECT_TRUE(Says(run.output, "volume 80%")) << run.output;
    run = d.Run(Keys(10, "plus plus plus plus"), 60);
    EXPECT_TRUE(Says(run.output, "volume 100%")) << "never above full\n" << run.output;

    // A damaged line is named, and has its default until the next change.
    std::ofstream(d.Settings()) << "volume=loud\n";
    run = d.Run(Keys(10, "minus"), 30);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Says(run.output, "has damaged lines")) << run.output;
    EXPECT_TRUE(Says(run.output, "volume 90%")) << run.output;
    EXPECT_EQ(Read(d.Settings()), format_settings(VolumeSettings(90, false)));
}

// The picture is the intro as it was drawn, not a blank one: a headless run keeps its frames
// for a screenshot only when something may ask for one.
TEST(Linux, F12WritesAScreenshotIntoThePlayersFolder)
{
    Desktop d("f12");
    const GameRun run = d.Run(Keys(30, "f12"), 60);
    ASSERT_EQ(run.status, 0) << run.output;
    int shots = 0;
    for (const auto& e : fs::directory_iterator(d.dir + "/user/tromsel"))
        if (e.path().extension() == ".png") {
            ++shots;
            EXPECT_TRUE(Says(run.output, "screenshot written to " + e.path().string())) << run.output;
            SDL_Surface* shot = IMG_Load(e.path().c_str());
            ASSERT_NE(shot, nullptr) << IMG_GetError();
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(shot);
            ASSERT_NE(argb, nullptr) << SDL_GetError();
            const auto* pixels = static_cast<const std::uint32_t*>(argb->pixels);
            const std::vector<std::uint32_t> row(pixels, pixels + argb->w);  // the pitch is the width in this format
            EXPECT_NE(std::count(row.begin(), row.end(), row.front()), std::ptrdiff_t(row.size())) << "a blank picture";
            SDL_FreeSurface(argb);
        }
    EXPECT_EQ(shots, 1);
}

TEST(Linux, HelpListsOptionsAndKeysAndVersionPrintsIt)
{
    const GameRun help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* what :
         {"--window", "--headless", "--input", "F11", "Alt+Enter", "F12", "controller", "settings.ini"})
        EXPECT_TRUE(Says(help.output, what)) << what;
    const GameRun version = RunGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(Says(version.output, "tromsel 0.")) << version.output;
}

}  // namespace
