// The player's own levels: the folder's files by the levels' names, the screen that lists them
// (play, edit, a new level), and the title menu's ways to it beside its four bands.
#include "harness_run.h"
#include "level/level_folder.h"
#include "platform/files.h"
#include "platform/language.h"
#include "screens/eigene_level.h"
#include "screens/eigene_level_bild.h"
#include "screens/title_menu.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A level in the documented format that Tromsel wins by walking right: the key just ahead of
// him on the floor, the door behind it.
std::string Level(const std::string& name)
{
    std::string text =
        "tromsel-level 1\nname: " + name +
        "\nworld: 1\nstones: world1\nbackdrop: world1 5\nlight: off\nambient: 000000\nstart: 120 480\npicture:\n";
    for (int row = 0; row < 12; ++row) text += "................\n";
    return text + "..K.D...........\n1111111111111111\n";
}
const std::string kKaputt = "tromsel-level 1\nname: Halb fertig\n";

// A player's folder made by the test: XDG_DATA_HOME is dir/user, the levels in its tromsel/levels/.
struct Ordner {
    explicit Ordner(const std::string& name) : dir(TestDir(name)), levels(dir + "/user/tromsel/levels/")
    {
        fs::create_directories(levels);
    }
    void Datei(const std::string& file, const std::string& text) const
    {
        std::ofstream(levels + file, std::ios::binary) << text;
    }
    GameRun Run(const std::string& script, long long frames, const std::string& more = "") const
    {
        std::ofstream(dir + "/in.txt") << script;
        return RunGame("--headless --seed 3 --frames " + std::to_string(frames) + " --input " + dir + "/in.txt " + more,
                       "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config");
    }
    std::string dir, levels;
};

// The title menu from the intro, then E: the list from frame 200 on.
const std::string kZurListe = "10 click 400 300\n200 down e\n201 up e\n";

std::string Read(const std::string& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The pixels of a screenshot's rectangle within 40 of a colour in each channel.
int Pixel(const std::string& png, SDL_Rect r, Uint32 rgb)
{
    SDL_Surface* shot = IMG_Load(png.c_str());
    if (!shot) return -1;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint32 p = static_cast<const Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x];
            bool nah = true;
            for (int shift : {16, 8, 0})
                nah = nah && std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) < 40;
            n += nah;
        }
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    return n;
}

// The pixels in which two screenshots' rectangles differ.
int Verschieden(const std::string& a, const std::string& b, SDL_Rect r)
{
    SDL_Surface* bilder[2] = {IMG_Load(a.c_str()), IMG_Load(b.c_str())};
    int n = -1;
    if (bilder[0] && bilder[1]) {
        SDL_Surface* x = SDL_ConvertSurfaceFormat(bilder[0], SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* y = SDL_ConvertSurfaceFormat(bilder[1], SDL_PIXELFORMAT_ARGB8888, 0);
        n = 0;
        for (int row = r.y; row < r.y + r.h; ++row)
            for (int col = r.x; col < r.x + r.w; ++col)
                n += static_cast<const Uint32*>(x->pixels)[row * (x->pitch / 4) + col] !=
                     static_cast<const Uint32*>(y->pixels)[row * (y->pitch / 4) + col];
        SDL_FreeSurface(x);
        SDL_FreeSurface(y);
    }
    for (SDL_Surface* s : bilder) SDL_FreeSurface(s);
    return n;
}

// The rectangle of the list's row (0 the first shown), left of the chosen level's fields.
SDL_Rect Zeile(int zeile)
{
    return {eigene::kZeileLinks, eigene::ZeilenMitte(zeile) - 12, eigene::kSpielenX - 70 - eigene::kZeileLinks, 24};
}

}  // namespace

// ---- the folder ----------------------------------------------------------------------------

// The good levels by name (letter case aside, numbers by value), the damaged ones after them with
// their reasons;
// no other file, hidden file, folder, pipe or link is a level of the list.
TEST(EigeneLevel, TheFolderListsItsLevelFilesByNameAndADamagedOneWithWhy)
{
    const Ordner o("eigene_liste");
    o.Datei("b.txt", Level("zwergenweg"));
    o.Datei("a.txt", Level("Mondschein"));
    o.Datei("c.txt", Level("Abendrot"));
    o.Datei("d.txt", Level("Level 10"));
    o.Datei("e.txt", Level("level 9"));
    o.Datei("f.txt", Level("Level 09"));  // the same name as e.txt's: by the file then
    o.Datei("kaputt.txt", kKaputt);
    o.Datei("b_kaputt.txt", kKaputt);
    o.Datei("notizen.md", Level("Keine Datei der Liste"));
    o.Datei(".versteckt.txt", Level("Versteckt"));
    fs::create_directories(o.levels + "ordner.txt");
    ASSERT_EQ(mkfifo((o.levels + "rohr.txt").c_str(), 0600), 0);  // would hang a reader waiting for a writer
    fs::create_symlink(o.levels + "a.txt", o.levels + "verweis.txt");
    fs::create_symlink(o.dir + "/anderswo.txt", o.levels + "ins_leere.txt");

    const std::vector<FolderLevel> list = ListLevelFolder(o.levels);
    std::vector<std::string> names;
    for (const FolderLevel& l : list) names.push_back(l.error ? l.file : l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Abendrot", "level 9", "Level 09", "Level 10", "Mondschein",
                                               "zwergenweg", "b_kaputt.txt", "kaputt.txt"}));
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0].path, o.levels + "c.txt");
    ASSERT_TRUE(list[7].error);
    EXPECT_EQ(list[7].error->Message(), o.levels + "kaputt.txt:2: no 'world:' line");
    EXPECT_EQ(list[7].error->Text(), "Zeile 2: »world:« fehlt");

    EXPECT_TRUE(ListLevelFolder(o.dir + "/nirgends/").empty());
}

TEST(EigeneLevel, ANewLevelTakesTheFirstNameNothingInTheFolderHas)
{
    const Ordner o("eigene_neu");
    EXPECT_EQ(NextFreeLevelFile(o.levels), o.levels + "level01.txt");
    o.Datei("level01.txt", kKaputt);
    fs::create_symlink(o.dir + "/anderswo.txt", o.levels + "level02.txt");  // a link to nothing is there too
    EXPECT_EQ(NextFreeLevelFile(o.levels), o.levels + "level03.txt");
}

// ---- the screen ----------------------------------------------------------------------------

// Keys from a fresh list (Abendrot, Mondschein, the damaged file, "Neuer Level", "Zurück"):
// what the screen hands on, and the level to play or the file to edit.
TEST(EigeneLevel, TheListPlaysEditsOrMakesANewLevelAndGoesBack)
{
    const Ordner o("eigene_tasten");
    o.Datei("a.txt", Level("Mondschein"));
    o.Datei("c.txt", Level("Abendrot"));
    o.Datei("kaputt.txt", kKaputt);
    platform_files_set_user_dir(o.dir + "/user/tromsel");
    struct Case {
        const char* keys;
        GameState next;
        std::string what;  // the level's name to play, or the file to edit
    };
    const Case cases[] = {
        {"", StateEigeneLevel, ""},
        {"enter", StatePlay, "Abendrot"},
        {"down right left enter", StatePlay, "Mondschein"},
        {"right enter", StateEditor, o.levels + "c.txt"},
        {"down down enter", StateEigeneLevel, ""},  // damaged: its reason shows, nothing else
        {"down down right enter", StateEigeneLevel, ""},
        {"down down down enter", StateEditor, o.levels + "level01.txt"},
        {"up enter", StateMenu, ""},  // from the first row round to "Zurück"
        {"down esc", StateMenu, ""},
    };
    for (const Case& c : cases) {
        EigeneLevel screen;
        screen.Oeffne();
        std::istringstream keys(c.keys);
        for (std::string key; keys >> key;) {
            const WPARAM code = key == "up"      ? VK_UP
                                : key == "down"  ? VK_DOWN
                                : key == "left"  ? VK_LEFT
                                : key == "right" ? VK_RIGHT
                                : key == "esc"   ? VK_ESCAPE
                                                 : VK_RETURN;
            screen.Taste(code, key == "enter");
        }
        const GameState next = screen.Update();
        EXPECT_EQ(next, c.next) << c.keys;
        if (next == StatePlay) {
            EXPECT_EQ(screen.Spiel().name, c.what) << c.keys;
        } else if (next == StateEditor) {
            EXPECT_EQ(screen.EditorPfad(), c.what) << c.keys;
        }
        EXPECT_EQ(screen.Update(), StateEigeneLevel) << "a choice is handed on once: " << c.keys;
    }

    // A level is played as its file is now: one damaged since the list was read is not.
    EigeneLevel screen;
    screen.Oeffne();
    o.Datei("c.txt", kKaputt);
    screen.Taste(VK_RETURN, true);
    EXPECT_EQ(screen.Update(), StateEigeneLevel);
    EXPECT_TRUE(screen.m_Level[0].error) << "the row shows it damaged now";
    platform_files_set_user_dir("");
}

// The line below the list: a damaged level's reason, with its line, in the game's language.
TEST(EigeneLevel, TheLineBelowTheListSaysWhyALevelIsDamagedInTheGamesLanguage)
{
    const Ordner o("eigene_warum");
    o.Datei("a.txt", Level("Abendrot"));
    o.Datei("kaputt.txt", kKaputt);
    platform_files_set_user_dir(o.dir + "/user/tromsel");
    EigeneLevel screen;
    screen.Oeffne();
    EXPECT_EQ(screen.Meldung(), "") << "a good level chosen";
    screen.Taste(VK_DOWN, false);
    EXPECT_EQ(screen.Meldung(), "Zeile 2: »world:« fehlt");
    platform_set_language(Language::English, TROMSEL_DATA_DIR "/locale");
    EXPECT_EQ(screen.Meldung(), "line 2: no 'world:' line");
    platform_set_language(Language::German, TROMSEL_DATA_DIR "/locale");
    platform_files_set_user_dir("");
}

// The list as a player sees it: by the levels' names (other file names, the same picture; another
// name, another picture), the chosen one gold, the damaged one in its colour with its reason
// below; the menu's corner opens the same list as E.
TEST(EigeneLevel, TheScreenShowsTheLevelsByNameAndTheDamagedOneWithItsReason)
{
    const auto liste = [](const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
                          const std::string& script = kZurListe, const std::string& more = "") {
        const Ordner o(name);
        for (const auto& [file, text] : files) o.Datei(file, text);
        const std::string png = o.dir + "/liste.png";
        const GameRun run = o.Run(script, 240, "--screenshot " + png + " " + more);
        EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
        return png;
    };
    const std::string erste =
        liste("eigene_bild_a", {{"a.txt", Level("Abendrot")}, {"b.txt", Level("Mondschein")}, {"kaputt.txt", kKaputt}});
    const std::string umbenannt =
        liste("eigene_bild_b", {{"y.txt", Level("Abendrot")}, {"x.txt", Level("Mondschein")}, {"kaputt.txt", kKaputt}});
    const std::string andere =
        liste("eigene_bild_c", {{"a.txt", Level("Abendrat")}, {"b.txt", Level("Mondschein")}, {"kaputt.txt", kKaputt}});
    EXPECT_TRUE(Read(erste) == Read(umbenannt));
    EXPECT_TRUE(Read(erste) != Read(andere));

    constexpr Uint32 kGold = 0xFFD04A, kBeschaedigt = 0xE89888;
    EXPECT_GT(Pixel(erste, Zeile(0), kGold), 150) << "the chosen level's name";
    EXPECT_LT(Pixel(erste, Zeile(1), kGold), 20);
    EXPECT_GT(Pixel(erste, Zeile(2), kBeschaedigt), 150) << "the damaged file";
    const SDL_Rect meldung{40, eigene::kMeldungY - 12, 720, 24};
    EXPECT_LT(Pixel(erste, meldung, 0xFFB0A0), 20) << "no reason while a good level is chosen";
    const std::string gewaehlt = liste("eigene_bild_d", {{"a.txt", Level("Abendrot")}, {"kaputt.txt", kKaputt}},
                                       kZurListe + Keys(210, "down"));
    EXPECT_GT(Pixel(gewaehlt, meldung, 0xFFB0A0), 150) << "the damaged file's reason";
    // In English the reason stands there in other words.
    const std::string englisch = liste("eigene_bild_f", {{"a.txt", Level("Abendrot")}, {"kaputt.txt", kKaputt}},
                                       kZurListe + Keys(210, "down"), "--language en");
    EXPECT_GT(Pixel(englisch, meldung, 0xFFB0A0), 150) << "the damaged file's reason in English";
    EXPECT_GT(Verschieden(englisch, gewaehlt, meldung), 300) << "other words than the German ones";

    const std::string ecke =
        liste("eigene_bild_e", {{"a.txt", Level("Abendrot")}, {"b.txt", Level("Mondschein")}, {"kaputt.txt", kKaputt}},
              "10 click 400 300\n200 click 720 534\n");
    EXPECT_TRUE(Read(ecke) == Read(erste));
}

// Enter plays the chosen level from its file; won, or left with Esc, the game comes back to the
// list as it was, not to the menu or the world map.
TEST(EigeneLevel, ALevelPlayedFromTheListComesBackToItWhenWonOrLeft)
{
    const Ordner o("eigene_spielen");
    o.Datei("abendrot.txt", Level("Abendrot"));
    o.Datei("mondschein.txt", Level("Mondschein"));
    const GameRun liste = o.Run(kZurListe, 240, "--screenshot " + o.dir + "/liste.png");
    ASSERT_EQ(liste.status, 0) << liste.output;
    struct Case {
        const char* what;
        std::string script;
    };
    const Case cases[] = {
        {"won", kZurListe + Keys(210, "enter") + "260 down right\n460 up right\n"},
        {"left", kZurListe + Keys(210, "enter") + Keys(300, "esc")},
    };
    for (const Case& c : cases) {
        const std::string png = o.dir + "/" + c.what + ".png";
        const GameRun run = o.Run(c.script, 700, "--screenshot " + png + " --sound-trace " + o.dir + "/trace.txt");
        ASSERT_EQ(run.status, 0) << c.what << "\n" << run.output;
        const std::string trace = Read(o.dir + "/trace.txt");
        // Only the end of a level file's play stops every sound here (the menu's music too).
        EXPECT_NE(trace.find(" stop all\n"), std::string::npos) << c.what << ": the level was played\n" << trace;
        // A win's fanfare is heard: it plays on after the stop.
        const std::string after = trace.substr(trace.rfind(" stop all\n") + 1);
        EXPECT_EQ(after.find("Gamelevelwin") != std::string::npos, std::string(c.what) == "won") << c.what << "\n"
                                                                                                 << trace;
        EXPECT_TRUE(Read(png) == Read(o.dir + "/liste.png")) << c.what << ": back at the list, Abendrot chosen";
    }
}

// An empty folder says what to do and where the folder is, which the screen has made.
TEST(EigeneLevel, AnEmptyFolderSaysHowToMakeALevelAndWhereTheFolderIs)
{
    const Ordner o("eigene_leer");
    fs::remove_all(o.dir + "/user");
    const std::string png = o.dir + "/leer.png";
    const GameRun run = o.Run(kZurListe, 240, "--screenshot " + png);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_directory(o.levels));
    for (const auto& [zeile, farbe] :
         {std::pair{1, 0xFFFFFFu}, {2, 0xFFFFFFu}, {4, 0xB8C4E0u}, {5, 0xB8C4E0u}, {7, 0xB8C4E0u}})
        EXPECT_GT(Pixel(png, {60, eigene::ZeilenMitte(zeile) - 12, 680, 24}, farbe), 100) << zeile;
}

// ---- the title menu ------------------------------------------------------------------------

// A click (or Enter) anywhere on the menu: the four bands choose as ever, at any height; the
// corner right of them opens the own levels above and the options below.
TEST(EigeneLevel, TheMenusBandsStayAndItsCornerLeadsToTheOwnLevelsAndTheOptions)
{
    struct Case {
        int x, y;
        GameState returned, after;  // what the update returns, and where its fade-out leads
    };
    const Case cases[] = {
        {200, 510, StateMenu, StateWorldMap},    {200, 580, StateMenu, StateWorldMap},
        {390, 534, StateMenu, StateLoadGame},    {530, 560, StateMenu, StateInfo},
        {615, 300, StateQuit, StateNone},        {615, 580, StateQuit, StateNone},
        {720, 534, StateEigeneLevel, StateNone}, {720, 570, StateOptionen, StateNone},
        {720, 480, StateMenu, StateNone},        {40, 560, StateMenu, StateNone},
    };
    for (const Case& c : cases) {
        TitleMenu menu;
        SetCursorPos(c.x, c.y);
        menu.TastenKlick();
        EXPECT_EQ(menu.UpdateMenu(), c.returned) << c.x << ", " << c.y;
        EXPECT_EQ(menu.i_NextState, c.after) << c.x << ", " << c.y;
    }
}
