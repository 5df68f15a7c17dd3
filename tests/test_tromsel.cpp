/*
 * Drives the hero through small prepared fields of 40-pixel cells, one timed step per command
 * word, and checks his place, status and facing as well as the stones, the shot and the effects
 * around him. The fixture supplies the world and helpers such as HeldAufBoden, Stein and Schritt;
 * two tests use a bare CTromsel instead and never take a step. Facing, the memory of a held key
 * and the jump counter carry over from step to step, so the order of the Schritt calls is part of
 * what is tested. A step with no time given moves a walking hero 5 pixels.
 */
#include "input/directx_input.h"
#include "scene/tromsel.h"
#include "test_scene_world.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Hero = PlayField;

// Both air flags are set beforehand, so the step itself has to find the floor and clear them. Row
// 13 begins at 13 * 40 = 520 and he stands 37 pixels above that, hence y 483.
TEST_F(Hero, StandingOnAFloor)
{
    HeldAufBoden(300, 13);
    World().b_InDerLuft = true;
    World().b_Springt = true;
    Schritt(0);
    EXPECT_FLOAT_EQ(Held().f_PosY, 483.0f);
    EXPECT_EQ(Held().i_Status, TROMSEL_STEHT_RECHTS);
    EXPECT_FALSE(World().b_InDerLuft);
    EXPECT_FALSE(World().b_Springt);
    // Without the up key the rise counts as done until he stands with the key held.
    EXPECT_EQ(World().i_SprungWeg, -40);

    Held().i_Richtung = RICHTUNG_LINKS;
    Schritt(0);
    EXPECT_EQ(Held().i_Status, TROMSEL_STEHT_LINKS);
}

TEST_F(Hero, ItemMarkersAreNoFloor)
{
    Held().SetPosition(300.0f, 483.0f);
    // At x 300 he spans 300 to 337 and so stands over columns 7 and 8; both need a marker, or the
    // test would not show that neither one carries him.
    Stein(7, 13, FELD_MARKE);
    Stein(8, 13, FELD_MARKE);
    Schritt(0);
    EXPECT_NEAR(Held().f_PosY, 488.0f, 1e-3);
    EXPECT_TRUE(World().b_InDerLuft);
    EXPECT_EQ(Held().i_Status, TROMSEL_FAELLT);
}

// A key against the facing costs one whole step for the turn, and walking begins with the next
// step. Tests that want movement at once therefore set i_Richtung first.
TEST_F(Hero, StepAgainstTheFacingOnlyTurns)
{
    HeldAufBoden(300, 13);
    Schritt(CMD_LEFT);
    EXPECT_FLOAT_EQ(Held().f_PosX, 300.0f);
    EXPECT_EQ(Held().i_Richtung, RICHTUNG_LINKS);
    EXPECT_EQ(Held().i_Status, TROMSEL_STEHT_LINKS);

    Schritt(CMD_LEFT);
    EXPECT_NEAR(Held().f_PosX, 295.0f, 1e-3);  // 100 pixels a second
    EXPECT_EQ(Held().i_Status, TROMSEL_LAEUFT_LINKS);

    Schritt(CMD_RIGHT);
    EXPECT_NEAR(Held().f_PosX, 295.0f, 1e-3);
    EXPECT_EQ(Held().i_Status, TROMSEL_STEHT_RECHTS);
    Schritt(CMD_RIGHT);
    EXPECT_NEAR(Held().f_PosX, 300.0f, 1e-3);
    EXPECT_EQ(Held().i_Status, TROMSEL_LAEUFT_RECHTS);
}

// A wall stop puts the hero flush with the wall: x on the cell edge walking left, his right
// side (x + 37) on the wall's left side walking right.
TEST_F(Hero, WallsStopHimFlush)
{
    struct Case {
        int start;
        int word;
        int wallColumn;
        float stop;
    };
    const Case cases[] = {
        {243, CMD_LEFT, 5, 240.0f},
        {241, CMD_LEFT, 5, 240.0f},
        {322, CMD_RIGHT, 9, 323.0f},
        {320, CMD_RIGHT, 9, 323.0f},
    };
    // gtest runs SetUp and TearDown once around the whole test, so the loop calls them itself to
    // give each case its own setup.
    for (const Case& c : cases) {
        SetUp();
        HeldAufBoden(c.start, 13);
        Stein(c.wallColumn, 12, 1);
        Held().i_Richtung = c.word == CMD_LEFT ? RICHTUNG_LINKS : RICHTUNG_RECHTS;
        // Four free steps would cover 20 pixels, more than any gap in the table. From 322 one step
        // would put his right side at 322 + 5 + 37 = 364, past the wall's edge at 360, so he must
        // end at 360 - 37 = 323.
        for (int i = 0; i < 4; ++i) Schritt(c.word);
        EXPECT_FLOAT_EQ(Held().f_PosX, c.stop) << "from " << c.start;
        TearDown();
    }
}

TEST_F(Hero, ItemMarkersDoNotStopHim)
{
    HeldAufBoden(240, 13);
    // Column 5 covers x 200 to 239, so the step from 240 to 235 really enters the marker's cell.
    Stein(5, 12, FELD_MARKE);
    Held().i_Richtung = RICHTUNG_LINKS;
    Schritt(CMD_LEFT);
    EXPECT_NEAR(Held().f_PosX, 235.0f, 1e-3);
}

TEST_F(Hero, DuckingStopsWalkingAndJumping)
{
    HeldAufBoden(300, 13);
    // With down held, the left key neither moves nor turns him: the next step still reports the
    // right-facing duck.
    Schritt(CMD_DOWN | CMD_LEFT);
    EXPECT_FLOAT_EQ(Held().f_PosX, 300.0f);
    Schritt(CMD_DOWN);
    EXPECT_EQ(Held().i_Status, TROMSEL_DUCKT_RECHTS);
    EXPECT_FLOAT_EQ(Held().f_PosY, 483.0f);
}

TEST_F(Hero, StatusByCommandWord)
{
    struct Case {
        int word;
        std::int16_t facing;
        std::int16_t status, facingAfter;
    };
    constexpr std::int16_t R = RICHTUNG_RECHTS, L = RICHTUNG_LINKS;
    const Case cases[] = {
        {0, R, TROMSEL_STEHT_RECHTS, R},
        {0, L, TROMSEL_STEHT_LINKS, L},
        {CMD_LEFT, R, TROMSEL_LAEUFT_LINKS, L},
        {CMD_RIGHT, L, TROMSEL_LAEUFT_RECHTS, R},
        {CMD_UP, R, TROMSEL_SPRINGT_RECHTS, R},
        {CMD_UP, L, TROMSEL_SPRINGT_LINKS, L},
        {CMD_UP | CMD_LEFT, R, TROMSEL_SPRINGT_LINKS, L},
        {CMD_UP | CMD_RIGHT, L, TROMSEL_SPRINGT_RECHTS, R},
        {CMD_DOWN, R, TROMSEL_DUCKT_RECHTS, R},
        {CMD_DOWN, L, TROMSEL_DUCKT_LINKS, L},
        {CMD_LUFT, R, TROMSEL_FAELLT, R},
        {CMD_LUFT | CMD_LEFT, R, TROMSEL_FLIEGT_LINKS, L},
        {CMD_LUFT | CMD_RIGHT, L, TROMSEL_FLIEGT_RECHTS, R},
        // Unlisted words keep the status, such as the up key held in the air.
        {CMD_LUFT | CMD_UP, R, TROMSEL_KEIN, R},
        {CMD_LEFT | CMD_CTRL, R, TROMSEL_KEIN, R},
    };
    for (const Case& c : cases) {
        CTromsel held;
        // TROMSEL_KEIN serves as a sentinel. A word the hero does not handle leaves it in place,
        // which tells "status kept" apart from "status set again".
        held.i_Status = TROMSEL_KEIN;
        held.i_Richtung = c.facing;
        held.SetStatusByCommand(c.word);
        EXPECT_EQ(held.i_Status, c.status) << "word " << c.word << " facing " << c.facing;
        EXPECT_EQ(held.i_Richtung, c.facingAfter) << "word " << c.word << " facing " << c.facing;
    }
}

TEST_F(Hero, SetStatusNeverRestartsARunningAnimation)
{
    CTromsel held;
    held.i_NumFrames = 49;
    held.SetStatusBereich(TROMSEL_JUBELT, 24, 32, 150);
    held.SetStatus(TROMSEL_JUBELT);
    // Frame 27 lies inside the range 24 to 32 but is not its start, so a restart would show up as
    // 24. A change to another status must jump to the new range, here the single frame 15.
    held.i_Frame = 27;
    held.SetStatus(TROMSEL_JUBELT);
    EXPECT_EQ(held.i_Frame, 27u);
    held.SetStatusBereich(TROMSEL_STEHT_LINKS, 15, 15, 50);
    held.SetStatus(TROMSEL_STEHT_LINKS);
    EXPECT_EQ(held.i_Frame, 15u);
}

// One stroke per press: holding the key does nothing more, the next press works again.
TEST_F(Hero, OneWandStrokePerKeyPress)
{
    HeldAufBoden(300, 13);  // facing right: the target is column (300 + 71) / 40 = 9, row 12
    Schritt(CMD_CTRL);
    EXPECT_EQ(Feld(9, 12), STEIN_WAECHST);
    EXPECT_TRUE(World().m_Effekt[EFFEKT_ZAUBER].b_Aktiv);
    EXPECT_FLOAT_EQ(World().m_Effekt[EFFEKT_ZAUBER].m_Sprite.f_PosX, 360.0f);
    // Puts a finished stone in the cell by hand. Were the held key to count as a second press, the
    // next step would turn it into STEIN_BRICHT.
    Stein(9, 12, STEIN);
    Schritt(CMD_CTRL);
    EXPECT_EQ(Feld(9, 12), STEIN);
    Schritt(0);
    Schritt(CMD_CTRL);
    EXPECT_EQ(Feld(9, 12), STEIN_BRICHT);
}

TEST_F(Hero, WandTargetCells)
{
    struct Case {
        int facing;
        int word;
        int column, row;
    };
    // Hero at (300, 443): feet on row 12.
    const Case cases[] = {
        {RICHTUNG_RECHTS, CMD_CTRL, 9, 11},
        {RICHTUNG_LINKS, CMD_CTRL, 6, 11},
        {RICHTUNG_RECHTS, CMD_CTRL | CMD_DOWN, 9, 12},
        {RICHTUNG_LINKS, CMD_CTRL | CMD_DOWN, 6, 12},
    };
    for (const Case& c : cases) {
        SetUp();
        HeldAufBoden(300, 12);
        // Clears the target first, since a stone there would be broken instead of grown. Columns 6
        // and 9 lie beside the hero, whose feet rest on columns 7 and 8, so he does not lose his
        // footing when a cell of row 12 is emptied.
        Stein(c.column, c.row, 0);
        Held().i_Richtung = std::int16_t(c.facing);
        Schritt(c.word);
        EXPECT_EQ(Feld(c.column, c.row), STEIN_WAECHST) << "facing " << c.facing << " word " << c.word;
        TearDown();
    }
}

TEST_F(Hero, WandLeavesMarkersFixedStonesAndLastBreakingStep)
{
    const std::int16_t codes[] = {FELD_MARKE, 1, 9, 19};
    for (std::int16_t code : codes) {
        SetUp();
        HeldAufBoden(300, 13);
        Stein(9, 12, code);
        Schritt(CMD_CTRL);
        EXPECT_EQ(Feld(9, 12), code);
        // A stroke that changes no cell must not start the magic effect either.
        EXPECT_FALSE(World().m_Effekt[EFFEKT_ZAUBER].b_Aktiv) << "code " << code;
        TearDown();
    }
}

TEST_F(Hero, RemovedStoneShowsTheWorldsDust)
{
    HeldAufBoden(300, 13);
    World().i_Welt = 3;
    // 14 is a stone already cracked by one bump; the wand breaks it just like a whole one.
    Stein(9, 12, 14);
    Schritt(CMD_CTRL);
    EXPECT_EQ(Feld(9, 12), STEIN_BRICHT);
    const Sprite& zauber = World().m_Effekt[EFFEKT_ZAUBER].m_Sprite;
    EXPECT_EQ(zauber.i_AnimStart, 15u);
    EXPECT_EQ(zauber.i_AnimEnd, 19u);
}

TEST_F(Hero, WithoutTheWandCtrlDoesNothing)
{
    HeldAufBoden(300, 13);
    World().b_Zauberstab = false;
    Schritt(CMD_CTRL);
    EXPECT_EQ(Feld(9, 12), FELD_LEER);
    World().b_Zauberstab = true;
    Schritt(CMD_CTRL);  // the key counted as released while there was no wand
    EXPECT_EQ(Feld(9, 12), STEIN_WAECHST);
}

// Holding up under a stone bumps it every step: 13 cracks to 14, 15, 16 and breaks at 17.
TEST_F(Hero, HeadBumpsCrackAndBreakAStone)
{
    // From x 402 he reaches to 439 and so stays within column 10 (400 to 439), which leaves a
    // single stone above his head. The stone ends at y 480, only 3 pixels over his top at 483, so
    // each step's rise hits it.
    HeldAufBoden(402, 13);
    Stein(10, 11, STEIN);
    for (std::int16_t expected : {14, 15, 16, 17}) {
        Schritt(CMD_UP);
        EXPECT_EQ(Feld(10, 11), expected);
        EXPECT_EQ(World().i_SprungWeg, -40);
    }
}

// With 0.1 s frames the rise is capped at 7 pixels a step until 40 pixels are counted.
TEST_F(Hero, JumpRisesAtMostSevenPixelsAStep)
{
    HeldAufBoden(300, 13);
    // Seven steps of 7 pixels lead from 483 to 434; after that he falls 10 pixels a step, 100
    // pixels a second for 0.1 s, although the key is still held.
    const float heights[] = {476, 469, 462, 455, 448, 441, 434, 444, 454};
    for (float y : heights) {
        Schritt(CMD_UP, 100.0);
        EXPECT_NEAR(Held().f_PosY, y, 1e-3);
    }
}

TEST_F(Hero, LandingRaisesDustAboutOnceInFive)
{
    std::srand(7);
    int staub = 0;
    for (int landing = 0; landing < 500; ++landing) {
        HeldAufBoden(300, 13);
        // Pretends he was falling, so each round counts as a landing. The effect is switched off
        // as well, or dust from an earlier round would be counted again.
        World().b_InDerLuft = true;
        World().m_Effekt[EFFEKT_WOLKE].b_Aktiv = false;
        Schritt(0);
        if (World().m_Effekt[EFFEKT_WOLKE].b_Aktiv) ++staub;
    }
    // One in five of 500 landings is 100. The standard deviation is about 9, so limits 40 away on
    // either side leave room for the differing rand() sequences of C libraries.
    EXPECT_GT(staub, 60);
    EXPECT_LT(staub, 140);
    Schritt(0);  // standing on: no landing
    World().m_Effekt[EFFEKT_WOLKE].b_Aktiv = false;
    // If standing raised dust at the same rate, 50 steps without any would have a chance of
    // 0.8^50, about 1 in 70000.
    for (int i = 0; i < 50; ++i) Schritt(0);
    EXPECT_FALSE(World().m_Effekt[EFFEKT_WOLKE].b_Aktiv);
}

// The fireball flies straight ahead at 300 pixels a second and stops at the first stone.
TEST_F(Hero, FireballFliesToTheNextStone)
{
    HeldAufBoden(300, 13);
    World().i_Feuerbaelle = 2;
    World().m_Schuss.i_FrameWidth = 16;
    World().m_Schuss.i_FrameHeight = 16;
    Stein(14, 12, 1);
    Schritt(CMD_ENTER);
    EXPECT_EQ(World().i_Feuerbaelle, 1);
    EXPECT_EQ(World().i_SchussRichtung, RICHTUNG_RECHTS);
    // The shot starts 8 pixels right of and below the hero's corner and does not move in the step
    // that fires it; from the next step on it covers 300 * 0.05 = 15 pixels a step.
    EXPECT_FLOAT_EQ(World().m_Schuss.f_PosX, 308.0f);
    EXPECT_FLOAT_EQ(World().m_Schuss.f_PosY, 491.0f);
    Schritt(CMD_ENTER);  // one shot at a time
    EXPECT_EQ(World().i_Feuerbaelle, 1);
    EXPECT_NEAR(World().m_Schuss.f_PosX, 323.0f, 1e-3);
    int steps = 0;
    // Direction 0 means that no shot is flying. The limit of 100 keeps a shot that never ends from
    // hanging the test.
    while (World().i_SchussRichtung != 0 && steps < 100) {
        Schritt(0);
        ++steps;
    }
    // Its middle enters column 14 (x 560) after (560 - 8 - 323) / 15 steps.
    EXPECT_EQ(steps, 16);
    // The middle can pass the edge at 560 by less than one step of 15 pixels: 323 + 16 * 15 + 8 =
    // 571.
    EXPECT_LT(World().m_Schuss.f_PosX + 8.0f, 575.0f);
}

TEST_F(Hero, FireballKillsMovingMonstersOnly)
{
    HeldAufBoden(300, 13);
    World().m_Schuss.i_FrameWidth = 16;
    World().m_Schuss.i_FrameHeight = 16;
    CFigur& spike = World().m_Monster[0];
    // The spike stands nearer than the frog and in the same line of flight: the shot covers y 491
    // to 507, the spike 480 to 520. The frog can only be hit if the shot passes the spike without
    // ending there.
    Figur(spike, 360.0f, 480.0f, 40, 40, 0);
    CFigur& frog = World().m_Monster[1];
    Figur(frog, 440.0f, 490.0f, 40, 30, 0x61);
    World().i_Feuerbaelle = 1;
    Held().i_Richtung = RICHTUNG_RECHTS;
    Schritt(CMD_ENTER);
    for (int i = 0; i < 20 && World().i_SchussRichtung != 0; ++i) Schritt(0);
    EXPECT_EQ(World().i_SchussRichtung, 0);
    EXPECT_EQ(spike.i_Status, 0);
    EXPECT_EQ(frog.i_Status, FIGUR_STIRBT);
    EXPECT_EQ(World().i_Feuerbaelle, 0);
}

TEST_F(Hero, FireballEndsAtThePlayFieldsEdge)
{
    HeldAufBoden(100, 13);
    World().m_Schuss.i_FrameWidth = 16;
    World().m_Schuss.i_FrameHeight = 16;
    Stein(1, 12, 0);  // no wall: only the edge ends it
    Stein(0, 12, 0);
    World().i_Feuerbaelle = 1;
    Held().i_Richtung = RICHTUNG_LINKS;
    Schritt(CMD_ENTER);
    Schritt(0);
    EXPECT_NEAR(World().m_Schuss.f_PosX, 93.0f, 1e-3);
    EXPECT_NE(World().i_SchussRichtung, 0);
    // The shot's left side goes from 108 to 93 and would now reach 78; it is still flying at 93
    // and gone after this step.
    Schritt(0);
    EXPECT_EQ(World().i_SchussRichtung, 0);
}

}  // namespace
