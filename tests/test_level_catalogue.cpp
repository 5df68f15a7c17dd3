// The level catalogue: every level's layout against its record, its counts and the hero model;
// what single levels hold, cell by cell; and the hero model on small fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "harness_run.h"

#include "level/level_check.h"
#include "level/level_data.h"
#include "level/level_numbers.h"
#include "level/level_picture.h"
#include "level/level_setup.h"
#include "level/shipped_levels.h"
#include "support/level_check.h"

namespace fs = std::filesystem;

namespace {

// --- The whole catalogue --------------------------------------------------------------------

// Every level number has its record, its level file and its figures for the level check; no
// other number has any of them.
TEST(LevelCatalogue, EveryLevelNumberHasItsRecordAndLayoutAndNoOtherNumberHas)
{
    EXPECT_EQ(kLevelNumbers.size(), 40u);
    for (int n = -2; n <= 100; ++n) {
        const LevelBeschreibung* record = FindeLevelBeschreibung(n);
        EXPECT_EQ(record != nullptr, IsLevel(n)) << n;
        if (record) {
            EXPECT_EQ(record->level, n);
        }
        EXPECT_EQ(fs::exists(fs::path(TROMSEL_SOURCE_DIR) / "data" / ShippedLevelPath(n)), IsLevel(n)) << n;
        EXPECT_EQ(FindLevelFacts(n) != nullptr, IsLevel(n)) << n;
    }
}

TEST(LevelCatalogue, OnlyTheFirstLevelStartsWithoutTheWand)
{
    for (int level : kLevelNumbers) EXPECT_EQ(FindLevelFacts(level)->wand, level != 40) << level;
}

class StoredLevel : public testing::TestWithParam<int> {};

TEST_P(StoredLevel, PassesTheLevelCheck)
{
    const int level = GetParam();
    const LevelFacts* facts = FindLevelFacts(level);
    ASSERT_NE(facts, nullptr) << "no record or no counts for level " << level;
    const LevelCheckResult result = CheckLevel(level, ShippedCells(level), *facts);
    EXPECT_TRUE(result.Ok()) << "level " << level << ":\n" << result.Text();
}

INSTANTIATE_TEST_SUITE_P(AllLevels, StoredLevel, testing::ValuesIn(kLevelNumbers),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// The finale's door opens only with the big key and the big lock, each found in one level that
// a player enters once: those levels cannot be won past them.
struct TreasureCase {
    int level;
    int code;
    const char* name;
};

void PrintTo(const TreasureCase& c, std::ostream* os) { *os << "level " << c.level << ", " << c.name; }

class TreasureOnTheWay : public testing::TestWithParam<TreasureCase> {};

TEST_P(TreasureOnTheWay, LiesOnEveryWayToTheDoor)
{
    const TreasureCase& c = GetParam();
    EXPECT_FALSE(WinnableAvoiding(c.level, ShippedCells(c.level), *FindLevelFacts(c.level), c.code))
        << "level " << c.level << " can be won without passing the " << c.name;
}

INSTANTIATE_TEST_SUITE_P(FinaleTreasures, TreasureOnTheWay,
                         testing::Values(TreasureCase{12, 47, "big key"}, TreasureCase{23, 48, "big lock"}),
                         [](const testing::TestParamInfo<TreasureCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// --- What single levels hold, cell by cell --------------------------------------------------

// Level 1 as stored, rows 0..17.
constexpr std::int16_t kLevel1[kLevelRows][kLevelColumns] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 13, 51, 0, 30, 0, 0, 0, 13, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 2, 13, 1, 1, 1, 1, 13, 2, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 13, 0, 32, 32, 32, 32, 0, 13, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 2, 13, 13, 13, 13, 13, 13, 2, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 0, 13, 13, 13, 13, 13, 13, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 57, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 57, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 2, 13, 2, 0, 50, 0, 0, 0, 0, 2, 13, 2, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 13, 0, 13, 13, 13, 13, 13, 13, 13, 13, 31, 13, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 2, 13, 2, 0, 0, 0, 0, 0, 0, 2, 13, 2, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 0, 44, 0, 44, 0, 44, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

struct Found {
    int code, x, y;  // pixel corner of the cell
    bool operator==(const Found&) const = default;
};

// Items or monsters in the order the level build meets them (rows, then columns).
std::vector<Found> InReadingOrder(const LevelCells& cells, int low, int high)
{
    std::vector<Found> out;
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c <= 20; ++c)
            if (cells[r][c] >= low && cells[r][c] <= high) out.push_back({cells[r][c], -40 + 40 * c, -80 + 40 * r});
    return out;
}

TEST(LevelCatalogue, LevelOneIsStoredCellForCell)
{
    const LevelCells& cells = ShippedCells(1);
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) EXPECT_EQ(cells[r][c], kLevel1[r][c]) << r << ", " << c;
}

TEST(LevelCatalogue, LevelOneFillsItsSlotsInTheKnownOrder)
{
    const LevelCells& cells = ShippedCells(1);
    // After the entrance in slot 0: the door, four diamonds, the key, three sacks.
    const std::vector<Found> items{{30, 360, 40},  {32, 320, 120}, {32, 360, 120}, {32, 400, 120}, {32, 440, 120},
                                   {31, 560, 360}, {44, 280, 520}, {44, 360, 520}, {44, 440, 520}};
    EXPECT_EQ(InReadingOrder(cells, 30, 49), items);
    const std::vector<Found> monsters{{51, 280, 40}, {57, 160, 280}, {57, 600, 280}, {50, 320, 320}};
    EXPECT_EQ(InReadingOrder(cells, 50, 72), monsters);
    const LevelFacts& facts = *FindLevelFacts(1);
    ASSERT_EQ(facts.directItems.size(), 1u);
    EXPECT_EQ(facts.directItems[0].slot, 0);
    EXPECT_EQ(facts.firstItemSlot, 1);
    // The entrance hides in the stone left of the key: only the wand uncovers it.
    EXPECT_EQ(BuildTileGrid(cells).At(520 / 40, 360 / 40), 13);
}

TEST(LevelCatalogue, LevelFortyIsTheMeadowOfItsCells)
{
    const LevelCells& cells = ShippedCells(40);
    std::vector<std::pair<int, int>> sevens{{11, 17}, {11, 18}, {12, 16}, {13, 3}, {13, 4}};
    for (int c = 12; c <= 15; ++c) sevens.push_back({13, c});
    for (int c = 5; c <= 11; ++c) sevens.push_back({14, c});
    auto expected = [&](int r, int c) -> int {
        if (r <= 1 || r >= 16 || c <= 2 || c >= 19) return 1;
        if (r == 10 && c == 16) return 41;
        if (r == 10 && c == 18) return 30;
        if (r == 12 && c == 3) return 31;
        if (r == 12 && (c == 8 || c == 10)) return 32;
        return std::count(sevens.begin(), sevens.end(), std::pair{r, c}) ? 7 : 0;
    };
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) EXPECT_EQ(cells[r][c], expected(r, c)) << r << ", " << c;
}

// The meadow played through the game itself, headless: the key on the left bank opens the door
// at the top of the grassy steps; going straight to the door leaves it shut.
TEST(LevelCatalogue, LevelFortyIsWonAlongItsWay)
{
    struct Case {
        const char* name;
        const char* script;
        int status;  // 0 won, 4 the frames ran out first
    };
    const Case cases[] = {
        {"with_key",
         "100 down left\n140 down up\n175 up up\n205 up left\n210 down right\n410 down up\n"
         "440 up up\n520 down up\n560 up up\n600 down up\n640 up up\n760 up right\n",
         0},
        {"without_key",
         "100 down right\n230 down up\n260 up up\n330 down up\n370 up up\n400 down up\n"
         "440 up up\n560 up right\n",
         4},
    };
    for (const Case& c : cases) {
        const std::string dir = TestDir(std::string("level40_") + c.name);
        const std::string script = dir + "/route.txt";
        std::ofstream(script) << c.script;
        const GameRun run = RunGame("--headless --level 40 --frames 900 --seed 1 --data '" + WritableDataDir(dir) +
                                    "' --input '" + script + "'");
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.output;
    }
}

TEST(LevelCatalogue, LevelSevenHasAWallInColumnTwentyOne)
{
    // Level 7 is the one build that also copies column 21 into the tile map.
    const LevelCells& cells = ShippedCells(7);
    for (int r = 0; r < kLevelRows; ++r) EXPECT_EQ(cells[r][21], 1) << r;
}

TEST(LevelCatalogue, TheFinaleSendsTheRightKindsOutOfTheChest)
{
    // Slot 0 becomes the chest; slots 1..9 are restarted with fixed movements.
    const std::vector<Found> monsters = InReadingOrder(ShippedCells(45), 50, 72);
    ASSERT_EQ(monsters.size(), 10u);
    const int kinds[10] = {54, 55, 64, 55, 54, 56, 69, 54, 69, 54};
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(monsters[slot].code, kinds[slot]) << slot;
        EXPECT_EQ(monsters[slot].y, 0) << "the finale's monsters wait in the top row";
    }
}

TEST(LevelCatalogue, FiguresAndDecorationsOfTheBuildsStandInFreeCells)
{
    // What the builds place themselves must not sit inside stones (or items) of the layout.
    struct Placement {
        int level, x, y, w, h;
        const char* what;
    };
    const Placement placements[] = {
        {1, 170, 310, 20, 10, "fire bowl"},        {1, 610, 310, 20, 10, "fire bowl"},
        {12, 300, 450, 130, 110, "big spider"},    {12, 330, 500, 40, 55, "fireballs"},
        {25, 232, 80, 40, 35, "mosquito"},         {25, 198, 240, 40, 35, "mosquito"},
        {25, 320, 400, 40, 35, "mosquito"},        {40, 160, 270, 25, 25, "leaf"},
        {40, 455, 245, 20, 30, "campfire"},        {40, 560, 245, 20, 30, "campfire"},
        {41, 600, 400, 40, 40, "fizz ball"},       {41, 300, 120, 70, 80, "Brausix"},
        {41, 360, 312, 329, 29, "sugar diamonds"}, {45, 290, 408, 200, 150, "chest"},
    };
    for (const Placement& p : placements) {
        const TileGrid grid = BuildTileGrid(ShippedCells(p.level));
        for (int y = p.y / 40; y <= (p.y + p.h - 1) / 40; ++y)
            for (int x = p.x / 40; x <= (p.x + p.w - 1) / 40; ++x)
                EXPECT_EQ(grid.At(x, y), 0) << "level " << p.level << ", " << p.what << " at cell " << x << ", " << y;
    }
}

// --- The level check on small fixtures ------------------------------------------------------

// A fixture level: the hero starts lined up in picture cell (column, row).
LevelFacts Facts(int column, int row, bool wand, std::vector<CodeCount> items, std::vector<CodeCount> monsters = {})
{
    return {99, 40 * (column + 2) + 3, 40 * row + 3, wand, std::move(items), std::move(monsters), {}, {}, 0};
}

bool Mentions(const LevelCheckResult& result, const std::string& text)
{
    return std::any_of(result.problems.begin(), result.problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

constexpr LevelLayout kTwoStepsUp = MakeLevel({
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..............DK",
    "...........11111",
    "...........11111",
    "........11111111",
    "......1111111111",
});

TEST(LevelCheck, OneCellStepsAreJumpedATwoCellStepNeedsTheWand)
{
    // Steps of one cell lead up to row 11; the last step is two cells high.
    const LevelCheckResult without = CheckLevel(99, kTwoStepsUp.cells, Facts(1, 13, false, {{30, 1}, {31, 1}}));
    EXPECT_TRUE(Mentions(without, "the key at (680, 360) cannot be reached")) << without.Text();
    const LevelCheckResult with = CheckLevel(99, kTwoStepsUp.cells, Facts(1, 13, true, {{30, 1}, {31, 1}}));
    EXPECT_TRUE(with.Ok()) << with.Text();
    const Reach reach = HeroReach(BuildTileGrid(kTwoStepsUp.cells), {{3, 13}}, false);
    EXPECT_TRUE(reach.Stand({9, 12}));
    EXPECT_TRUE(reach.Stand({12, 11}));
    EXPECT_FALSE(reach.Stand({13, 9}));
}

constexpr LevelLayout kGaps = MakeLevel({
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
    "........K......D",
    "11111.111..11111",
    "11111.111..11111",
});

TEST(LevelCheck, AOneCellGapIsJumpedAWiderOneIsBridgedWithTheWand)
{
    const TileGrid grid = BuildTileGrid(kGaps.cells);
    const Reach dry = HeroReach(grid, {{2, 11}}, false);
    EXPECT_TRUE(dry.Stand({8, 11}));    // over the one-cell gap
    EXPECT_TRUE(dry.Touch({10, 11}));   // the key, before the two-cell gap
    EXPECT_FALSE(dry.Stand({13, 11}));  // beyond the two-cell gap
    EXPECT_TRUE(dry.Stand({7, 13}));    // down in the one-cell gap
    const Reach wand = HeroReach(grid, {{2, 11}}, true);
    EXPECT_TRUE(wand.Stand({13, 11}));
    EXPECT_TRUE(wand.Touch({17, 11}));
}

constexpr LevelLayout kWalls = MakeLevel({
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "1111111111111111",
    "......1.........",
    "......1.........",
    "......1.........",
    "....K.#...1...D.",
});

TEST(LevelCheck, TheWandOpensBreakableStonesButNotFixedOnes)
{
    // Under the low ceiling the wall cannot be climbed over: only its breakable stone lets
    // him through, and only with the wand.
    const TileGrid grid = BuildTileGrid(kWalls.cells);
    EXPECT_FALSE(HeroReach(grid, {{2, 13}}, false).Touch({9, 13}));
    EXPECT_TRUE(HeroReach(grid, {{2, 13}}, true).Touch({9, 13}));
    EXPECT_TRUE(HeroReach(grid, {{2, 13}}, true).Touch({16, 13}));  // and over the low block
    LevelLayout fixed = kWalls;
    fixed.cells[15][9] = 1;  // tile (8, 13)
    EXPECT_FALSE(HeroReach(BuildTileGrid(fixed.cells), {{2, 13}}, true).Touch({9, 13}));
}

// A key in a cage of fixed stone whose floor is breakable: the way in is from below.
constexpr LevelLayout kCage = MakeLevel({
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "......1111......",
    "......1K.1......",
    "......1##1......",
    "................",
    "................",
    "..............D.",
});

TEST(LevelCheck, HisHeadBreaksAStoneFromBelow)
{
    // On wand stones under the cage he bumps its floor until it breaks, then climbs in.
    const LevelFacts facts = Facts(1, 13, true, {{30, 1}, {31, 1}});
    const LevelCheckResult open = CheckLevel(99, kCage.cells, facts);
    EXPECT_TRUE(open.Ok()) << open.Text();
    LevelLayout fixed = kCage;
    fixed.cells[12][10] = 1;  // tile (9, 10), under the key
    fixed.cells[12][11] = 1;
    EXPECT_TRUE(Mentions(CheckLevel(99, fixed.cells, facts), "the key at (360, 360) cannot be reached"));
    // Without the wand there is nothing to stand on under the cage.
    EXPECT_TRUE(Mentions(CheckLevel(99, kCage.cells, Facts(1, 13, false, {{30, 1}, {31, 1}})),
                         "the key at (360, 360) cannot be reached"));
}

constexpr LevelLayout kHole = MakeLevel({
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
    "111.111111111111",
    "................",
    "................",
    "................",
});

TEST(LevelCheck, AHoleInTheCeilingMustBeTwoCellsWide)
{
    // A stone built in a narrow hole cannot be jumped onto: the ceiling is in the way.
    EXPECT_FALSE(HeroReach(BuildTileGrid(kHole.cells), {{8, 13}}, true).Stand({6, 9}));
    LevelLayout wide = kHole;
    wide.cells[12][7] = 0;  // tile (6, 10)
    EXPECT_TRUE(HeroReach(BuildTileGrid(wide.cells), {{8, 13}}, true).Stand({6, 9}));
}

constexpr LevelLayout kPit = MakeLevel({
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
    "..K.........D...",
    "11111.1111111111",
    "....1.1.........",
    "....1.1.........",
});

TEST(LevelCheck, FindsAPitThatCannotBeLeft)
{
    const LevelCheckResult result = CheckLevel(99, kPit.cells, Facts(0, 10, true, {{30, 1}, {31, 1}}));
    EXPECT_TRUE(Mentions(result, "Tromsel can get stuck where the level cannot be finished any more: (280, "))
        << result.Text();
}

constexpr LevelLayout kWandTaken = MakeLevel({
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
    "...............D",
    "..............11",
    "...N.....W..K.11",
});

TEST(LevelCheck, FollowsTheWandItems)
{
    // The wand taken away at column 3 comes back at column 9; the ledge needs it.
    const TileGrid grid = BuildTileGrid(kWandTaken.cells);
    const LevelCheckResult result = CheckLevel(99, kWandTaken.cells,
                                               Facts(0, 13, true, {{30, 1}, {31, 1}, {41, 1}, {42, 1}}));
    EXPECT_TRUE(result.Ok()) << result.Text();
    EXPECT_TRUE(HeroReach(grid, {{2, 13}}, true).Stand({16, 11}));
}

constexpr LevelLayout kBatFloor = MakeLevel({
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
    "......1.........",
    "......1...K...D.",
    "1...b..#######11",
    "................",
});

TEST(LevelCheck, ABatEatsTheBreakableStonesOfItsRow)
{
    // The hero stands by the key on breakable stones in the bat's row; once the bat has eaten
    // them, he is down on the floor and the key is out of reach without the wand.
    const LevelCheckResult result = CheckLevel(99, kBatFloor.cells,
                                               Facts(11, 11, false, {{30, 1}, {31, 1}}, {{51, 1}}));
    EXPECT_FALSE(result.Ok());
    for (const std::string& problem : result.problems)
        EXPECT_NE(problem.find("once the stone-breaking monsters have eaten their way"), std::string::npos) << problem;
}

constexpr LevelLayout kBigKeyInTheCorridor = MakeLevel({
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
    "1111111111111111",
    "......111111111.",
    "..K......B....D.",
    "1111111111111111",
});

TEST(LevelCheck, AnItemInTheOnlyCorridorLiesOnEveryWay)
{
    // Key and door at the two ends of a corridor one cell high: the big key in it cannot be
    // passed by; moved up into a niche in the ceiling, it is walked under.
    const LevelFacts facts = Facts(0, 12, false, {{30, 1}, {31, 1}, {47, 1}});
    EXPECT_FALSE(WinnableAvoiding(99, kBigKeyInTheCorridor.cells, facts, 47));
    EXPECT_TRUE(WinnableAvoiding(99, kBigKeyInTheCorridor.cells, facts, 34));  // no coin to pass
    LevelLayout niche = kBigKeyInTheCorridor;
    niche.cells[14][12] = 0;
    niche.cells[13][12] = 47;
    EXPECT_TRUE(WinnableAvoiding(99, niche.cells, facts, 47));
}

constexpr LevelLayout kManyItems = MakeLevel({
    "CCCCCCCCCCK.....",
    "1111111111111111",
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
    "...............D",
    "1111111111111111",
});

TEST(LevelCheck, OnlyMoneyMayLandInItemSlotTen)
{
    const LevelCheckResult result = CheckLevel(99, kManyItems.cells, Facts(12, 2, true, {{30, 1}, {31, 1}, {34, 10}}));
    EXPECT_TRUE(Mentions(result, "the key at (480, 0) lands in item slot 10")) << result.Text();
}

TEST(LevelCheck, ReportsCountsFrameAndStart)
{
    LevelLayout broken = kGaps;
    broken.cells[16][5] = 13;  // a hole in the floor frame
    const LevelCheckResult result = CheckLevel(99, broken.cells, Facts(0, 11, true, {{30, 1}, {31, 2}}, {{50, 1}}));
    EXPECT_TRUE(Mentions(result, "frame: row 16, column 5 holds 13, not 1")) << result.Text();
    EXPECT_TRUE(Mentions(result, "code 31 (key) appears 1 times, its count says 2")) << result.Text();
    EXPECT_TRUE(Mentions(result, "code 50 (frog) appears 0 times, its count says 1")) << result.Text();
    const LevelCheckResult walled = CheckLevel(99, kWalls.cells, Facts(0, 9, true, {{30, 1}, {31, 1}}));
    EXPECT_TRUE(Mentions(walled, "is inside stones or has no floor")) << walled.Text();
}

TEST(LevelCheck, TheHeroDropsFromHisStartToTheFloor)
{
    const TileGrid grid = BuildTileGrid(kGaps.cells);
    EXPECT_EQ(HeroStartCells(grid, 83, 0), (std::vector<Cell>{{2, 11}}));
    // Straddling two columns he may end up in either.
    EXPECT_EQ(HeroStartCells(grid, 100, 0), (std::vector<Cell>{{2, 11}, {3, 11}}));
    // Feet a little inside the floor: lifted onto it; deeper inside: stuck in stone.
    EXPECT_EQ(HeroStartCells(grid, 83, 465), (std::vector<Cell>{{2, 11}}));
    EXPECT_TRUE(HeroStartCells(grid, 83, 505).empty());
}

}  // namespace
