// The figure base: turning at stones, standing figures, growing stones in a figure's cell,
// gravity and fall death, the blocked rules with their random turns, life time and return,
// hurting in every status, and the upward probe above the screen.
#include "scene/figur.h"
#include "scene/figur_setup.h"
#include "scene/tromsel.h"
#include "test_figur_geraet.h"

#include <cstdlib>
#include <string>

namespace {

constexpr LONGLONG kLange = 10000000;
constexpr float kDt = 0.1f;  // with speed 100: ten pixels a step

// The ghost's picture: 40 x 40, ten frames. Directions show 0 .. 3, appearing and dying 6 .. 9.
constexpr FigurZustand kZustaende[] = {
    {FIGUR_RECHTS, 0, 3, 50},        {FIGUR_LINKS, 3, 6, 50},        {FIGUR_RUNTER, 0, 3, 50},
    {FIGUR_HOCH, 0, 3, 50},          {FIGUR_HOCH_RECHTS, 0, 3, 50},  {FIGUR_HOCH_LINKS, 0, 3, 50},
    {FIGUR_RUNTER_RECHTS, 0, 3, 50}, {FIGUR_RUNTER_LINKS, 0, 3, 50}, {FIGUR_ERSCHEINT, 6, 9, 100},
    {FIGUR_STIRBT, 6, 9, 50},
};

class Figur : public FigurGeraet {
protected:
    // A 40 x 40 figure on the test room's grid; it starts appearing, as after every set-up.
    void Aufstellen(CFigur& f, float x, float y, int verhalten, LONGLONG leben = kLange, float speed = 100.0f)
    {
        FigurAufstellen(f, {.c_Bild = "bilder/Monster_Geist_40x40.png",
                            .i_Breite = 40,
                            .i_Hoehe = 40,
                            .m_Zustaende = kZustaende,
                            .f_X = x,
                            .f_Y = y,
                            .f_Speed = speed,
                            .i_NachStatus = FIGUR_RECHTS,
                            .t_Lebensdauer = leben,
                            .i_Verhalten = verhalten});
        f.SetFeldZeiger(&m_Feld);
    }

    // A floor of plain stone along row 13 (pixel 520) of the playfield.
    void Boden()
    {
        for (int x = FELD_SPALTE_ERSTE; x <= FELD_SPALTE_LETZTE; ++x) Setze(x, 13, STEIN);
    }
};

TEST_F(Figur, StatusRangesThePictureCannotShowAreReportedAndStored)
{
    struct Fall {
        int status, erstes, letztes;
        bool gemeldet;
    };
    // The ghost's picture has ten frames.
    const Fall faelle[] = {
        {3, 0, 3, false}, {3, 9, 10, false}, {3, 10, 12, true}, {3, -1, -2, true}, {3, -1, 2, false},
    };
    for (const Fall& fall : faelle) {
        CFigur f;
        Aufstellen(f, 400, 200, BEW_WAAGRECHT);
        platform_debug_reports().clear();  // stderr has a repeated line only once
        f.SetStatusBereich(fall.status, fall.erstes, fall.letztes, 70, 0.5f);
        const std::string meldung = platform_debug_reports();
        EXPECT_EQ(meldung.find("CFigur::SetStatusBereich SetStatusBereich ist nicht Okey") != std::string::npos,
                  fall.gemeldet)
            << fall.erstes << " .. " << fall.letztes << ": " << meldung;
        const StatusBereich& e = f.m_Status[fall.status];
        EXPECT_EQ(e.i_Erstes, fall.erstes);
        EXPECT_EQ(e.i_Letztes, fall.letztes);
        EXPECT_EQ(e.t_Intervall, 70);
        EXPECT_EQ(e.f_Rotation, 0.5f);
    }

    // A status beyond the table is refused, not written past it.
    CFigur f;
    Aufstellen(f, 400, 200, BEW_WAAGRECHT);
    platform_debug_reports().clear();
    f.SetStatusBereich(FIGUR_STATUS_ANZAHL, 0, 3, 50, 0.0f);
    EXPECT_NE(platform_debug_reports().find("CFigur::SetStatusBereich"), std::string::npos);
    EXPECT_FALSE(f.SetStatus(FIGUR_STATUS_ANZAHL));
    EXPECT_EQ(f.i_Status, FIGUR_ERSCHEINT);
}

TEST_F(Figur, SetStatusStartsTheEntrysAnimationOrShowsItsStillFrame)
{
    CFigur f;
    Aufstellen(f, 400, 200, BEW_WAAGRECHT);
    f.SetStatusBereich(11, 5, 5, 50, 0.0f);  // still

    EXPECT_TRUE(f.SetStatus(FIGUR_LINKS));  // frames 3 .. 6, endless
    EXPECT_TRUE(f.m_Sprite.b_AnimRunning);
    EXPECT_EQ(f.m_Sprite.i_Frame, 3u);
    EXPECT_EQ(f.m_Sprite.i_AnimRepeats, -1);
    EXPECT_FALSE(f.SetStatus(FIGUR_LINKS));  // already so: the run is not restarted

    EXPECT_TRUE(f.SetStatus(FIGUR_STIRBT, 1));  // once
    EXPECT_EQ(f.m_Sprite.i_AnimRepeats, 1);
    EXPECT_EQ(f.m_Sprite.i_Frame, 6u);

    EXPECT_TRUE(f.SetStatus(11));
    EXPECT_FALSE(f.m_Sprite.b_AnimRunning);
    EXPECT_EQ(f.m_Sprite.i_Frame, 5u);
    EXPECT_EQ(f.i_Status, 11);
}

TEST_F(Figur, WalkerTurnsAtAStoneWithoutMovingInThatStep)
{
    CFigur f;
    Aufstellen(f, 630, 480, BEW_WAAGRECHT);
    Setze(17, 12, STEIN);  // the probe: (630 + 40 + 10) / 40, (480 + 20) / 40
    f.SetStatus(FIGUR_RECHTS);

    f.Schritt(kDt);
    EXPECT_EQ(f.i_Status, FIGUR_LINKS);
    EXPECT_EQ(f.GetX(), 630.0f);

    f.Schritt(kDt);
    EXPECT_EQ(f.i_Status, FIGUR_LINKS);
    EXPECT_EQ(f.GetX(), 620.0f);
    EXPECT_EQ(f.GetY(), 480.0f);
}

TEST_F(Figur, WithoutFlagsAFigureNeverMovesDiesOrClearsAGrowingStone)
{
    CFigur f;
    Aufstellen(f, 205, 205, 0, 1000);
    Setze(5, 5, STEIN_WAECHST);
    f.SetStatus(FIGUR_LINKS);
    for (int i = 0; i < 100; ++i) {
        Warte(50);
        f.Schritt(kDt);
    }
    EXPECT_EQ(f.GetX(), 205.0f);
    EXPECT_EQ(f.GetY(), 205.0f);
    EXPECT_EQ(f.i_Status, FIGUR_LINKS);
    EXPECT_TRUE(f.b_Aktiv);
    EXPECT_EQ(Lies(5, 5), STEIN_WAECHST);
}

TEST_F(Figur, AStoneCannotGrowIntoTheCellOfAnActiveFiguresCorner)
{
    struct Fall {
        std::int16_t code;
        bool aktiv;
        std::int16_t danach;
    };
    const Fall faelle[] = {
        {10, true, 0}, {11, true, 0}, {12, true, 0}, {13, true, 13}, {10, false, 10},
    };
    for (const Fall& fall : faelle) {
        CFigur f;
        Aufstellen(f, 205, 205, BEW_WAAGRECHT);  // corner in cell (5, 5)
        f.b_Aktiv = fall.aktiv;
        Setze(5, 5, fall.code);
        Setze(6, 5, STEIN_WAECHST);  // beside the corner: grows on
        f.Bewegung(kDt);
        EXPECT_EQ(Lies(5, 5), fall.danach) << "code " << fall.code << " active " << fall.aktiv;
        EXPECT_EQ(Lies(6, 5), STEIN_WAECHST);
    }
}

TEST_F(Figur, GravityWalkerFallsOffALedgeAndWalksRightOnLanding)
{
    Boden();
    Setze(5, 10, 1);  // a ledge two cells wide at pixel 400
    Setze(6, 10, 1);
    CFigur f;
    Aufstellen(f, 210, 360, BEW_WAAGRECHT | BEW_SCHWERKRAFT);
    f.SetStatus(FIGUR_LINKS);

    for (int i = 0; i < 10 && f.i_Status == FIGUR_LINKS; ++i) f.Schritt(kDt);
    ASSERT_EQ(f.i_Status, FIGUR_FAELLT);
    EXPECT_EQ(f.GetX(), 160.0f);  // both feet over the gap
    EXPECT_EQ(f.GetY(), 370.0f);  // the first fall step, at its own speed

    // Falls ten pixels a step, then settles a pixel at a time, then stands and walks right.
    float y = f.GetY();
    for (int i = 0; i < 40 && f.i_Status == FIGUR_FAELLT; ++i) {
        f.Schritt(kDt);
        const float dy = f.GetY() - y;
        EXPECT_TRUE(dy == 10.0f || dy == 1.0f || dy == 0.0f) << dy;
        y = f.GetY();
    }
    // It settles until the pixel below its feet lies in the floor: 479 + 40 + 1 = 520.
    EXPECT_EQ(f.i_Status, FIGUR_RECHTS);
    EXPECT_EQ(f.GetY(), 479.0f);
    EXPECT_EQ(f.GetX(), 160.0f);
    EXPECT_EQ(f.f_Fall, 0.0f);

    f.Schritt(kDt);
    EXPECT_EQ(f.GetX(), 170.0f);
    EXPECT_EQ(f.GetY(), 479.0f);
}

TEST_F(Figur, OnlyAFallOfMoreThanThirtyPixelsKills)
{
    struct Fall {
        int fall;  // pixels fallen before the landing step
        int verhalten;
        bool stirbt;
    };
    const Fall faelle[] = {
        {30, BEW_WAAGRECHT | BEW_FALLTOD | BEW_SCHWERKRAFT, false},
        {31, BEW_WAAGRECHT | BEW_FALLTOD | BEW_SCHWERKRAFT, true},
        {200, BEW_WAAGRECHT | BEW_SCHWERKRAFT, false},
    };
    Boden();
    for (const Fall& fall : faelle) {
        // One pixel a step; the fall ends with the feet a pixel above the floor (y 479).
        constexpr float kSpeed = 64.0f, kEinPixel = 1.0f / 64.0f;
        CFigur f;
        Aufstellen(f, 400, 479.0f - float(fall.fall), fall.verhalten, kLange, kSpeed);
        f.SetStatus(FIGUR_RECHTS);
        float gefallen = 0.0f;
        for (int i = 0; i <= fall.fall + 2 && (i == 0 || f.i_Status == FIGUR_FAELLT); ++i) {
            f.Schritt(kEinPixel);
            if (f.i_Status == FIGUR_FAELLT) gefallen = f.f_Fall;
        }
        EXPECT_EQ(gefallen, float(fall.fall));
        EXPECT_EQ(f.i_Status, fall.stirbt ? FIGUR_STIRBT : FIGUR_RECHTS) << "fall " << fall.fall;
    }
}

TEST_F(Figur, BlockedFiguresTurnByTheirFlagsWithAFreshRandomNumber)
{
    struct Fall {
        int verhalten;
        std::int16_t von;
        std::int16_t bei0, bei1;  // new status when rand() mod 2 is 0 / 1
    };
    const Fall faelle[] = {
        {BEW_WAAGRECHT, 3, 4, 4},
        {BEW_WAAGRECHT, 4, 3, 3},
        {BEW_SENKRECHT, 5, 6, 6},
        {BEW_SENKRECHT, 6, 5, 5},
        {BEW_WAAGRECHT | BEW_SENKRECHT, 5, 4, 3},
        {BEW_WAAGRECHT | BEW_SENKRECHT, 4, 6, 5},
        {BEW_WAAGRECHT | BEW_SENKRECHT, 6, 4, 3},
        {BEW_WAAGRECHT | BEW_SENKRECHT, 3, 6, 5},
        {BEW_SCHRAEG, 7, 9, 10},
        {BEW_SCHRAEG, 8, 9, 10},
        {BEW_SCHRAEG, 9, 8, 7},
        {BEW_SCHRAEG, 10, 8, 7},
        {BEW_WAAGRECHT | BEW_WANDTOD, 3, 15, 15},
        {BEW_SENKRECHT | BEW_WANDTOD | BEW_WIEDERKEHR, 6, 15, 15},
    };
    // Stone all round cell (10, 5): every probe is blocked.
    for (int y = 4; y <= 6; ++y) {
        for (int x = 9; x <= 11; ++x) {
            if (x != 10 || y != 5) Setze(x, y, 1);
        }
    }
    for (const Fall& fall : faelle) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            std::srand(seed);
            const int r = std::rand() % 2;
            std::srand(seed);
            CFigur f;
            Aufstellen(f, 400, 200, fall.verhalten);
            f.SetStatus(fall.von);
            f.Schritt(kDt);
            EXPECT_EQ(f.i_Status, r == 0 ? fall.bei0 : fall.bei1) << "flags " << fall.verhalten << " from " << fall.von;
            EXPECT_EQ(f.GetX(), 400.0f);
            EXPECT_EQ(f.GetY(), 200.0f);
        }
    }
}

TEST_F(Figur, AStoneBreakerStartsTheBreakOfStonesTenToFifteen)
{
    struct Fall {
        std::int16_t code, danach;
    };
    const Fall faelle[] = {{10, 17}, {12, 17}, {13, 17}, {15, 17}, {16, 16}, {18, 18}, {1, 1}, {-1, -1}};
    for (const Fall& fall : faelle) {
        CFigur f;
        Aufstellen(f, 400, 200, BEW_WAAGRECHT | BEW_BRECHER);
        Setze(11, 5, fall.code);
        f.SetStatus(FIGUR_RECHTS);
        f.Schritt(kDt);
        EXPECT_EQ(Lies(11, 5), fall.danach) << "code " << fall.code;
    }
}

TEST_F(Figur, UpwardFiguresAboveTheScreenProbeTheCeilingRow)
{
    struct Fall {
        std::int16_t status;
        int verhalten;
        float y;
        bool blockiert;
    };
    // Row -1 is the ceiling's stone, row 0 is free: (3 - 5) truncated would be row 0.
    const Fall faelle[] = {
        {FIGUR_HOCH, BEW_SENKRECHT, 3, true},
        {FIGUR_HOCH_RECHTS, BEW_SCHRAEG, 3, true},
        {FIGUR_HOCH_LINKS, BEW_SCHRAEG, 3, true},
        {FIGUR_HOCH, BEW_SENKRECHT, 6, false},
    };
    for (const Fall& fall : faelle) {
        CFigur f;
        Aufstellen(f, 400, fall.y, fall.verhalten);
        f.SetStatus(fall.status);
        f.Schritt(0.05f);  // v = 5
        EXPECT_EQ(f.GetY(), fall.blockiert ? fall.y : fall.y - 5.0f) << "status " << fall.status << " y " << fall.y;
        EXPECT_EQ(f.i_Status != fall.status, fall.blockiert);
    }
}

TEST_F(Figur, AReturningFigureDiesAtItsTimeAndComesBackAtItsStart)
{
    CFigur f;
    Aufstellen(f, 400, 200, BEW_WAAGRECHT | BEW_WIEDERKEHR, 20000);
    const LONGLONG t0 = Jetzt();
    f.SetStatus(FIGUR_RECHTS);
    for (int i = 0; i < 19; ++i) {
        Warte(1000);
        f.Schritt(kDt);
    }
    Warte(750);  // 19 750 ms: not yet
    f.Schritt(kDt);
    EXPECT_NE(f.i_Status, FIGUR_STIRBT);
    Warte(1);
    f.Schritt(kDt);
    EXPECT_EQ(f.i_Status, FIGUR_STIRBT);
    EXPECT_NE(f.GetX(), 400.0f);

    while (f.b_Aktiv && Jetzt() < t0 + 20000) {
        Warte(17);
        f.Schritt(kDt);
    }
    EXPECT_FALSE(f.b_Aktiv);  // the dying animation has run

    Warte(double(t0 + 20000 - Jetzt()));
    f.Schritt(kDt);
    EXPECT_FALSE(f.b_Aktiv);
    Warte(1);
    f.Schritt(kDt);
    EXPECT_TRUE(f.b_Aktiv);
    EXPECT_EQ(f.i_Status, FIGUR_ERSCHEINT);
    EXPECT_EQ(f.GetX(), 400.0f);
    EXPECT_EQ(f.GetY(), 200.0f);
    EXPECT_EQ(f.t_Start, t0 + 20001);
}

TEST_F(Figur, AppearingThenMovingOnInTheStatusAfterIt)
{
    CFigur f;
    Aufstellen(f, 400, 200, BEW_WAAGRECHT);
    EXPECT_EQ(f.i_Status, FIGUR_ERSCHEINT);
    for (int i = 0; i < 30 && f.i_Status == FIGUR_ERSCHEINT; ++i) {
        EXPECT_EQ(f.GetX(), 400.0f);  // no movement while appearing
        Warte(17);
        f.Schritt(kDt);
    }
    EXPECT_EQ(f.i_Status, FIGUR_RECHTS);
    f.Schritt(kDt);
    EXPECT_EQ(f.GetX(), 410.0f);
}

// The world's figure slots are reused level after level. A figure whose table lacks the status
// it moves on in after appearing shows a still frame then, whatever the slot held before.
TEST_F(Figur, ASetUpForgetsTheStatusTableOfTheFigureBefore)
{
    CFigur f;
    Aufstellen(f, 400, 200, BEW_WAAGRECHT);  // moving right animates frames 0 .. 3
    constexpr FigurZustand kNurErscheinen[] = {{FIGUR_ERSCHEINT, 6, 9, 100}};
    FigurAufstellen(f, {.c_Bild = "bilder/Monster_Geist_40x40.png",
                        .i_Breite = 40,
                        .i_Hoehe = 40,
                        .m_Zustaende = kNurErscheinen,
                        .f_X = 400,
                        .f_Y = 200,
                        .f_Speed = 100,
                        .i_NachStatus = FIGUR_RECHTS,
                        .t_Lebensdauer = kLange,
                        .i_Verhalten = BEW_WAAGRECHT});
    f.SetFeldZeiger(&m_Feld);
    for (int i = 0; i < 30 && f.i_Status == FIGUR_ERSCHEINT; ++i) {
        Warte(17);
        f.Schritt(kDt);
    }
    EXPECT_EQ(f.i_Status, FIGUR_RECHTS);
    EXPECT_FALSE(f.m_Status[FIGUR_RECHTS].b_Animiert);
    EXPECT_FALSE(f.m_Sprite.b_AnimRunning);
    EXPECT_EQ(f.m_Sprite.i_Frame, 0u);
}

TEST_F(Figur, LifeTimeCountsFromTheSetUpNotFromTheProgramStart)
{
    CFigur f;  // built with the program, like the world's slots
    Warte(10000001);
    Aufstellen(f, 400, 200, BEW_WAAGRECHT);
    f.Schritt(kDt);
    EXPECT_EQ(f.i_Status, FIGUR_ERSCHEINT);
    EXPECT_TRUE(f.b_Aktiv);
}

TEST_F(Figur, TouchingHurtsWhileAppearingMovingAndDying)
{
    CTromsel held;
    ASSERT_TRUE(held.LoadSprite2D(37, 37, "bilder/tromsel_walk.png", 0xFFFF00FF));
    held.SetPosition(420, 220);
    struct Fall {
        std::int16_t status;
        bool aktiv;
        bool trifft;
    };
    const Fall faelle[] = {
        {FIGUR_ERSCHEINT, true, true},
        {FIGUR_STIRBT, true, true},
        {FIGUR_RECHTS, true, true},
        {FIGUR_RECHTS, false, false},
    };
    for (const Fall& fall : faelle) {
        CFigur f;
        Aufstellen(f, 400, 200, BEW_WAAGRECHT);
        f.SetStatus(fall.status);
        f.b_Aktiv = fall.aktiv;
        EXPECT_EQ(f.TrifftHeld(held), fall.trifft) << "status " << fall.status << " active " << fall.aktiv;
    }
    CFigur weit;
    Aufstellen(weit, 440, 200, BEW_WAAGRECHT);  // only touching the hero's frame
    held.SetPosition(403, 220);
    EXPECT_FALSE(weit.TrifftHeld(held));
}

}  // namespace
