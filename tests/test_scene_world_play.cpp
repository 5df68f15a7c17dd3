// The play screen on the headless device: with its real pictures, a small hand-built level
// where the hero walks, jumps, makes a stone and throws a fireball, steered through the
// keyboard and written out as screenshots; the lights of the dark levels; and, with plain
// coloured pictures, the order in which the play field is drawn.
#include "harness_run.h"
#include "input/directx_input.h"
#include "level/feld.h"
#include "level/level_picture.h"
#include "platform/clock.h"
#include "platform/window_internal.h"
#include "scene/game_world.h"
#include "sprite/spieluhr.h"
#include "test_input_events.h"
#include "test_scene_world.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

// A back-buffer pixel as 0xRRGGBB.
std::uint32_t BildPunkt(int x, int y)
{
    IDirect3DSurface9* surface = nullptr;
    EXPECT_EQ(g_pd3dDevice->GetRenderTarget(0, &surface), S_OK);
    D3DLOCKED_RECT locked{};
    surface->LockRect(&locked, nullptr, D3DLOCK_READONLY);
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(locked.pBits) +
                                                             y * locked.Pitch);
    const std::uint32_t p = row[x] & 0xFFFFFFu;
    surface->UnlockRect();
    surface->Release();
    return p;
}

// A floor, two ledges, a stone to bump, the door, the key, money, and a bat flying under the
// ceiling.
constexpr LevelLayout kRaum = MakeLevel({
    "................",
    "................",
    "........b.......",
    "................",
    "................",
    "................",
    ".CJ.............",
    "333.............",
    "..........K.....",
    ".........###....",
    ".....#..........",
    "................",
    ".......M......D.",
    "1111111111111111",
});

class PlayScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        platform_set_data_dir(TROMSEL_DATA_DIR);
        ResetInput();
        std::srand(3);
        m_World = std::make_unique<GameWorld>();
        ASSERT_NO_FATAL_FAILURE(StarteSpielfeld(*m_World));
        BaueLevel();
        m_Dir = TestDir("play_screen");
    }
    void TearDown() override
    {
        ResetInput();
        m_World.reset();
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }

    // Read as a level's layout is read, after a level start's resets.
    void BaueLevel()
    {
        GameWorld& w = *m_World;
        w.i_Level = 0;
        w.LoadLevel(true);
        w.SetzeLayout(kRaum.cells, 20, true);
        w.i_Welt = 1;
        w.b_LichtAn = false;
        w.m_Tromsel.SetPosition(200.0f, 483.0f);
    }

    void Frame()
    {
        m_World->Update();
        m_World->Animieren();
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        ASSERT_EQ(g_pd3dDevice->BeginScene(), S_OK);
        m_World->Render();
        g_pd3dDevice->EndScene();
        g_pd3dDevice->Present(nullptr, nullptr, nullptr, nullptr);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Frame();
    }

    void Screenshot(const std::string& name)
    {
        const std::string path = (fs::path(m_Dir) / (name + ".png")).string();
        ASSERT_TRUE(platform_display_write_screenshot(path));
        std::printf("screenshot %s\n", path.c_str());
    }

    std::unique_ptr<GameWorld> m_World;
    std::string m_Dir;
};

TEST_F(PlayScreen, HeroWalksJumpsAndMakesAStone)
{
    GameWorld& w = *m_World;
    CTromsel& held = w.m_Tromsel;
    Frames(30);  // the first step without a key shows him standing
    EXPECT_EQ(held.i_Status, TROMSEL_STEHT_RECHTS);
    Screenshot("0_stands");

    FeedKey(SDL_SCANCODE_RIGHT, true);
    Frames(45);
    EXPECT_EQ(held.i_Status, TROMSEL_LAEUFT_RECHTS);
    EXPECT_NEAR(held.f_PosX, 200.0f + 45 * 100.0f / 60.0f, 2.0f);
    Screenshot("1_walks");
    FeedKey(SDL_SCANCODE_RIGHT, false);

    const int floorY = held.GetY();
    FeedKey(SDL_SCANCODE_UP, true);
    Frames(20);
    EXPECT_LT(held.GetY(), floorY - 25);
    EXPECT_EQ(held.i_Status, TROMSEL_SPRINGT_RECHTS);
    Screenshot("2_jumps");
    FeedKey(SDL_SCANCODE_UP, false);
    Frames(40);
    EXPECT_EQ(held.GetY(), floorY);

    // The cell in front of him at his middle: the stone grows there in three frames.
    const int c = (held.GetX() + 71) / 40, r = (held.GetY() + 18) / 40;
    ASSERT_EQ(w.GetFeld(c, r), FELD_LEER);
    const std::uint32_t before = BildPunkt(40 * c + 20, 40 * r + 20);
    FeedKey(SDL_SCANCODE_LCTRL, true);
    Frames(1);
    EXPECT_EQ(w.GetFeld(c, r), 11);  // made in the update, grown once by the frame's stone step
    EXPECT_TRUE(w.m_Effekt[EFFEKT_ZAUBER].b_Aktiv);
    Frames(3);
    FeedKey(SDL_SCANCODE_LCTRL, false);
    EXPECT_EQ(w.GetFeld(c, r), STEIN);
    Screenshot("3_makes_a_stone");
    Frames(30);
    EXPECT_FALSE(w.m_Effekt[EFFEKT_ZAUBER].b_Aktiv);
    EXPECT_NE(BildPunkt(40 * c + 20, 40 * r + 20), before);
    Screenshot("4_stone_stands");

    // Turned round, he throws one of his two fireballs; the panel shows the one left.
    w.i_Feuerbaelle = 2;
    FeedKey(SDL_SCANCODE_LEFT, true);
    Frames(1);
    FeedKey(SDL_SCANCODE_LEFT, false);
    EXPECT_EQ(held.i_Richtung, RICHTUNG_LINKS);
    FeedKey(SDL_SCANCODE_RETURN, true);
    Frames(1);
    FeedKey(SDL_SCANCODE_RETURN, false);
    EXPECT_EQ(w.i_Feuerbaelle, 1);
    Frames(12);
    EXPECT_EQ(w.i_SchussRichtung, RICHTUNG_LINKS);
    EXPECT_NEAR(w.m_Schuss.f_PosX, float(held.GetX() + 8) - 12 * 300.0f / 60.0f, 2.0f);
    Screenshot("5_fireball");
    Frames(40);
    EXPECT_EQ(w.i_SchussRichtung, 0);
}

TEST_F(PlayScreen, SecondLoadLoadsNothing)
{
    GameWorld& w = *m_World;
    w.i_Level = 5;
    w.i_Punkte = 300;
    const DirectxMaterial* stones = w.m_Steine.p_Material.get();
    w.LoadSpielfeld(nullptr);
    EXPECT_EQ(w.i_Level, 5);
    EXPECT_EQ(w.i_Punkte, 300);
    EXPECT_EQ(w.m_Steine.p_Material.get(), stones);
}

// The energy bar slides down behind the frame picture; its empty top shows black.
TEST_F(PlayScreen, EnergyBarSinksAsEnergyIsLost)
{
    GameWorld& w = *m_World;
    Frame();
    EXPECT_NE(BildPunkt(37, 110), 0u);
    w.i_EnergieVerlust = 50;
    Frame();
    EXPECT_EQ(BildPunkt(37, 110), 0u);
    EXPECT_EQ(BildPunkt(37, 140), 0u);
    EXPECT_NE(BildPunkt(37, 160), 0u);
    EXPECT_FLOAT_EQ(w.m_Energie.f_PosY, 151.0f);
}

// Dark levels set their level light every frame, as their records say: in the lamp rooms it
// follows the swinging lamp of effect slot 7, in the flame rooms it flickers with two fresh
// random numbers.
TEST_F(PlayScreen, LevelLightFollowsTheLampOrFlickers)
{
    GameWorld& w = *m_World;
    w.b_LichtAn = true;
    w.i_Level = 14;
    w.m_Effekt[EFFEKT_TRUHE].m_Sprite.SetFrame(3);
    Frame();
    const D3DLIGHT9& l = w.m_LevelLicht.m_Licht;
    EXPECT_FLOAT_EQ(l.Position.x, 440.0f);
    EXPECT_FLOAT_EQ(l.Position.y, 300.0f);
    EXPECT_FLOAT_EQ(l.Diffuse.r, 300.0f);
    EXPECT_FLOAT_EQ(l.Range, 300.0f);

    w.i_Level = 21;
    std::srand(11);
    const int r1 = std::rand(), r2 = std::rand();
    std::srand(11);
    w.Animieren();  // the frame's first random numbers are the light's
    g_pd3dDevice->BeginScene();
    w.Render();
    g_pd3dDevice->EndScene();
    EXPECT_FLOAT_EQ(l.Diffuse.g, float(10 + r2 % 5));
    EXPECT_FLOAT_EQ(l.Ambient.r, float(5 + r1 % 5));
    EXPECT_FLOAT_EQ(l.Position.x, 380.0f);
    EXPECT_FLOAT_EQ(l.Position.y, 400.0f);
}

// See-through and the monsters' crawl end together, at the first frame drawn more than
// 20 s after the last timed item was taken; the hero is drawn opaque again.
TEST_F(PlayScreen, TimedItemsEndTwentySecondsAfterTheLastOne)
{
    GameWorld& w = *m_World;
    w.b_Transparent = true;
    w.b_MonsterNormal = false;
    w.m_Tromsel.SetColor(0x99FFFFFF);
    w.t_Zeitbonus = Spielzeit() - (ZEITBONUS_MS - 50);
    Frames(3);  // drawn at +0, +17 and +33 ms
    EXPECT_TRUE(w.b_Transparent);
    EXPECT_FALSE(w.b_MonsterNormal);
    Frames(2);  // +50 is not later than the period, +67 is
    EXPECT_FALSE(w.b_Transparent);
    EXPECT_TRUE(w.b_MonsterNormal);
    EXPECT_EQ(w.m_Tromsel.m_Objekt.points[0].color, 0xFFFFFFFFu);
}

// The layers of the play field, each a plain colour, stacked on one spot: taking them away
// from the top one by one shows the order of drawing.
class DrawOrder : public ::testing::Test {
protected:
    static constexpr std::uint32_t kHintergrund = 0x203040, kBonus = 0x40A040, kDeko = 0x808000, kStein = 0x909090,
                                   kMonster = 0xA02020, kEffekt = 0x2020C0, kSchuss = 0xFF8000, kHeld = 0xF0F0F0;

    static void Bild(const fs::path& path, int w, int h, std::uint32_t farbe, int leereBilder = 0)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * (leereBilder + 1), h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFFFF00FFu);
        const SDL_Rect r{w * leereBilder, 0, w, h};
        SDL_FillRect(s, &r, 0xFF000000u | farbe);
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    void SetUp() override
    {
        platform_clock_use_virtual(true);
        m_Dir = TestDir("draw_order");
        const fs::path b = fs::path(m_Dir) / "bilder";
        fs::create_directories(b);
        Bild(b / "hintergrund.png", 640, 560, kHintergrund);
        Bild(b / "bonus.png", 40, 40, kBonus);
        Bild(b / "deko.png", 40, 40, kDeko);
        Bild(b / "steine.png", 40, 40, kStein, 1);  // frame 1 is the stone of code 1
        Bild(b / "monster.png", 40, 40, kMonster);
        Bild(b / "effekt.png", 40, 40, kEffekt);
        Bild(b / "schuss.png", 16, 16, kSchuss);
        Bild(b / "held.png", 37, 37, kHeld);
        platform_set_data_dir(m_Dir);

        m_World = std::make_unique<GameWorld>();
        GameWorld& w = *m_World;
        ScreenBase& screen = w.m_ScreenBase;
        ASSERT_TRUE(screen.b_CreateD3Dobject());
        ASSERT_TRUE(screen.StartFenster(nullptr));
        ASSERT_TRUE(screen.SetKamera(800, 600));
        g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        w.m_Feld.Fuellen(FELD_LEER);

        constexpr D3DCOLOR key = 0xFFFF00FF;
        w.m_Hintergrund.LoadSprite2DGrid(640, 560, "bilder/hintergrund.png", key, 5);
        w.m_Steine.LoadSprite2D(40, 40, "bilder/steine.png", key);
        CBonus& bonus = w.m_Bonus[11];
        bonus.SetBild(40, 40, "bilder/bonus.png", key, 0, 0, 0, 100, false);
        bonus.SetPosition(kX, kY);
        bonus.b_Aktiv = true;
        for (int slot : {EFFEKT_HINTEN_ERSTER, EFFEKT_WOLKE}) {
            Sprite& e = w.m_Effekt[slot].m_Sprite;
            e.LoadSprite2D(40, 40, slot == EFFEKT_WOLKE ? "bilder/effekt.png" : "bilder/deko.png", key);
            e.SetPosition(kX, kY);
        }
        CFigur& m = w.m_Monster[9];
        m.LoadSprite2D(40, 40, "bilder/monster.png", key);
        m.SetPosition(kX, kY);
        for (int j = 0; j < MONSTER_AKTIV; ++j) w.m_Monster[j].b_Aktiv = j == 9;
        w.m_Schuss.LoadSprite2D(16, 16, "bilder/schuss.png", key);
        w.m_Schuss.SetPosition(kX + 12, kY + 12);
        w.m_Tromsel.LoadSprite2D(37, 37, "bilder/held.png", key);
        w.m_Tromsel.SetPosition(kX, kY);
        w.b_MonsterNormal = true;
    }
    void TearDown() override
    {
        m_World.reset();
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }

    // One frame with the layers still in place; the colour in the middle of the spot.
    std::uint32_t Oben()
    {
        GameWorld& w = *m_World;
        w.m_Effekt[EFFEKT_HINTEN_ERSTER].b_Aktiv = m_Deko;
        w.m_Effekt[EFFEKT_WOLKE].b_Aktiv = m_Effekt;
        w.Animieren();
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        g_pd3dDevice->BeginScene();
        w.Render();
        g_pd3dDevice->EndScene();
        return BildPunkt(int(kX) + 20, int(kY) + 20);
    }
    static constexpr float kX = 320.0f, kY = 200.0f;  // cell (8, 5)
    std::string m_Dir;
    std::unique_ptr<GameWorld> m_World;
    bool m_Deko = true, m_Effekt = true;
};

TEST_F(DrawOrder, BackgroundItemsDecorationsStonesMonstersEffectsShotHero)
{
    GameWorld& w = *m_World;
    w.SetFeld(8, 5, 1);
    w.i_SchussRichtung = RICHTUNG_RECHTS;
    EXPECT_EQ(Oben(), kHeld);
    w.i_Treffer = 1;  // hurt: the hero blinks out on odd counts
    EXPECT_EQ(Oben(), kSchuss);
    w.i_SchussRichtung = 0;
    EXPECT_EQ(Oben(), kEffekt);
    m_Effekt = false;
    EXPECT_EQ(Oben(), kMonster);
    w.m_Monster[9].b_Aktiv = false;
    EXPECT_EQ(Oben(), kStein);
    w.SetFeld(8, 5, FELD_LEER);
    EXPECT_EQ(Oben(), kDeko);
    m_Deko = false;
    EXPECT_EQ(Oben(), kBonus);
    w.m_Bonus[11].b_Aktiv = false;
    EXPECT_EQ(Oben(), kHintergrund);
}

TEST_F(DrawOrder, FireballGlowsInTheDark)
{
    GameWorld& w = *m_World;
    w.b_LichtAn = true;
    w.m_ScreenBase.m_Interface.SetRenderState(D3DRS_AMBIENT, 0);  // no light reaches the spot
    w.i_Treffer = 1;                                              // the hero blinked out
    EXPECT_EQ(Oben(), 0u);
    w.i_SchussRichtung = RICHTUNG_RECHTS;
    EXPECT_EQ(Oben(), kSchuss);
}

}  // namespace
