// The game's two languages: which one a run picks, the setting that keeps it, and the screens
// in each: English where it is chosen, German exactly as it has always been everywhere else.
#include "harness_run.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr Language de = Language::German, en = Language::English;

TEST(Language, TheRunsLanguageFromOptionSettingAndEnvironment)
{
    struct Case {
        LanguageSources from;
        Language want;
    };
    const Case cases[] = {
        {{}, de},                         // nothing named
        {{"", "", "", "", "", "C"}, de},  // C, POSIX: the game's own
        {{"", "", "", "", "", "POSIX"}, de},
        {{"", "", "", "", "", "C.UTF-8"}, de},
        {{"", "", "", "", "", "de_DE.UTF-8"}, de},
        {{"", "", "", "", "", "de_AT@euro"}, de},
        {{"", "", "", "", "", "en_GB.UTF-8"}, en},
        {{"", "", "", "", "", "fr_FR.UTF-8"}, en},                        // another language: English
        {{"", "", "", "", "de_CH.UTF-8", "en_US.UTF-8"}, de},             // LC_MESSAGES over LANG
        {{"", "", "", "fr_FR.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}, en},  // LC_ALL over both
        {{"", "", "en", "de_DE.UTF-8", "", ""}, en},                      // LANGUAGE over the locale
        {{"", "", "en", "", "", ""}, en},                                 // ... even under C
        {{"", "", "fr:de:en", "", "", "en_US.UTF-8"}, de},                // the first the game has
        {{"", "", "fr_CA:en_GB", "", "", "de_DE.UTF-8"}, en},
        {{"", "", "fr", "", "", "de_DE.UTF-8"}, en},  // only others: English
        {{"", "", "", "", "", "de_DE.UTF-8"}, de},    // LANGUAGE empty: not given
        {{"", "en", "", "", "", "de_DE.UTF-8"}, en},  // the setting over the system
        {{"", "de", "en", "", "", "en_US.UTF-8"}, de},
        {{"", "fr", "", "", "", "de_DE.UTF-8"}, de},  // an unknown setting counts not
        {{"en", "de", "de", "", "", "C"}, en},        // the option over all
        {{"de", "en", "en", "", "", "en_US.UTF-8"}, de},
    };
    for (const Case& c : cases) {
        const LanguageSources& s = c.from;
        EXPECT_EQ(choose_language(s), c.want)
            << "option '" << s.option << "' setting '" << s.setting << "' LANGUAGE '" << s.language << "' LC_ALL '"
            << s.lcAll << "' LC_MESSAGES '" << s.lcMessages << "' LANG '" << s.lang << "'";
    }
}

TEST(Language, TheSettingsFileKeepsTheLanguageBesideTheVolume)
{
    struct Case {
        const char* text;
        bool ok;
        const char* language;
    };
    const Case cases[] = {
        {"volume=50\nlanguage=en\n", true, "en"},
        {"language = de # German\n", true, "de"},
        {"volume=50\n", true, ""},
        {"language=fr\n", false, ""},
        {"language=\n", false, ""},
        {"language=EN\n", false, ""},
    };
    for (const Case& c : cases) {
        Settings s;
        std::istringstream in(c.text);
        std::string error;
        EXPECT_EQ(parse_settings(in, s, error), c.ok) << c.text;
        EXPECT_EQ(s.language, c.language) << c.text;
    }
    // A volume change writes the file anew: the language stays in it, and no line is made up.
    Settings kept;
    kept.volume = 30;
    kept.language = "en";
    Settings back;
    std::istringstream in(format_settings(kept));
    std::string error;
    ASSERT_TRUE(parse_settings(in, back, error));
    EXPECT_EQ(back.language, "en");
    EXPECT_EQ(back.volume, 30);
    EXPECT_EQ(format_settings(Settings{}).find("language"), std::string::npos);
}

// ---- the screens in both languages --------------------------------------------------------

struct Rect {
    int x0, y0, x1, y1;
};

struct Screen {
    const char* name;
    const char* script;  // input script
    long long frames;
    const char* more;         // further options
    std::vector<Rect> words;  // where the screen's words are
};

const Screen kScreens[] = {
    {"menu", "10 click 400 300\n", 200, "", {{90, 490, 650, 530}}},
    {"intro", "", 150, "", {{0, 515, 800, 590}}},  // the first caption
    {"info",
     "10 click 400 300\n200 click 530 450\n",
     400,
     "",
     {{230, 35, 570, 95}, {140, 110, 470, 360}, {40, 425, 760, 515}}},
    {"hud", "", 100, "--level 1", {{8, 68, 68, 96}, {734, 98, 794, 126}, {170, 566, 700, 598}}},
};

using Pixels = std::vector<std::uint32_t>;

Pixels Load(const std::string& png)
{
    Pixels out;
    SDL_Surface* shot = IMG_Load(png.c_str());
    if (!shot) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            out.push_back(static_cast<const std::uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x]);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    return out;
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run of one screen in its own folders; the screenshot's file bytes.
struct Shooter {
    explicit Shooter(const std::string& name) : dir(TestDir(name)), data(WritableDataDir(dir)) {}
    std::string Shot(const Screen& s, const std::string& tag, const std::string& env, const std::string& dataDir = "",
                     const std::string& option = "")
    {
        const std::string script = dir + "/" + s.name + ".txt", png = dir + "/" + s.name + "_" + tag + ".png";
        std::ofstream(script) << s.script;
        const GameRun run = RunGame(std::string("--headless --seed 5 --frames ") + std::to_string(s.frames) + " " +
                                        s.more + " " + option + " --data " + (dataDir.empty() ? data : dataDir) +
                                        " --input " + script + " --screenshot " + png,
                                    "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config " + env);
        EXPECT_TRUE(run.status == 0 || run.status == 4) << s.name << " " << tag << ": " << run.output;
        return png;
    }
    std::string dir, data;
};

TEST(Language, EnglishScreensHoldTheirOwnWordsAndGermanOnesStayAsTheyWere)
{
    Shooter g("language_screens");
    // The German screens of a data folder without any translation: the game as it was.
    const std::string bare = g.dir + "/bare";
    fs::create_directories(bare);
    for (const auto& entry : fs::directory_iterator(g.data))
        if (entry.path().filename() != "lang" && entry.path().filename() != "locale")
            fs::create_symlink(entry.path(), bare / entry.path().filename());
    for (const Screen& s : kScreens) {
        const std::string german = Read(g.Shot(s, "bare", "", bare));
        ASSERT_FALSE(german.empty()) << s.name;
        EXPECT_EQ(Read(g.Shot(s, "none", "")), german) << s.name << ": the German screen moved";
        // English: other words where the German ones were, and words, not an empty patch.
        const Pixels de = Load(g.dir + "/" + s.name + "_bare.png");
        const Pixels en = Load(g.Shot(s, "en", "LANGUAGE=en"));
        ASSERT_EQ(de.size(), 800u * 600u);
        ASSERT_EQ(en.size(), de.size());
        for (const Rect& r : s.words) {
            int differ = 0;
            std::map<std::uint32_t, int> colours;
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x) {
                    differ += de[y * 800 + x] != en[y * 800 + x];
                    ++colours[en[y * 800 + x]];
                }
            int most = 0;
            for (const auto& [c, n] : colours) most = std::max(most, n);
            const int area = (r.x1 - r.x0) * (r.y1 - r.y0);
            EXPECT_GT(differ, area / 20) << s.name << ": the English words at (" << r.x0 << ", " << r.y0
                                         << ") are the German ones";
            EXPECT_GT(area - most, area / 20) << s.name << ": nothing written at (" << r.x0 << ", " << r.y0 << ")";
        }
    }
}

// The whole road from the environment, the settings file and the command line to the screen.
TEST(Language, TheSystemTheSettingAndTheOptionChooseTheScreensLanguage)
{
    Shooter g("language_chosen");
    const Screen& menu = kScreens[0];
    const std::string german = Read(g.Shot(menu, "none", "")), english = Read(g.Shot(menu, "env", "LANGUAGE=en"));
    ASSERT_NE(german, english);
    struct Run {
        const char* tag;
        const char* env;
        const char* setting;  // settings.ini's language line
        const char* option;
        bool english;
    };
    const Run runs[] = {
        {"C", "LANG=C", "", "", false},
        {"de", "LANG=de_DE.UTF-8", "", "", false},
        {"language_de", "LANGUAGE=de LANG=en_US.UTF-8", "", "", false},
        {"fr", "LANG=fr_FR.UTF-8", "", "", true},
        {"setting_en", "LANG=de_DE.UTF-8", "language=en\n", "", true},
        {"setting_de", "LANGUAGE=en", "language=de\n", "", false},
        {"option_en", "LANG=de_DE.UTF-8", "language=de\n", "--language en", true},
        {"option_de", "LANGUAGE=en", "", "--language de", false},
    };
    for (const Run& r : runs) {
        fs::create_directories(g.dir + "/config/tromsel");
        std::ofstream(g.dir + "/config/tromsel/settings.ini") << "volume=80\n" << r.setting;
        EXPECT_EQ(Read(g.Shot(menu, r.tag, r.env, "", r.option)), r.english ? english : german)
            << r.env << " '" << r.setting << "' " << r.option << ": not the " << (r.english ? "English" : "German")
            << " menu";
    }
    const GameRun bad = RunGame("--headless --language fr --frames 1");
    EXPECT_EQ(bad.status, 2) << bad.output;
}

}  // namespace
