#include "input/directx_input.h"
#include "scene/game_world.h"
#include "test_input_events.h"
#include "test_scene_world.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The hero stands on the floor at (300, 483) and stays there while the play step runs.
class PlayStep : public PlayField {
protected:
    void SetUp() override
    {
        PlayField::SetUp();
        HeldAufBoden(300, 13);
    }

    CBonus& Tuer(float x, float y, bool offen)
    {
        CBonus& tuer = World().m_Bonus[3];
        tuer.i_FrameWidth = 42;
        tuer.i_FrameHeight = 40;
        tuer.b_Aktiv = true;
        tuer.i_Typ = BONUS_TUER;
        tuer.b_Anfang = !offen;
        tuer.SetPosition(x, y);
        return tuer;
    }

    // A monster over the hero in slot `slot`.
    CFigur& Beruehrt(int slot)
    {
        CFigur& m = World().m_Monster[slot];
        Figur(m, 310.0f, 480.0f, 40, 40, BEW_WAAGRECHT);
        return m;
    }

    void Updates(int n)
    {
        for (int i = 0; i < n; ++i) {
            platform_clock_advance_ms(50.0);
            World().Update();
        }
    }
};

// The door is reached inside the window -2 < dx < 7, -5 < dy < 10 around its home.
TEST_F(PlayStep, DoorWindow)
{
    struct Case {
        int dx, dy;
        bool won;
    };
    const Case cases[] = {
        {-2, 0, false}, {7, 0, false}, {0, -5, false}, {0, 10, false}, {-1, 0, true},
        {6, 0, true},   {0, -4, true}, {0, 9, true},   {-1, -4, true}, {6, 9, true},
    };
    for (const Case& c : cases) {
        SetUp();
        World().i_Level = 7;
        World().b_Gewonnen = true;  // touching the door outside the window clears it
        Tuer(float(300 - c.dx), float(483 - c.dy), true);
        Updates(1);
        ASSERT_EQ(Held().GetX(), 300);
        ASSERT_EQ(Held().GetY(), 483);
        EXPECT_EQ(World().b_Gewonnen, c.won) << "dx " << c.dx << " dy " << c.dy;
        EXPECT_EQ(Held().i_Status == TROMSEL_JUBELT, c.won) << "dx " << c.dx << " dy " << c.dy;
        TearDown();
    }
}

TEST_F(PlayStep, ClosedDoorIsPassedThrough)
{
    World().i_Level = 7;
    Tuer(300.0f, 483.0f, false);
    Updates(3);
    EXPECT_FALSE(World().b_Gewonnen);
    EXPECT_NE(Held().i_Status, TROMSEL_JUBELT);
}

// Level 45: the door is the treasure. The monsters go, the money comes back, the light goes
// on full, and the door moves to the corner; reaching it there ends the game.
TEST_F(PlayStep, TreasureOfTheLastLevel)
{
    GameWorld& w = World();
    w.i_Level = 45;
    w.b_LichtAn = true;
    w.i_EnergieVerlust = 40;
    w.m_Effekt[EFFEKT_TRUHE].m_Sprite.i_NumFrames = 4;
    CBonus& tuer = Tuer(300.0f, 483.0f, true);
    CFigur& monster = Beruehrt(0);
    monster.SetPosition(600.0f, 100.0f);
    CBonus& geld = w.m_Bonus[0];
    geld.i_Typ = BONUS_GELD;
    geld.b_Aktiv = false;
    Updates(1);
    EXPECT_FALSE(w.b_Gewonnen);
    EXPECT_EQ(w.i_Level, LEVEL_SPIELENDE);
    EXPECT_FALSE(w.b_LichtAn);
    EXPECT_EQ(w.i_EnergieVerlust, 0);
    EXPECT_FLOAT_EQ(tuer.f_HeimX, 650.0f);
    EXPECT_FLOAT_EQ(tuer.f_PosY, 520.0f);
    EXPECT_FALSE(monster.b_Aktiv);
    EXPECT_EQ(monster.i_Verhalten, 0);
    EXPECT_TRUE(geld.b_Aktiv);
    EXPECT_TRUE(w.m_Effekt[EFFEKT_PREIS].b_Aktiv);
    EXPECT_TRUE(w.m_Effekt[EFFEKT_TRUHE].m_Sprite.b_AnimPingPong);

    tuer.SetPosition(300.0f, 483.0f);
    Updates(1);
    EXPECT_TRUE(w.b_Gewonnen);
    EXPECT_EQ(Held().i_Status, TROMSEL_JUBELT);
}

TEST_F(PlayStep, TwoMonstersInOneFrameStartOneHurtSequence)
{
    Beruehrt(0);
    Beruehrt(4);
    Updates(1);
    EXPECT_EQ(World().i_Treffer, 2);
    EXPECT_EQ(World().i_EnergieVerlust, 1);
    Updates(24);
    EXPECT_EQ(World().i_Treffer, 0);
    EXPECT_EQ(World().i_EnergieVerlust, 13);
    Updates(1);  // the next sequence
    EXPECT_EQ(World().i_EnergieVerlust, 14);
}

TEST_F(PlayStep, OnlyMonsterSlotsZeroToNineHurt)
{
    Beruehrt(10);
    Updates(5);
    EXPECT_EQ(World().i_EnergieVerlust, 0);
}

// From 95 lost, a contact runs the energy out on its sixth odd count; in test mode the
// energy comes back full instead.
TEST_F(PlayStep, EnergyRunsOutOnTheSixthOddStep)
{
    for (bool testMode : {false, true}) {
        SetUp();
        World().i_EnergieVerlust = 95;
        World().b_Unverwundbar = testMode;
        World().b_Gewonnen = true;
        Beruehrt(0);
        Updates(10);
        EXPECT_EQ(World().i_EnergieVerlust, 100);
        EXPECT_FALSE(World().b_Verloren);
        Updates(1);
        EXPECT_EQ(World().i_EnergieVerlust, 0);
        EXPECT_FALSE(World().b_Gewonnen);
        EXPECT_EQ(World().b_Verloren, !testMode);
        EXPECT_EQ(Held().i_Status == TROMSEL_STIRBT, !testMode);
        TearDown();
    }
}

TEST_F(PlayStep, SeeThroughProtectsButARunningSequenceEnds)
{
    Beruehrt(0);
    Updates(3);
    World().b_Transparent = true;
    Updates(22);
    EXPECT_EQ(World().i_EnergieVerlust, 13);
    EXPECT_EQ(World().i_Treffer, 0);
    Updates(30);
    EXPECT_EQ(World().i_EnergieVerlust, 13);
}

// Poison swaps left and right: the right arrow turns a hero facing right to the left.
TEST_F(PlayStep, PoisonSwapsLeftAndRight)
{
    ResetInput();
    ASSERT_TRUE(World().m_Tastatur.b_Anlegen(nullptr, nullptr, 0));
    World().b_Vertauscht = true;
    FeedKey(SDL_SCANCODE_RIGHT, true);
    Updates(2);
    EXPECT_EQ(Held().i_Richtung, RICHTUNG_LINKS);
    EXPECT_LT(Held().f_PosX, 300.0f);
    FeedKey(SDL_SCANCODE_RIGHT, false);
    FeedKey(SDL_SCANCODE_LEFT, true);
    Updates(1);
    EXPECT_EQ(Held().i_Richtung, RICHTUNG_RECHTS);
    ResetInput();
}

int KartenWert(const GameWorld& w, int x, int y) { return w.m_Karte.Wert(x, y); }

// A new game starts afresh but for the big key, the big lock and the hero's light.
TEST_F(PlayStep, NewGameResetsProgress)
{
    GameWorld& w = World();
    w.i_Punkte = 4200;
    w.i_Feuerbaelle = 3;
    w.i_EnergieVerlust = 60;
    w.b_Verloren = true;
    w.b_BigKey = true;
    w.b_HeldLicht = true;
    w.m_Bonus[9].b_Aktiv = true;
    w.m_Bonus[10].b_Aktiv = true;
    w.m_Monster[9].b_Aktiv = true;
    w.NeuesSpiel();
    EXPECT_EQ(w.i_Punkte, 0);
    EXPECT_EQ(w.i_Feuerbaelle, 0);
    EXPECT_EQ(w.i_EnergieVerlust, 0);
    EXPECT_FALSE(w.b_Verloren);
    EXPECT_TRUE(w.b_BigKey);
    EXPECT_TRUE(w.b_HeldLicht);
    EXPECT_FALSE(w.m_Bonus[9].b_Aktiv);
    EXPECT_TRUE(w.m_Bonus[10].b_Aktiv);
    EXPECT_FALSE(w.m_Monster[9].b_Aktiv);
    EXPECT_FLOAT_EQ(Held().f_PosX, 300.0f);
    EXPECT_FLOAT_EQ(Held().f_PosY, 50.0f);
    EXPECT_EQ(w.m_Karte.WandererX(), 1.0f);
    EXPECT_EQ(w.m_Karte.WandererY(), 1.0f);
}

// The walker starts on node 0 beside the path to level 40; two world-2 nodes may trade
// places, and the final level lies at one of three nodes.
TEST_F(PlayStep, NewGameMap)
{
    GameWorld& w = World();
    bool swapped = false, kept = false;
    int finalAt[3] = {};
    for (unsigned seed = 0; seed < 40; ++seed) {
        std::srand(seed);
        w.NeuesSpiel();
        EXPECT_EQ(KartenWert(w, 1, 1), 0);
        EXPECT_EQ(KartenWert(w, 2, 1), -10);
        EXPECT_EQ(KartenWert(w, 3, 1), 40);
        EXPECT_EQ(KartenWert(w, 7, 3), 1);
        EXPECT_EQ(KartenWert(w, 12, 7), -1);
        const int a = KartenWert(w, 1, 7), b = KartenWert(w, 11, 7);
        EXPECT_TRUE((a == 15 && b == 23) || (a == 23 && b == 15)) << "seed " << seed;
        (a == 23 ? swapped : kept) = true;
        const int l1 = KartenWert(w, 1, 15), l5 = KartenWert(w, 5, 15), l11 = KartenWert(w, 11, 15);
        if (l1 == 45 && l5 == 32 && l11 == 30) ++finalAt[0];
        if (l11 == 45 && l5 == 32 && l1 == 30) ++finalAt[1];
        if (l5 == 45 && l1 == 32 && l11 == 30) ++finalAt[2];
        EXPECT_EQ(finalAt[0] + finalAt[1] + finalAt[2], int(seed + 1)) << "seed " << seed;
    }
    EXPECT_TRUE(swapped && kept);
    EXPECT_TRUE(finalAt[0] > 0 && finalAt[1] > 0 && finalAt[2] > 0);
}

TEST(WorldHud, FireballIconForOneToThree)
{
    const int icons[] = {-1, 4, 3, 2, -1};
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(FeuerballBild(n), icons[n]) << n << " fireballs";
}

TEST(WorldHud, ScoreDigits)
{
    struct Case {
        int punkte;
        UINT ziffern[5];
    };
    const Case cases[] = {
        {1234, {0, 1, 2, 3, 4}},  {0, {0, 0, 0, 0, 0}},      {90807, {9, 0, 8, 0, 7}},
        {99999, {9, 9, 9, 9, 9}}, {123456, {9, 9, 9, 9, 9}},  // five digits is all the panel holds
    };
    for (const Case& c : cases) {
        UINT ziffern[5];
        PunkteZiffern(c.punkte, ziffern);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(ziffern[k], c.ziffern[k]) << c.punkte << " digit " << k;
    }
}

}  // namespace
