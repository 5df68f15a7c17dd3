// TheGame's own transitions, on a game object of the test's own with the headless device.
#include "app/the_game.h"
#include "harness_run.h"
#include "platform/clock.h"
#include "platform/fmod_hooks.h"
#include "platform/runtime.h"
#include "platform/window_internal.h"
#include "test_input_events.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

// Fixture that runs a whole TheGame on a virtual clock. SetUp starts the game, turns on sound and
// enters StateMenu. Each test then puts the world into a chosen situation, steps it with Frames
// and checks i_State, the world's fields or the sound trace.
class GameStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        m_Dir = TestDir("the_game");
        platform_set_data_dir(WritableDataDir(m_Dir));
        // Set before InitSound and the first SetState; Trace reads this same file back.
        platform_options().soundTrace = m_Dir + "/trace.txt";
        ResetInput();
        m_Game = std::make_unique<TheGame>();
        ASSERT_TRUE(m_Game->Start(nullptr));
        g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_Game->InitSound(nullptr);
        m_Game->SetState(StateMenu);
    }
    void TearDown() override
    {
        ResetInput();
        // The game goes first, so its destructor still runs with the sound library open. The
        // options, data directory and clock after it are process-wide and would otherwise leak
        // into the next test.
        m_Game.reset();
        fsound_close();
        platform_options().soundTrace.clear();
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }
    // One frame is an Update followed by a Render, so a state changed in Update is already the one
    // drawn.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_Game->Update();
            m_Game->Render();
        }
    }
    // Only queues press and release; nothing reacts until the caller runs Frames.
    void Click()
    {
        FeedButton(SDL_BUTTON_LEFT, true);
        FeedButton(SDL_BUTTON_LEFT, false);
    }
    // Reads the whole file anew on every call, and gives an empty string if it can't be opened.
    std::string Trace() const
    {
        std::ifstream in(m_Dir + "/trace.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string m_Dir;
    std::unique_ptr<TheGame> m_Game;
};

TEST_F(GameStates, LostLevelShowsGameOverThenTheSilentMenu)
{
    TheGame& g = *m_Game;
    g.SetState(StatePlay);
    g.m_GameWorld.i_Level = 40;
    g.m_GameWorld.LoadLevel(true);
    // Set after LoadLevel, so that loading can't overwrite them.
    g.m_GameWorld.i_EnergieVerlust = 100;  // the last bit of energy
    g.m_GameWorld.i_Treffer = 1;           // and a monster's touch
    // The trace length so far serves as a search offset: the finds below see only what was logged
    // from the loss onwards, not the sounds of SetUp.
    const std::size_t before = Trace().size();
    Frames(1);
    EXPECT_EQ(g.i_State, StateGameOver);
    EXPECT_EQ(g.m_GameWorld.m_Karte.Phase(), PHASE_EINBLENDEN);
    EXPECT_NE(Trace().find("stop all", before), std::string::npos);

    Frames(150);  // the picture has faded in
    EXPECT_EQ(g.m_TitleMenu.i_Alpha, 254u);
    Click();
    Frames(200);
    EXPECT_EQ(g.i_State, StateMenu);
    EXPECT_EQ(Trace().find("play Musik/musik_menu.mp3", before), std::string::npos) << "the menu stays silent";
}

TEST_F(GameStates, WonAndLostInOneUpdateIsLost)
{
    TheGame& g = *m_Game;
    g.SetState(StatePlay);
    g.m_GameWorld.i_Level = 40;
    g.m_GameWorld.LoadLevel(true);
    g.m_GameWorld.i_EnergieVerlust = 100;
    g.m_GameWorld.i_Treffer = 1;
    g.m_GameWorld.b_Gewonnen = true;
    Frames(1);
    EXPECT_EQ(g.i_State, StateGameOver);
}

// A short passage of world 2: the key on the way to the door.
LevelFile Gang()
{
    // Each picture row has 16 characters: the key stands in column 6 and the door in column 15, on
    // a solid floor. With the 12 empty rows that makes 14 rows.
    std::string text =
        "tromsel-level 1\nname: Gang\nworld: 2\nstones: world2a\nbackdrop: world2 5\nlight: on\n"
        "ambient: 000000\nstart: 120 480\npicture:\n";
    for (int r = 0; r < 12; ++r) text += "................\n";
    text += "......K........D\n1111111111111111\n";
    LevelFile level;
    LevelFileError error;
    EXPECT_TRUE(ParseLevelFile(text, "gang.txt", level, error)) << error.Message();
    return level;
}

// Whatever ends it, play of a level file goes back where it was played from, and lets the
// file go: the next level built is a shipped one again.
TEST_F(GameStates, ALevelFileIsPlayedAloneAndEndsWhereItWasPlayedFrom)
{
    TheGame& g = *m_Game;
    LevelFile gang = Gang();
    // Made in memory, without the frame the reader fills: the build puts it round the picture.
    for (int r = 0; r < kLevelRows; ++r)
        for (int c : {0, 1, 2, 19, 20, 21}) gang.cells[r][c] = 0;
    const auto ends = {"won", "lost", "Esc", "Esc in the pause"};
    // Copying into a std::string makes the == tests below compare text, not pointers.
    for (const std::string ende : ends) {
        SCOPED_TRACE(ende);
        g.SetState(StatePlay);
        g.m_GameWorld.i_Level = 1;  // a level with decorations, lights and a bonus entrance before
        g.m_GameWorld.LoadLevel(true);
        // Switched off beforehand, so the light found on below must come from building the level
        // file.
        g.m_GameWorld.b_LichtAn = false;
        g.PlayLevelFile(gang, StateInfo);
        ASSERT_EQ(g.i_State, StatePlay);
        GameWorld& w = g.m_GameWorld;
        EXPECT_EQ(w.i_Welt, 2);
        EXPECT_EQ(w.m_Tromsel.GetX(), 120);
        EXPECT_EQ(w.m_Tromsel.GetY(), 480);
        EXPECT_TRUE(w.b_LichtAn);
        EXPECT_EQ(w.m_Steine.p_Material->c_Dateiname, "bilder/welt2/steine2.png");
        EXPECT_EQ(w.i_AnzahlBonus, 2) << "the key and the door, no entrance";
        EXPECT_EQ(w.GetFeld(0, 13), 1);
        // Walls in columns 1 and 18 leave 16 columns between them, the width of a picture row. The
        // 17 rows checked are more than the picture's 14.
        for (int y = -2; y <= 14; ++y) EXPECT_TRUE(w.GetFeld(1, y) == 1 && w.GetFeld(18, y) == 1) << "frame, row " << y;
        for (int i = 0; i < SLOT_ANZAHL; ++i) EXPECT_FALSE(w.m_Effekt[i].b_Aktiv) << "no decoration in slot " << i;
        Frames(2);
        EXPECT_EQ(g.i_State, StatePlay);

        if (ende == "won") {
            w.b_Gewonnen = true;
            Frames(1);
        } else if (ende == "lost") {
            w.i_EnergieVerlust = 100;
            w.i_Treffer = 1;
            Frames(1);
        } else {
            // Writes i_State directly, so no SetState transition runs; LeaveLevelFile must cope
            // with both play and pause.
            if (ende != "Esc") g.i_State = StatePause;
            EXPECT_TRUE(g.LeaveLevelFile());
        }
        EXPECT_EQ(g.i_State, StateInfo);
        EXPECT_FALSE(w.m_LevelDatei.has_value());
        EXPECT_FALSE(g.LeaveLevelFile()) << "Esc quits again";
        // Level 2 belongs to world 1 and the file to world 2, so a file still held would show up
        // as the wrong world.
        w.i_Level = 2;
        w.LoadLevel(false);
        EXPECT_EQ(w.i_Welt, 1);
    }
}

TEST_F(GameStates, LoadGameDrawsNothingForItsOneFrame)
{
    TheGame& g = *m_Game;
    g.SetState(StateLoadGame);
    // Rendered without an Update, because the first Update already moves on to the world map.
    g.Render();
    std::uint32_t* pixels = nullptr;
    IDirect3DSurface9* target = nullptr;
    ASSERT_EQ(g_pd3dDevice->GetRenderTarget(0, &target), S_OK);
    D3DLOCKED_RECT rect{};
    ASSERT_EQ(target->LockRect(&rect, nullptr, 0), S_OK);
    pixels = static_cast<std::uint32_t*>(rect.pBits);
    bool black = true;
    for (int y = 0; y < 600 && black; y += 7)
        for (int x = 0; x < 800 && black; x += 7) black = (pixels[y * (rect.Pitch / 4) + x] & 0xFFFFFF) == 0;
    target->UnlockRect();
    // GetRenderTarget added a reference, which is given back here before the result is checked.
    target->Release();
    EXPECT_TRUE(black);
    Frames(1);
    EXPECT_EQ(g.i_State, StateWorldMap);
    EXPECT_EQ(g.m_GameWorld.m_Karte.Phase(), PHASE_WARTEN);
}

}  // namespace
