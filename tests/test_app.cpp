/*
 * Drives the game's window procedure, start dialog, error reports and frame timer directly,
 * without a window or a message loop, and checks what they change. The game lives in global
 * objects, so the AppTest fixture puts the fields it uses back before a test and switches to a
 * virtual clock, which the timer tests move on by hand. Those tests inherit the fixture; the error
 * tests do without it.
 */
#include "scene/frame_timer.h"
#include "app/the_game.h"
#include "app/win_main.h"
#include "gfx/errors.h"
#include "platform/clock.h"
#include "platform/runtime.h"
#include "platform/window_internal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The six fields the window keys change, as a fresh game world has them.
void ResetWorldFields()
{
    GameWorld& world = g_TheGame.m_GameWorld;
    world.b_Unverwundbar = false;
    world.b_LichtAn = false;
    world.b_Gewonnen = false;
    world.i_Level = 0;
    world.m_Karte.SetWanderer(0.0f, 0.0f);
}

// Every test starts from a fresh game record and the virtual clock.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        platform_clock_disable_performance_counter(false);
        ResetWorldFields();
        g_TheGame.b_ShowFps = false;
        g_TheGame.i_State = StateMenu;
        g_bCheatMode = false;
        g_iStartMode = 2;  // full screen: L shows no help box
    }
    void TearDown() override
    {
        platform_clock_disable_performance_counter(false);
        platform_clock_use_virtual(false);
    }
    static void Key(WPARAM key) { WndProc(nullptr, WM_KEYDOWN, key, 0); }
};

TEST_F(AppTest, PTogglesOnlyBetweenPlayAndPause)
{
    struct Case {
        GameState before, after;
    };
    const Case cases[] = {
        {StatePlay, StatePause},        {StatePause, StatePlay},        {StateIntro, StateIntro},
        {StateMenu, StateMenu},         {StateWorldMap, StateWorldMap}, {StateExtro, StateExtro},
        {StateGameOver, StateGameOver},
    };
    for (const Case& c : cases) {
        // Set anew for each row, since P may have changed the state in the row before.
        g_TheGame.i_State = c.before;
        Key('P');
        EXPECT_EQ(g_TheGame.i_State, c.after) << "from state " << c.before;
    }
}

TEST_F(AppTest, PauseKeySleepsSoAutoRepeatCannotToggleAgain)
{
    g_TheGame.i_State = StatePlay;
    // Unsigned subtraction stays right even when the millisecond counter wraps.
    const DWORD before = timeGetTime();
    Key('P');
    EXPECT_GE(timeGetTime() - before, 200u);
}

TEST_F(AppTest, TestModeKeysNeedSFirst)
{
    // Without S these keys must change nothing; F6 would otherwise raise the level from 0 to 1 and
    // set the win.
    Key('L');
    Key(VK_F5);
    Key(VK_F6);
    EXPECT_FALSE(g_TheGame.b_ShowFps);
    EXPECT_FALSE(g_TheGame.m_GameWorld.b_Unverwundbar);
    EXPECT_FALSE(g_TheGame.m_GameWorld.b_LichtAn);
    EXPECT_EQ(g_TheGame.m_GameWorld.i_Level, 0);
    EXPECT_FALSE(g_TheGame.m_GameWorld.b_Gewonnen);

    Key('S');
    EXPECT_TRUE(g_bCheatMode);
    Key('L');
    EXPECT_TRUE(g_TheGame.b_ShowFps);
    EXPECT_TRUE(g_TheGame.m_GameWorld.b_Unverwundbar);
}

TEST_F(AppTest, FunctionKeysInTestMode)
{
    struct Case {
        WPARAM key;
        float mapX, mapY;
        int level;
        bool won;
    };
    const Case cases[] = {
        {VK_F1, 1.0f, 1.0f, 12, false}, {VK_F2, 5.0f, 7.0f, 12, false}, {VK_F3, 5.0f, 13.0f, 12, false},
        {VK_F6, 0.0f, 0.0f, 13, true},  {VK_F7, 0.0f, 0.0f, 11, true},
    };
    // Once is enough, as ResetWorldFields leaves g_bCheatMode alone. Each row starts at level 12,
    // from which F6 goes to 13 and F7 to 11, both counting as won.
    Key('S');
    for (const Case& c : cases) {
        ResetWorldFields();
        g_TheGame.m_GameWorld.i_Level = 12;
        Key(c.key);
        EXPECT_EQ(g_TheGame.m_GameWorld.m_Karte.WandererX(), c.mapX) << "key " << c.key;
        EXPECT_EQ(g_TheGame.m_GameWorld.m_Karte.WandererY(), c.mapY) << "key " << c.key;
        EXPECT_EQ(g_TheGame.m_GameWorld.i_Level, c.level) << "key " << c.key;
        EXPECT_EQ(g_TheGame.m_GameWorld.b_Gewonnen, c.won) << "key " << c.key;
    }
    // F5 comes first so that F4 has a light to put out; the reset in the loop left it off.
    Key(VK_F5);
    EXPECT_TRUE(g_TheGame.m_GameWorld.b_LichtAn);
    Key(VK_F4);
    EXPECT_FALSE(g_TheGame.m_GameWorld.b_LichtAn);
}

TEST_F(AppTest, StartDialogResults)
{
    EXPECT_EQ(StartDlgProc(nullptr, WM_INITDIALOG, 0, 0), TRUE);
    EXPECT_EQ(StartDlgProc(nullptr, WM_COMMAND, IDOK, 0), TRUE);
    EXPECT_EQ(StartDlgProc(nullptr, WM_COMMAND, IDCANCEL, 0), TRUE);
    // 3 is neither IDOK (1) nor IDCANCEL (2); FALSE tells the dialog manager that the message
    // wasn't handled.
    EXPECT_EQ(StartDlgProc(nullptr, WM_COMMAND, 3, 0), FALSE);
    EXPECT_EQ(StartDlgProc(nullptr, WM_KEYDOWN, 0, 0), FALSE);
}

TEST(ErrorReports, ErrorOutWritesExactBytes)
{
    ::testing::internal::CaptureStderr();
    const bool result = ErrorOut("DirectxMaterial::SetTexture (-1>number<17)");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR IN:DirectxMaterial::SetTexture (-1>number<17)\n");
    EXPECT_FALSE(result);
}

TEST(ErrorReports, ErrorBoxAlsoShowsTheBoxButSaysItOnce)
{
    // Reports left by earlier tests would spoil the exact comparison below.
    platform_debug_reports().clear();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ErrorBox("TheGame::Start KEIN DIRECTX!!!"));
    MessageBoxA(nullptr, "Hilfe", "Tromsel Keller", MB_OK);
    const std::string out = ::testing::internal::GetCapturedStderr();
    // The reports get three lines, standard error two: the [Error] box repeats what was just
    // written there and is left off, while the second box has a text of its own and is printed.
    EXPECT_EQ(
        platform_debug_reports(),
        "ERROR IN:TheGame::Start KEIN DIRECTX!!!\n[Error] TheGame::Start KEIN DIRECTX!!!\n[Tromsel Keller] Hilfe\n");
    // Without a display a box's text lands on standard error, unless the report just put it there.
    EXPECT_EQ(out, "ERROR IN:TheGame::Start KEIN DIRECTX!!!\n[Tromsel Keller] Hilfe\n");
}

class FrameTimerTest : public AppTest {};

TEST_F(FrameTimerTest, FirstTickMeasuresFromStart)
{
    FrameTimer t;
    t.Start();
    EXPECT_TRUE(t.b_PerformanceCounter);
    // 50 ms stay below the limit of 0.1 seconds that the next test shows, so the delta comes out
    // unclamped.
    platform_clock_advance_ms(50);
    t.Tick();
    EXPECT_NEAR(t.GetDelta(), 0.05f, 1e-5f);
}

TEST_F(FrameTimerTest, LongFrameIsClampedAndTheClampIsStored)
{
    FrameTimer t;
    t.Start();
    platform_clock_advance_ms(500);
    t.Tick();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.1f);
    // The field itself holds the limited value, not 0.5, so reading the delta twice gives the
    // same.
    EXPECT_FLOAT_EQ(t.f_Delta, 0.1f);
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.1f);
}

TEST_F(FrameTimerTest, StopYieldsZeroUntilStart)
{
    FrameTimer t;
    t.Start();
    t.Stop();
    // These 30 ms pass while the timer stands. After the second Start the delta must be 0.03; 0.06
    // would mean the stop was counted in.
    platform_clock_advance_ms(30);
    t.Tick();
    EXPECT_EQ(t.GetDelta(), 0.0f);
    t.Start();
    platform_clock_advance_ms(30);
    t.Tick();
    EXPECT_NEAR(t.GetDelta(), 0.03f, 1e-5f);
}

TEST_F(FrameTimerTest, MillisecondFallbackWithoutPerformanceCounter)
{
    // Comes before Start, after which the timer must already have settled on milliseconds.
    platform_clock_disable_performance_counter(true);
    FrameTimer t;
    t.Start();
    EXPECT_FALSE(t.b_PerformanceCounter);
    EXPECT_FLOAT_EQ(t.f_TickZeit, 0.001f);
    // 16.9 ms read as 16, so the delta is 0.016; the tolerance of 1e-6 rules out 0.0169.
    platform_clock_advance_ms(16.9);  // whole milliseconds only
    t.Tick();
    EXPECT_NEAR(t.GetDelta(), 0.016f, 1e-6f);
}

}  // namespace
