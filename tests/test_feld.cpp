/*
 * Checks the tile grid by writing cell codes into a test world and reading them back: how a column
 * and row become an index, what lies beyond the edge, and how a code changes. Codes change by the
 * per-frame pass, by a head bump, by the wand or by a moving figure's step. Each test works on the
 * fixture's world through its helpers, and the last one runs grid pass and figure steps together,
 * in that order.
 */
#include "level/feld.h"
#include "sprite/sprite.h"
#include "test_scene_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TileMap = PlayField;

TEST_F(TileMap, CellIndexCoversColumnsMinusOneToTwentyAndRowsMinusTwoToNineteen)
{
    EXPECT_EQ(FeldIndex(-1, -2), 0);
    // Two rows and one column lie before (0, 0), with 22 cells to a row: index 45.
    EXPECT_EQ(FeldIndex(0, 0), 2 * 22 + 1);
    EXPECT_EQ(FeldIndex(20, 19), 22 * 22 - 1);
    World().SetFeld(6, 7, 4);
    EXPECT_EQ(World().m_Feld.Get(6, 7), 4);
    for (auto [x, y] : {std::pair{-1, -2}, {20, -2}, {-1, 19}, {20, 19}}) {
        World().SetFeld(x, y, STEIN_BRICHT);
        EXPECT_EQ(Feld(x, y), STEIN_BRICHT) << "corner " << x << ", " << y;
    }
}

// No figure, hero or surprise ever reads beyond the grid: it answers fixed stone there, and
// what is written there is lost, whatever lies around it.
TEST_F(TileMap, OutsideTheGridEveryCellIsFixedStone)
{
    // An empty grid makes a stray write visible in the sweep at the end. Without a column check,
    // (21, 5) would give index 7 * 22 + 22 = 176, which is cell (-1, 6).
    World().m_Feld.Fuellen(FELD_LEER);
    const int aussen[][2] = {{-2, 5}, {21, 5}, {5, -3}, {5, 20}, {-100, -100}, {1000, 3}, {-2, -3}, {21, 20}};
    for (const auto& c : aussen) {
        EXPECT_EQ(Feld(c[0], c[1]), STEIN_FEST) << c[0] << ", " << c[1];
        World().SetFeld(c[0], c[1], STEIN_WAECHST);
        EXPECT_EQ(Feld(c[0], c[1]), STEIN_FEST) << c[0] << ", " << c[1];
    }
    for (int y = -2; y < FELD_HOEHE - 2; ++y)
        for (int x = -1; x < FELD_BREITE - 1; ++x) ASSERT_EQ(Feld(x, y), FELD_LEER) << x << ", " << y;
}

TEST_F(TileMap, EveryPlayScreenHasATileMapOfItsOwnForItsFigures)
{
    GameWorld andere;
    andere.SetFeld(5, 7, STEIN);
    EXPECT_EQ(Feld(5, 7), FELD_LEER);
    EXPECT_EQ(andere.m_Monster[3].p_Feld, &andere.m_Feld);
    EXPECT_EQ(World().m_Monster[3].p_Feld, &World().m_Feld);
}

TEST_F(TileMap, TilePassGrowsAndBreaksOneStepPerFrame)
{
    struct Case {
        std::int16_t start;
        std::vector<std::int16_t> frames;  // the code after each step
    };
    // Growth stops at 13 and a break ends at 0, an empty cell; codes in neither run stay as they
    // are.
    const Case cases[] = {
        {10, {11, 12, 13, 13}}, {17, {18, 19, 0, 0}}, {13, {13, 13}}, {16, {16}}, {5, {5}}, {-1, {-1}},
    };
    for (const Case& c : cases) {
        Stein(9, 6, c.start);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            World().m_Feld.Weiter();
            EXPECT_EQ(Feld(9, 6), c.frames[f]) << "start " << c.start << ", frame " << f + 1;
        }
    }
}

TEST_F(TileMap, TilePassLeavesTheCellsOutsideThePlayfield)
{
    // These cells lie beside columns 2 to 17 and rows 0 to 13; inside, one pass would turn 10 into
    // 11.
    const int cells[][2] = {{1, 5}, {18, 5}, {5, -1}, {5, 14}, {20, 3}, {3, 16}};
    for (const auto& c : cells) Stein(c[0], c[1], 10);
    World().m_Feld.Weiter();
    for (const auto& c : cells) EXPECT_EQ(Feld(c[0], c[1]), 10) << c[0] << ", " << c[1];
}

TEST_F(TileMap, HeadBumpsCrackPlainStonesOnly)
{
    // Only 13 to 16 move on, one code a bump, so a stone at 13 needs four to reach 17, where the
    // tile pass takes over.
    const std::int16_t before[] = {13, 14, 15, 16, 17, 10, 1, 9, 0, -1};
    const std::int16_t after[] = {14, 15, 16, 17, 17, 10, 1, 9, 0, -1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(FeldNachKopfstoss(before[i]), after[i]) << "code " << before[i];
}

TEST_F(TileMap, WandByCellCode)
{
    struct Case {
        std::int16_t code;
        Zauberwirkung wirkung;
    };
    const Case cases[] = {
        {0, Zauberwirkung::SteinHin},  {1, Zauberwirkung::SteinFest}, {9, Zauberwirkung::SteinFest},
        {10, Zauberwirkung::SteinWeg}, {13, Zauberwirkung::SteinWeg}, {16, Zauberwirkung::SteinWeg},
        {17, Zauberwirkung::SteinWeg}, {18, Zauberwirkung::SteinWeg}, {19, Zauberwirkung::Nichts},
        {-1, Zauberwirkung::Nichts},
    };
    for (const Case& c : cases) EXPECT_EQ(ZauberAufFeld(c.code), c.wirkung) << "code " << c.code;
}

// A stone grown into a moving figure's corner cell is gone; one beside it, or in the cell of
// a figure that never moves, grows on.
TEST_F(TileMap, GrowingStoneInAMovingFiguresCornerIsRemoved)
{
    CFigur& walker = World().m_Monster[0];
    // 405 / 40 and 205 / 40 truncate to cell (10, 5).
    Figur(walker, 405.0f, 205.0f, 30, 30, BEW_WAAGRECHT);
    walker.SetStatus(FIGUR_LINKS);
    CFigur& acid = World().m_Monster[1];
    Figur(acid, 205.0f, 205.0f, 30, 30, 0);

    Stein(10, 5, STEIN_WAECHST);  // the walker's corner
    Stein(11, 5, STEIN_WAECHST);  // beside it
    Stein(5, 5, STEIN_WAECHST);   // the still figure's corner
    // Three passes finish a stone's growth. A step of zero time moves the walker no distance, so
    // its corner stays in the cell.
    for (int frame = 0; frame < 3; ++frame) {
        World().m_Feld.Weiter();
        walker.Schritt(0.0f);
        acid.Schritt(0.0f);
    }
    EXPECT_EQ(Feld(10, 5), FELD_LEER);
    EXPECT_EQ(Feld(11, 5), STEIN);
    EXPECT_EQ(Feld(5, 5), STEIN);
}

}  // namespace
