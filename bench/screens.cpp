// The game's own frames: every level as the game builds it for a new game, the world map, the
// intro at its dance and the title menu, each a fixed number of frames of update and drawing
// on the virtual clock with a fixed seed and no input (the hero stands). The frame is not
// shown: what the window costs is the display's, not the device's.
#include "app/the_game.h"
#include "level/level_numbers.h"
#include "platform/clock.h"
#include "platform/fmod_hooks.h"
#include "platform/runtime.h"
#include "platform/window_internal.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int kWarmFrames = 30;  // texture tables and caches settle
constexpr int kFrames = 240;     // four seconds of play

class GameScreen {
public:
    explicit GameScreen(const std::function<void(TheGame&)>& enter)
    {
        platform_options().headless = true;
        platform_clock_use_virtual(true);
        platform_set_data_dir(TROMSEL_DATA_DIR);
        std::srand(1);
        game_ = std::make_unique<TheGame>();
        game_->Start(nullptr);
        g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        game_->InitSound(nullptr);
        enter(*game_);
        for (int i = 0; i < kWarmFrames; ++i) Frame();
    }
    ~GameScreen()
    {
        game_.reset();
        fsound_close();
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }

    // One frame as the game's loop makes it, less the showing.
    void Frame()
    {
        game_->Update();
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        g_pd3dDevice->BeginScene();
        game_->DrawState();
        g_pd3dDevice->EndScene();
        platform_clock_frame_presented();
    }

    void Run(benchmark::State& state, GameState expected)
    {
        for (auto _ : state) Frame();
        if (game_->i_State != expected) state.SkipWithError("the screen was left during the frames");
    }

    TheGame& Game() { return *game_; }

private:
    std::unique_ptr<TheGame> game_;
};

void BM_Level(benchmark::State& state)
{
    GameScreen screen([&](TheGame& g) { g.StarteLevel(int(state.range(0))); });
    screen.Run(state, StatePlay);
}
BENCHMARK(BM_Level)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int level : kLevelNumbers) b->Arg(level);
    })
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

void BM_WorldMap(benchmark::State& state)
{
    // As the menu's new game leaves it: the map waiting for the player.
    GameScreen screen([](TheGame& g) {
        g.SetState(StateWorldMap);
        g.m_GameWorld.m_Karte.Zeigen();
        g.m_GameWorld.NeuesSpiel();
    });
    screen.Run(state, StateWorldMap);
}
BENCHMARK(BM_WorldMap)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_IntroDance(benchmark::State& state)
{
    // The busiest scene: the village under the dancers.
    GameScreen screen([](TheGame& g) { g.SetState(StateIntro); });
    while (screen.Game().m_Intro.i_Szene != 13) screen.Frame();
    screen.Run(state, StateIntro);
}
BENCHMARK(BM_IntroDance)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_TitleMenu(benchmark::State& state)
{
    GameScreen screen([](TheGame& g) { g.SetState(StateMenu); });
    screen.Run(state, StateMenu);
}
BENCHMARK(BM_TitleMenu)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
