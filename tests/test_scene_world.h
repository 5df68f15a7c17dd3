// A play screen without pictures for the scene tests: a walled, empty tile map, the hero
// with his frame size, every slot empty, and the virtual clock for exact frame times.
#pragma once

#include "level/feld.h"
#include "level/level_picture.h"
#include "platform/clock.h"
#include "platform/d3d9.h"
#include "scene/game_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The real play screen instead: the device started as the entry point leaves it (both windings
// of a quad drawn) and the play screen's pictures and samples loaded.
inline void StarteSpielfeld(GameWorld& world)
{
    ScreenBase& screen = world.m_ScreenBase;
    ASSERT_TRUE(screen.b_CreateD3Dobject());
    ASSERT_TRUE(screen.StartFenster(nullptr));
    ASSERT_TRUE(screen.SetKamera(800, 600));
    g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    world.LoadSpielfeld(nullptr);
    ASSERT_TRUE(world.b_Geladen);
}

// Side walls, ceiling and floor, as every level has them, round an empty playfield.
inline constexpr LevelLayout kLeererRaum = MakeLevel({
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
    "................",
});

class PlayField : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        m_World = std::make_unique<GameWorld>();
        GameWorld& w = World();
        w.SetzeLayout(kLeererRaum.cells, 20, true);
        for (int i = 0; i < SLOT_ANZAHL; ++i) w.m_Monster[i].b_Aktiv = false;
        w.b_MonsterNormal = true;
        w.b_Zauberstab = true;
        w.i_Welt = 1;
        w.b_ZauberBereit = true;  // the wand key was up before the test
        // Frame counts of the dust and wand sheets, so their animations can start.
        w.m_Effekt[EFFEKT_WOLKE].m_Sprite.i_NumFrames = 13;
        w.m_Effekt[EFFEKT_ZAUBER].m_Sprite.i_NumFrames = 25;
        Held().i_FrameWidth = TROMSEL_GROESSE;
        Held().i_FrameHeight = TROMSEL_GROESSE;
        w.m_Timer.Start();
    }
    void TearDown() override
    {
        m_World.reset();
        platform_clock_use_virtual(false);
    }

    GameWorld& World() { return *m_World; }
    CTromsel& Held() { return m_World->m_Tromsel; }

    void Stein(int x, int y, std::int16_t code) { m_World->SetFeld(x, y, code); }
    std::int16_t Feld(int x, int y) const { return m_World->GetFeld(x, y); }

    // Feet on the top of row `floorRow`, a floor across the whole playfield.
    void HeldAufBoden(int x, int floorRow)
    {
        for (int c = FELD_SPALTE_ERSTE; c <= FELD_SPALTE_LETZTE; ++c) Stein(c, floorRow, 1);
        Held().SetPosition(float(x), float(floorRow * FELD_ZELLE - TROMSEL_GROESSE));
    }

    // One hero step after `ms` milliseconds.
    void Schritt(int word, double ms = 50.0)
    {
        platform_clock_advance_ms(ms);
        World().UpdateTromsel(word, Held());
    }

    // A figure of the given size at (x, y) that takes part in touches.
    void Figur(CFigur& f, float x, float y, UINT w, UINT h, int verhalten)
    {
        f.SetFeldZeiger(&m_World->m_Feld);
        f.b_Aktiv = true;
        f.i_Breite = int(w);
        f.i_Hoehe = int(h);
        f.m_Sprite.i_FrameWidth = w;
        f.m_Sprite.i_FrameHeight = h;
        f.i_Verhalten = verhalten;
        f.t_Lebensdauer = 10000000;
        f.SetPosition(x, y);
    }

    std::unique_ptr<GameWorld> m_World;
};
