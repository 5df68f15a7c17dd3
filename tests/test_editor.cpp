// The level editor: strokes of the mouse, undo, the limits of a level file, leaving; and whole
// sessions through the harness, saved and read back with the game's own reader.
#include "harness_run.h"
#include "level/level_check.h"
#include "level/level_file.h"
#include "level/level_picture.h"
#include "screens/editor.h"
#include "screens/editor_palette.h"
#include "test_input_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The editor's picture, without pictures: it only counts what it was asked to show.
class NoPicture final : public LevelBild {
public:
    void Zeige(const LevelFile&) override { ++shown; }
    void Zeichne() override {}
    void ZeichneStueck(int, int, int) override {}
    int shown = 0;
};

// The level's picture as the file's legend writes it, row by row.
std::string Picture(const LevelFile& level)
{
    std::string text;
    for (int r = 0; r < kPictureRows; ++r) {
        for (int c = 0; c < kPictureColumns; ++c) text += PictureCharOf(level.cells[r + 2][c + 3]);
        text += '\n';
    }
    return text;
}

std::string Join(const char* const (&rows)[kPictureRows])
{
    std::string text;
    for (const char* row : rows) text += std::string(row) + '\n';
    return text;
}

// The screen point in the middle of a field cell.
void Over(int x, int y) { SetCursorPos(80 + 40 * x + 20, 40 * y + 20); }

class EditorStrokes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetInput();
        m_Editor.Load(nullptr, m_Picture);
        m_Editor.Oeffne(TestDir("editor_strokes") + "/new.txt", StateMenu);
        m_Editor.Zurueck();
        m_Editor.Update();
    }
    void TearDown() override { ResetInput(); }
    void Key(WPARAM key) { m_Editor.Taste(key, false, false); }
    void Strg(WPARAM key)
    {
        m_Editor.Taste(VK_CONTROL, false, false);
        Key(key);
        m_Editor.TasteLos(VK_CONTROL);
    }
    // A stroke with the button through the cells given, an update at each.
    void Stroke(Uint8 button, std::initializer_list<std::pair<int, int>> cells)
    {
        bool first = true;
        for (auto [x, y] : cells) {
            Over(x, y);
            if (first) FeedButton(button, true);
            first = false;
            m_Editor.Update();
        }
        FeedButton(button, false);
        m_Editor.Update();
    }
    NoPicture m_Picture;
    Editor m_Editor;
};

// clang-format off
constexpr const char* kNewLevel[kPictureRows] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "...............D",
};
// clang-format on

// The new level's picture with some rows of its own.
std::string NewLevelWith(std::initializer_list<std::pair<int, const char*>> rows)
{
    std::string picture = Join(kNewLevel);
    for (const auto& [row, text] : rows)
        picture.replace(std::size_t(row) * (kPictureColumns + 1), kPictureColumns, text);
    return picture;
}

}  // namespace

TEST_F(EditorStrokes, ANewLevelIsEmptyWithTheHeroAndTheDoorInTheBottomCorners)
{
    EXPECT_EQ(Picture(m_Editor.Level()), Join(kNewLevel));
    EXPECT_EQ(m_Editor.Level().heroX, 80);
    EXPECT_EQ(m_Editor.Level().heroY, 520);
    // The check sees the walls the game builds: a key is all that is missing.
    EXPECT_EQ(LevelFileWarnings(m_Editor.Level()), std::vector<std::string>{"Der Level hat keinen Schlüssel."});
    EXPECT_FALSE(m_Editor.b_Geaendert);
}

TEST_F(EditorStrokes, ADragPaintsEveryCellOnItsWayAndOneUndoTakesTheWholeStroke)
{
    Key('3');
    // The cursor jumps from (2, 3) to (6, 3) between two updates, then down to (6, 6).
    Stroke(SDL_BUTTON_LEFT, {{2, 3}, {6, 3}, {6, 6}});
    const std::string painted = NewLevelWith(
        {{3, "..33333........."}, {4, "......3........."}, {5, "......3........."}, {6, "......3........."}});
    EXPECT_EQ(Picture(m_Editor.Level()), painted);
    EXPECT_TRUE(m_Editor.b_Geaendert);

    // A right-button stroke clears what it passes: a second step.
    Stroke(SDL_BUTTON_RIGHT, {{3, 3}, {5, 3}});
    EXPECT_EQ(Picture(m_Editor.Level()).substr(17 * 3, 16), "..3...3.........");

    Strg('Z');
    EXPECT_EQ(Picture(m_Editor.Level()), painted);
    Strg('Z');
    EXPECT_EQ(Picture(m_Editor.Level()), Join(kNewLevel));
    Strg('Z');  // nothing left: the level stays
    EXPECT_EQ(Picture(m_Editor.Level()), Join(kNewLevel));
    EXPECT_EQ(m_Editor.m_Meldungen.size(), 1u);
}

TEST_F(EditorStrokes, AClickOnThePaletteChoosesAndAStrokeThatChangesNothingIsNoStep)
{
    SetCursorPos(40 + 20, 6 * 40 + 20);  // the key, right of the door in the left column
    FeedButton(SDL_BUTTON_LEFT, true);
    FeedButton(SDL_BUTTON_LEFT, false);
    m_Editor.Update();
    EXPECT_EQ(kPalette[m_Editor.i_Stueck].code, 31);

    Stroke(SDL_BUTTON_LEFT, {{4, 4}});
    EXPECT_EQ(m_Editor.Level().cells[4 + 2][4 + 3], 31);
    const std::size_t steps = m_Editor.m_Schritte.size();
    Stroke(SDL_BUTTON_LEFT, {{4, 4}});   // the key is there already
    Stroke(SDL_BUTTON_RIGHT, {{8, 8}});  // an empty cell cleared
    EXPECT_EQ(m_Editor.m_Schritte.size(), steps);
}

TEST_F(EditorStrokes, TheKeyboardPlacesAtItsCursorAndTheHeroStartIsAPiece)
{
    m_Editor.i_Stueck = PaletteVon(LevelBild::kHeld);
    for (int i = 0; i < 3; ++i) Key(VK_RIGHT);  // from the middle (8, 7)
    Key(VK_SPACE);
    EXPECT_EQ(m_Editor.Level().heroX, 80 + 40 * 11);
    EXPECT_EQ(m_Editor.Level().heroY, 40 * 7);
    Key(VK_NEXT);  // the items begin with the door
    EXPECT_EQ(kPalette[m_Editor.i_Stueck].code, 30);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(m_Editor.Level().cells[8 + 2][11 + 3], 30);
    Key(VK_DELETE);
    EXPECT_EQ(m_Editor.Level().cells[8 + 2][11 + 3], 0);
}

TEST_F(EditorStrokes, TheTwentyFirstItemOrMonsterIsRefusedAsTheGameWould)
{
    struct Case {
        int code;
        int already;  // the new level's door is an item
    };
    for (const Case c : {Case{34, 1}, Case{50, 0}}) {
        m_Editor.i_Stueck = PaletteVon(c.code);
        // Row 1 holds 14 cells, row 2 the rest.
        for (int i = 0; i < 20 - c.already; ++i) Stroke(SDL_BUTTON_LEFT, {{1 + i % 14, 1 + i / 14}});
        EXPECT_EQ(m_Editor.Level().cells[2 + 2][7 + 3], 0) << c.code;
        Stroke(SDL_BUTTON_LEFT, {{8, 2}});
        EXPECT_EQ(m_Editor.Level().cells[2 + 2][8 + 3], 0) << c.code;
        EXPECT_EQ(m_Editor.m_Meldungen.size(), 1u) << c.code;
        // Another kind in the place of one is no more.
        m_Editor.i_Stueck = PaletteVon(c.code + 1);
        Stroke(SDL_BUTTON_LEFT, {{1, 1}});
        EXPECT_EQ(m_Editor.Level().cells[1 + 2][1 + 3], c.code + 1) << c.code;
        for (int i = 0; i < 20 - c.already + 1; ++i) Strg('Z');
        EXPECT_EQ(Picture(m_Editor.Level()), Join(kNewLevel)) << c.code;
    }
}

TEST_F(EditorStrokes, EscWithUnsavedChangesWarnsFirstAndLeavesTheSecondTime)
{
    Key(VK_ESCAPE);  // nothing changed: it leaves at once
    EXPECT_EQ(m_Editor.Update(), StateMenu);
    m_Editor.Zurueck();

    Stroke(SDL_BUTTON_LEFT, {{3, 3}});
    Key(VK_ESCAPE);
    EXPECT_EQ(m_Editor.Update(), StateEditor);
    EXPECT_EQ(m_Editor.m_Meldungen.size(), 1u);
    Key(VK_LEFT);  // another key in between: the warning counts again
    Key(VK_ESCAPE);
    EXPECT_EQ(m_Editor.Update(), StateEditor);
    Key(VK_ESCAPE);
    EXPECT_EQ(m_Editor.Update(), StateMenu);
}

TEST_F(EditorStrokes, ALevelTheGameCouldNotReadIsNeitherSavedNorPlayedAndASavedOneIsNoLongerUnsaved)
{
    Stroke(SDL_BUTTON_RIGHT, {{15, 13}});  // the only door: the reason shows in the game's language
    Strg('S');
    EXPECT_FALSE(std::filesystem::exists(m_Editor.c_Datei));
    ASSERT_FALSE(m_Editor.m_Meldungen.empty());
    EXPECT_NE(m_Editor.m_Meldungen[0].find("keine Tür"), std::string::npos) << m_Editor.m_Meldungen[0];
    EXPECT_TRUE(m_Editor.b_Geaendert);

    Key(VK_F9);  // nor played
    EXPECT_EQ(m_Editor.Update(), StateEditor);
    EXPECT_NE(m_Editor.m_Meldungen[0].find("keine Tür"), std::string::npos) << m_Editor.m_Meldungen[0];

    Strg('Z');
    Strg('S');
    EXPECT_TRUE(std::filesystem::exists(m_Editor.c_Datei));
    Key(VK_F9);
    EXPECT_EQ(m_Editor.Update(), StatePlay);
    EXPECT_FALSE(m_Editor.b_Geaendert);
}

TEST_F(EditorStrokes, SavingTellsTheChecksWarningsAndWritesTheFileAllTheSame)
{
    m_Editor.i_Stueck = PaletteVon(1);
    for (int x = 3; x <= 5; ++x) Stroke(SDL_BUTTON_LEFT, {{x, 4}, {x, 6}});
    Stroke(SDL_BUTTON_LEFT, {{3, 5}});
    Stroke(SDL_BUTTON_LEFT, {{5, 5}});
    m_Editor.i_Stueck = PaletteVon(31);
    Stroke(SDL_BUTTON_LEFT, {{4, 5}});  // a key walled in
    const std::vector<std::string> warnings = LevelFileWarnings(m_Editor.Level());
    ASSERT_FALSE(warnings.empty());
    Strg('S');
    ASSERT_EQ(m_Editor.m_Meldungen.size(), warnings.size() + 1);
    EXPECT_TRUE(std::equal(warnings.begin(), warnings.end(), m_Editor.m_Meldungen.begin() + 1));
    EXPECT_TRUE(std::filesystem::exists(m_Editor.c_Datei));
    EXPECT_FALSE(m_Editor.b_Geaendert);
}

TEST_F(EditorStrokes, TheNameIsTypedWithShiftForCapitals)
{
    Key('N');
    for (int i = 0; i < 11; ++i) m_Editor.Taste(VK_BACK, i > 0, false);  // "Neues Level", held
    m_Editor.Taste(VK_SHIFT, false, false);
    Key('K');
    m_Editor.TasteLos(VK_SHIFT);
    for (int k : {int('E'), int('L'), int('L'), int('E'), int('R'), VK_SPACE, int('2')}) Key(WPARAM(k));
    Key('W');  // typed, not the next look
    Key(VK_RETURN);
    EXPECT_EQ(m_Editor.Level().name, "Keller 2w");
}

// ---- whole sessions through the harness --------------------------------------------------

namespace {

// A script's click on a palette piece, or on a field cell.
std::string ChoosePiece(long long frame, int code)
{
    int x = 0, y = 0;
    PaletteZelle(PaletteVon(code), x, y);
    return std::to_string(frame) + " click " + std::to_string(x + 20) + " " + std::to_string(y + 20) + "\n";
}
std::string ClickCell(long long frame, int x, int y)
{
    return std::to_string(frame) + " click " + std::to_string(80 + 40 * x + 20) + " " + std::to_string(40 * y + 20) +
           "\n";
}
std::string Ctrl(long long frame, const std::string& key)
{
    const std::string f = std::to_string(frame);
    return f + " down ctrl\n" + f + " down " + key + "\n" + f + " up " + key + "\n" + f + " up ctrl\n";
}

struct Session {
    explicit Session(const std::string& name) : dir(TestDir(name)), level(dir + "/mine.txt") {}
    GameRun Run(const std::string& script, long long frames, const std::string& more = "") const
    {
        std::ofstream(dir + "/in.txt") << script;
        return RunGame("--headless --seed 5 --frames " + std::to_string(frames) + " --editor " + level + " --input " +
                           dir + "/in.txt " + more,
                       "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config");
    }
    LevelFile Saved() const
    {
        std::ostringstream text;
        text << std::ifstream(level, std::ios::binary).rdbuf();
        LevelFile saved;
        LevelFileError error;
        EXPECT_TRUE(ParseLevelFile(text.str(), level, saved, error)) << error.Message();
        return saved;
    }
    std::string dir, level;
};

const std::string kBuilt = NewLevelWith({{0, "...............1"},
                                         {3, "........b......."},
                                         {5, ".....K.........."},
                                         {7, "111............."},
                                         {13, "..........D....D"}});

// The pieces of kBuilt, chosen and placed by clicks and keys from frame 10 on.
std::string Build()
{
    return ChoosePiece(10, 31) + ClickCell(12, 5, 5) + ChoosePiece(14, 30) + ClickCell(16, 10, 13) +
           ChoosePiece(18, 1) + ClickCell(20, 0, 7) + ClickCell(22, 1, 7) + ClickCell(24, 2, 7) + ClickCell(25, 15, 0) +
           ChoosePiece(26, 50) + ClickCell(28, 8, 3) +
           // From the frog two on, one back with Shift, and placed at the cursor the click left.
           "30 down tab\n30 up tab\n31 down tab\n31 up tab\n32 down shift\n32 down tab\n32 up tab\n32 up shift\n"
           "33 down space\n33 up space\n";
}

}  // namespace

TEST(EditorSession, PiecesPlacedByClicksAreSavedExactlyAndEscThenEndsTheRun)
{
    const Session s("editor_session");
    const GameRun run = s.Run(Build() + Ctrl(40, "s") + "50 down esc\n51 up esc\n", 2000);
    ASSERT_EQ(run.status, 0) << run.output;  // ended by Esc, long before the frames ran out
    const LevelFile saved = s.Saved();
    EXPECT_EQ(Picture(saved), kBuilt);
    EXPECT_EQ(saved.heroX, 80);
    EXPECT_EQ(saved.heroY, 520);
    EXPECT_FALSE(std::filesystem::exists(s.level + ".tmp"));
}

TEST(EditorSession, AFileTheGameCannotReadIsNotOpenedAndNotWrittenOver)
{
    const Session s("editor_damaged");
    std::ofstream(s.level) << "tromsel-level 1\nname: x\nbogus: 1\n";
    const GameRun run = s.Run(Build() + Ctrl(40, "s"), 100);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_GT(CountInOutput(run.output, s.level + ":3"), 0u) << run.output;
    std::ostringstream text;
    text << std::ifstream(s.level).rdbuf();
    EXPECT_EQ(text.str(), "tromsel-level 1\nname: x\nbogus: 1\n");
}

TEST(EditorSession, TestPlayWinsOrLeavesWithEscAndTheEditorComesBackWithTheLayoutAsItWas)
{
    // The key on the floor between Tromsel's start and the new level's door: walking right
    // takes it and reaches the door.
    const std::string key = ChoosePiece(10, 31) + ClickCell(12, 6, 13);
    struct Case {
        const char* name;
        std::string play;  // from frame 30, F9 pressed at 20
        bool won;
    };
    const Case cases[] = {
        {"won", "30 down right\n400 up right\n", true},
        // The wand makes a stone in play; Esc leaves, and the editor knows nothing of the stone.
        {"left", "60 down ctrl\n62 up ctrl\n100 down esc\n101 up esc\n", false},
    };
    for (const Case& c : cases) {
        const Session s(std::string("editor_testplay_") + c.name);
        const GameRun run = s.Run(key + "20 down f9\n21 up f9\n" + c.play + Ctrl(500, "s") +
                                      "510 down esc\n511 up esc\n",
                                  2000, "--sound-trace " + s.dir + "/trace.txt");
        ASSERT_EQ(run.status, 0) << c.name << run.output;  // the editor's Esc, with nothing unsaved
        EXPECT_EQ(Picture(s.Saved()), NewLevelWith({{13, "......K........D"}})) << c.name;
        std::ostringstream trace;
        trace << std::ifstream(s.dir + "/trace.txt").rdbuf();
        EXPECT_EQ(CountInOutput(trace.str(), "Gamelevelwin.wav") > 0, c.won) << c.name << trace.str();
    }
}

TEST_F(EditorStrokes, TheSettingsLineChangesTheLookTheLightAndTheNameByClicks)
{
    auto click = [this](int x) {
        SetCursorPos(x, 590);
        FeedButton(SDL_BUTTON_LEFT, true);
        FeedButton(SDL_BUTTON_LEFT, false);
        m_Editor.Update();
    };
    click(450);  // the look: world 1 to the meadow
    EXPECT_EQ(m_Editor.Level().backdrop, LevelBackdrop::Meadow);
    EXPECT_EQ(m_Editor.Level().stones, LevelStones::World1);
    m_Editor.Taste(VK_SHIFT, false, false);
    Key('W');  // back past world 1 to the last look
    Key('W');
    m_Editor.TasteLos(VK_SHIFT);
    EXPECT_EQ(m_Editor.Level().backdrop, LevelBackdrop::C64);
    EXPECT_EQ(m_Editor.Level().world, 4);
    Key('W');
    Key('W');
    EXPECT_EQ(m_Editor.Level().backdrop, LevelBackdrop::Meadow);
    click(600);  // dark, with a light to see by
    EXPECT_EQ(m_Editor.Level().light, LevelLight::On);
    EXPECT_NE(m_Editor.Level().ambient, 0u);
    click(600);
    EXPECT_EQ(m_Editor.Level().light, LevelLight::Off);
    click(100);
    EXPECT_TRUE(m_Editor.b_Name);
    click(100);
    EXPECT_FALSE(m_Editor.b_Name);
    for (int i = 0; i < 7; ++i) Strg('Z');  // each change one step: the light twice, the look five times
    EXPECT_EQ(m_Editor.Level().backdrop, LevelBackdrop::World1);
}

TEST(EditorSession, ATerminationSignalEndsTheRunThoughChangesAreUnsaved)
{
    // Esc would only warn of the stone not saved; the signal's quit ends the game.
    const std::string dir = TestDir("editor_signal");
    std::ofstream(dir + "/in.txt") << ClickCell(10, 4, 4);
    const GameRun run = RunGame("--headless --frames 100000000 --editor " + dir + "/mine.txt --input " + dir +
                                    "/in.txt",
                                "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir +
                                    "/config timeout --preserve-status -k 20 -s TERM 3");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir + "/mine.txt"));
}

TEST(EditorSession, AScriptedDragPaintsARightDragClearsAndTheRecordingReplaysBoth)
{
    auto at = [](int x, int y) { return std::to_string(80 + 40 * x + 20) + " " + std::to_string(40 * y + 20); };
    const std::string drags = ChoosePiece(10, 2) + "20 press " + at(0, 2) + "\n22 release " + at(15, 2) + "\n" +
                              "30 press " + at(4, 2) + " right\n32 release " + at(5, 2) + " right\n" + Ctrl(40, "s") +
                              "50 down esc\n51 up esc\n";
    const Session first("editor_drag");
    const GameRun run = first.Run(drags, 2000, "--record " + first.dir + "/rec.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Picture(first.Saved()), NewLevelWith({{2, "2222..2222222222"}}));

    std::ostringstream recording;
    recording << std::ifstream(first.dir + "/rec.txt").rdbuf();
    EXPECT_NE(recording.str().find("\n30 press " + at(4, 2) + " right\n"), std::string::npos) << recording.str();
    const Session replay("editor_drag_replay");
    ASSERT_EQ(replay.Run(recording.str(), 2000).status, 0);
    EXPECT_EQ(Picture(replay.Saved()), Picture(first.Saved()));
}

TEST(EditorSession, FromThePlayersListANewLevelIsEditedSavedAndTheListComesBack)
{
    // The title menu (a click ends the intro), E: the list of an empty folder, "Neuer Level".
    // Esc from the editor comes back to the list, where "Neuer Level" (under the new level's
    // row now) opens a second one, saved at once.
    const std::string dir = TestDir("editor_from_list");
    const std::string script = "10 click 400 300\n200 down e\n201 up e\n230 down enter\n231 up enter\n" +
                               ChoosePiece(260, 31) + ClickCell(262, 5, 7) + Ctrl(270, "s") +
                               "280 down esc\n281 up esc\n300 down down\n301 up down\n310 down enter\n311 up enter\n" +
                               Ctrl(340, "s");
    std::ofstream(dir + "/in.txt") << script;
    const GameRun run = RunGame("--headless --seed 5 --frames 360 --data " + WritableDataDir(dir) + " --input " + dir +
                                    "/in.txt",
                                "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string levels = dir + "/user/tromsel/levels/";
    LevelFile saved;
    LevelFileError error;
    ASSERT_TRUE(LoadLevelFile(levels + "level01.txt", saved, error)) << error.Message();
    EXPECT_EQ(saved.cells[7 + 2][5 + 3], 31);
    ASSERT_TRUE(LoadLevelFile(levels + "level02.txt", saved, error)) << error.Message();
    EXPECT_EQ(Picture(saved), Join(kNewLevel));
}

TEST_F(EditorStrokes, TheMousePointerShowsInTheEditorAndIsAsBeforeOnceItIsLeft)
{
    auto count = [] {  // ShowCursor's count, unchanged
        const int c = ShowCursor(TRUE) - 1;
        ShowCursor(FALSE);
        return c;
    };
    const int inside = count();
    m_Editor.Zurueck();  // back from test-play: shown once, not twice
    EXPECT_EQ(count(), inside);
    Key(VK_ESCAPE);
    EXPECT_EQ(m_Editor.Update(), StateMenu);
    EXPECT_EQ(count(), inside - 1);
}
