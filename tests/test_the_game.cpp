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

class GameStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        m_Dir = TestDir("the_game");
        platform_set_data_dir(WritableDataDir(m_Dir));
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
        m_Game.reset();
        fsound_close();
        platform_options().soundTrace.clear();
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_Game->Update();
            m_Game->Render();
        }
    }
    void Click()
    {
        FeedButton(SDL_BUTTON_LEFT, true);
        FeedButton(SDL_BUTTON_LEFT, false);
    }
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
    g.m_GameWorld.i_EnergieVerlust = 100;  // the last bit of energy
    g.m_GameWorld.i_Treffer = 1;           // and a monster's touch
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

TEST_F(GameStates, LoadGameDrawsNothingForItsOneFrame)
{
    TheGame& g = *m_Game;
    g.SetState(StateLoadGame);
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
    target->Release();
    EXPECT_TRUE(black);
    Frames(1);
    EXPECT_EQ(g.i_State, StateWorldMap);
    EXPECT_EQ(g.m_GameWorld.m_Karte.Phase(), PHASE_WARTEN);
}

}  // namespace
