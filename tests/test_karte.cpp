// The world map: the walker's moves between nodes, the fades between map and play, and what a
// damaged or missing saved game leads to.
#include "harness_run.h"
#include "level/feld.h"
#include "level/spielstand.h"
#include "level/weltkarte.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/window_internal.h"
#include "scene/game_world.h"
#include "test_input_events.h"
#include "test_scene_world.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Tests the world map twice: inside a full GameWorld, driven frame by frame with fed key events on
// a virtual clock, and alone, with key flags handed straight to Zug. The first way shows walking,
// fading and saving over time; the second shows which nodes one call reaches or chooses. A chosen
// level takes the phase from PHASE_WARTEN through PHASE_GEWAEHLT and PHASE_AUSBLENDEN to
// PHASE_BEREIT, and after the level PHASE_EINBLENDEN leads back to waiting. Hand-made maps enter
// through a Spielstand and AusSpielstand.
class Weltkarte : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Switched on before the world is built, so that the time it sees moves only when a test
        // advances it.
        platform_clock_use_virtual(true);
        m_Dir = TestDir("karte");
        // The saved game lies in the data directory and one test overwrites it, so the tests need
        // a directory of their own that can be written.
        platform_set_data_dir(WritableDataDir(m_Dir));
        platform_files_set_user_dir(m_Dir + "/user");
        ResetInput();
        std::srand(2);
        m_World = std::make_unique<GameWorld>();
        // A fatal failure inside the helper would only leave the helper; the macro makes it end
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(StarteSpielfeld(*m_World));
        W().m_Karte.Zeigen();
        platform_clock_advance_ms(500);  // Enter counts only a while after the keyboard was made
    }
    void TearDown() override
    {
        ResetInput();
        // The world goes while the test's directories and clock are still in place, in case its
        // destruction uses them.
        m_World.reset();
        platform_files_set_user_dir("");
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }

    GameWorld& W() { return *m_World; }
    int Karte(int x, int y) const { return m_World->m_Karte.Wert(x, y); }
    int Phase() const { return m_World->m_Karte.Phase(); }
    const Sprite& Wanderer() const { return m_World->m_Karte.WandererBild(); }

    // One frame of the map with these keys held, then all keys up again.
    void Frame(std::initializer_list<SDL_Scancode> keys = {})
    {
        // The presses arrive before the update and the releases after the render, so the map sees
        // the keys down for exactly this frame and a later Frame with the same key is a new press.
        for (SDL_Scancode k : keys) FeedKey(k, true);
        W().UpdateKarte();
        W().RenderKarte();
        for (SDL_Scancode k : keys) FeedKey(k, false);
        platform_clock_advance_ms(1000.0 / 60.0);
    }
    // Frames until the walker stands on its node again.
    void BisAngekommen()
    {
        // The limit of 400 frames, under seven seconds of virtual time, keeps a walk that never
        // ends from hanging the run. The assertion leaves only this helper; the calling test goes
        // on.
        for (int i = 0; i < 400 && W().m_Karte.Geht(); ++i) Frame();
        ASSERT_FALSE(W().m_Karte.Geht());
    }
    void Steht(int x, int y)
    {
        // These are node coordinates, not pixels, and they name the target as soon as a walk
        // begins, while Geht() is still true. The sprite's position shows where the picture is.
        EXPECT_EQ(W().m_Karte.WandererX(), float(x));
        EXPECT_EQ(W().m_Karte.WandererY(), float(y));
    }

    std::string m_Dir;
    std::unique_ptr<GameWorld> m_World;
};

TEST_F(Weltkarte, NewGameStartsOnTheStartNodeWhereEnterDoesNothing)
{
    Steht(1, 1);
    EXPECT_EQ(Karte(1, 1), 0);
    Frame({SDL_SCANCODE_RETURN});
    EXPECT_EQ(Phase(), PHASE_WARTEN);
    EXPECT_EQ(W().i_Level, 0);
}

TEST_F(Weltkarte, RightToTheFirstLevelPreviewsItAndIgnoresKeysWhileWalking)
{
    Frame({SDL_SCANCODE_RIGHT});
    Steht(3, 1);
    EXPECT_EQ(W().i_Level, 40);
    EXPECT_TRUE(W().m_Karte.Geht());
    EXPECT_EQ(W().GetFeld(16, 9), 7) << "the preview built level 40's grass";
    Frame({SDL_SCANCODE_LEFT});
    Frame({SDL_SCANCODE_RETURN});
    Steht(3, 1);
    EXPECT_EQ(Phase(), PHASE_WARTEN) << "keys are ignored while the walker walks";
    BisAngekommen();
    Frame();  // once the path has ended the walker stands exactly on the node
    // Columns are 40 pixels apart from 130 and rows 30 apart from 90, so node (3, 1) lies at (250,
    // 120).
    EXPECT_EQ(Wanderer().f_PosX, 130.0f + 40 * 3);
    EXPECT_EQ(Wanderer().f_PosY, 90.0f + 30 * 1);
}

// A step needs a played node at one end at least. The start node counts as played, so (1, 1) and
// (3, 1) are open to each other both ways, while 40 to 11 is barred until b_Unverwundbar lifts the
// rule.
TEST_F(Weltkarte, UnplayedNodesOnlyMeetPlayedOnesOutsideTheTestMode)
{
    Frame({SDL_SCANCODE_RIGHT});
    BisAngekommen();
    Frame({SDL_SCANCODE_RIGHT});  // node 40 to node 11: both unplayed
    Steht(3, 1);
    EXPECT_FALSE(W().m_Karte.Geht());
    Frame({SDL_SCANCODE_LEFT});  // back to the played start node is fine
    Steht(1, 1);
    BisAngekommen();

    W().b_Unverwundbar = true;  // the test mode walks anywhere
    Frame({SDL_SCANCODE_RIGHT});
    BisAngekommen();
    Frame({SDL_SCANCODE_RIGHT});
    Steht(5, 1);
    EXPECT_EQ(W().i_Level, 11);
}

TEST_F(Weltkarte, TwoArrowsInOneFrameMakeBothMoves)
{
    // A played square of nodes: (1, 1), (3, 1), (1, 3), (3, 3) joined by paths.
    Spielstand stand;
    for (std::int32_t& v : stand.i_Karte) v = KARTE_GESPERRT;
    // The map is stored column by column: cell (x, y) is at x * KARTE_HOEHE + y. Nodes sit two
    // cells apart with a path cell between them.
    for (auto [x, y] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) stand.i_Karte[x * KARTE_HOEHE + y] = KARTE_GESPIELT;
    for (auto [x, y] : {std::pair{2, 1}, {1, 2}, {2, 3}, {3, 2}}) stand.i_Karte[x * KARTE_HOEHE + y] = KARTE_WEG;
    stand.i_KarteX = 3;
    stand.i_KarteY = 3;
    W().m_Karte.AusSpielstand(stand);
    // Left is taken first, from (3, 3) to (1, 3), then up from there to (1, 1), both before any
    // walking is shown.
    Frame({SDL_SCANCODE_LEFT, SDL_SCANCODE_UP});
    Steht(1, 1);
    BisAngekommen();
    Frame();
    EXPECT_EQ(Wanderer().f_PosX, 130.0f + 40) << "the walker ends on the later move's node";
}

TEST_F(Weltkarte, EnterChoosesTheNodeAndNoArrowOfTheSameFrameLeavesIt)
{
    // The test mode opens the way right to level 11, so in the frame with both keys only Enter's
    // precedence can hold the walker.
    W().b_Unverwundbar = true;
    Frame({SDL_SCANCODE_RIGHT});
    BisAngekommen();
    Frame({SDL_SCANCODE_RETURN, SDL_SCANCODE_RIGHT});
    Steht(3, 1);
    EXPECT_EQ(W().i_Level, 40);
    EXPECT_EQ(Karte(3, 1), 0) << "the chosen node counts as played";
    EXPECT_EQ(Phase(), PHASE_GEWAEHLT);
}

TEST_F(Weltkarte, FadeOutEndsAt23AndTheFadeInStartsThere)
{
    Frame({SDL_SCANCODE_RIGHT});
    BisAngekommen();
    Frame({SDL_SCANCODE_RETURN});
    ASSERT_EQ(Phase(), PHASE_GEWAEHLT);
    Frame();  // the level is built under the opaque map
    EXPECT_EQ(Phase(), PHASE_AUSBLENDEN);
    int frames = 0;
    while (Phase() == PHASE_AUSBLENDEN && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(Phase(), PHASE_BEREIT);
    // The fade runs from 255 down to 23, which is 232 in 29 frames or 8 a frame on average; the
    // way back takes the same 29.
    EXPECT_EQ(W().m_Karte.Blende(), 23);
    EXPECT_EQ(frames, 30) << "29 frames of fading, the 30th sets the level ready";

    W().m_Karte.NachDemLevel();  // the level was won
    frames = 0;
    while (Phase() == PHASE_EINBLENDEN && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(Phase(), PHASE_WARTEN);
    EXPECT_EQ(W().m_Karte.Blende(), 255);
}

TEST_F(Weltkarte, DamagedSavesCountAsNoSaveAndAreReplacedByANewGame)
{
    const fs::path save = fs::path(platform_data_dir()) / kSpielstandDatei;
    // A proper save has 900 bytes, so the first two fail by their length. The third has the right
    // length and must be caught by its contents: every 32-bit value reads 0x7F7F7F7F.
    const std::string kaputt[] = {
        std::string(450, '\0'),    // too short
        std::string(1800, '\0'),   // too long
        std::string(900, '\x7F'),  // values no map holds
    };
    for (const std::string& bytes : kaputt) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before LoadSpielstand reads them.
        std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;
        // A score no new game has, so that the 0 below proves the reset.
        W().i_Punkte = 999;
        W().LoadSpielstand();
        EXPECT_EQ(W().i_Punkte, 0) << "a new game";
        Steht(1, 1);
        Spielstand s;
        ASSERT_TRUE(s.Load()) << "and it was saved in place of the damaged file";
        EXPECT_EQ(fs::file_size(save), 900u);
    }
}

// The map alone, as the play screen asks it: paths join the played nodes (1, 1) and (3, 3),
// level 40 at (3, 1), level 10 at (5, 1) and level 11 at (1, 3).
class Kartenzuege : public ::testing::Test {
protected:
    void SetUp() override { Karte(1, 1); }
    // Rebuilds the whole map with the walker on (x, y), so a table row does not depend on where
    // the last walk ended or what it changed.
    void Karte(int x, int y)
    {
        Spielstand stand;
        for (std::int32_t& v : stand.i_Karte) v = KARTE_GESPERRT;
        const int knoten[][3] = {{1, 1, KARTE_GESPIELT}, {3, 1, 40}, {5, 1, 10}, {3, 3, KARTE_GESPIELT}, {1, 3, 11}};
        for (const auto& k : knoten) stand.i_Karte[k[0] * KARTE_HOEHE + k[1]] = k[2];
        for (auto [px, py] : {std::pair{2, 1}, {4, 1}, {3, 2}, {2, 3}, {1, 2}})
            stand.i_Karte[px * KARTE_HOEHE + py] = KARTE_WEG;
        stand.i_KarteX = x;
        stand.i_KarteY = y;
        m_Karte.AusSpielstand(stand);
        m_Karte.Zeigen();
    }
    ::Weltkarte m_Karte;  // the class, not the fixture above
};

TEST_F(Kartenzuege, ArrowsWalkInTheOrderLeftRightUpDownUntilOneIsBarred)
{
    struct Case {
        const char* name;
        int startX, startY;
        Kartentasten tasten;
        bool ueberall;
        // The values of the nodes reached, in order: a level number, or 0 for a played node.
        std::vector<int> ziele;
        float x, y;
    };
    // Each arrow starts from where the one before ended. Right and down from (1, 1) reach 40 and
    // then the played (3, 3), giving {40, 0}. From the unplayed (3, 1), right to level 10 is
    // barred, and down is then not tried although (3, 3) is played and would be open.
    const Case cases[] = {
        {"right", 1, 1, {.rechts = true}, false, {40}, 3, 1},
        {"right, then down onto a played node", 1, 1, {.rechts = true, .runter = true}, false, {40, 0}, 3, 3},
        {"left before up", 3, 3, {.links = true, .hoch = true}, false, {11, 0}, 1, 1},
        {"a barred arrow ends the walk", 3, 1, {.rechts = true, .runter = true}, false, {}, 3, 1},
        {"the test mode walks between unplayed nodes", 3, 1, {.rechts = true, .runter = true}, true, {10}, 5, 1},
        {"no path", 1, 1, {.hoch = true}, false, {}, 1, 1},
    };
    for (const Case& c : cases) {
        Karte(c.startX, c.startY);
        const Kartenzug zug = m_Karte.Zug(c.tasten, c.ueberall);
        EXPECT_EQ(zug.gewaehlt, 0) << c.name;
        // Only the first anzahl entries of ziele count; as a vector, their number and order are
        // compared at once.
        EXPECT_EQ(std::vector<int>(zug.ziele, zug.ziele + zug.anzahl), c.ziele) << c.name;
        EXPECT_EQ(m_Karte.WandererX(), c.x) << c.name;
        EXPECT_EQ(m_Karte.WandererY(), c.y) << c.name;
        EXPECT_EQ(m_Karte.Phase(), PHASE_WARTEN) << c.name;
    }
}

TEST_F(Kartenzuege, EnterOnANodeNotYetPlayedChoosesItAndNoArrowWalks)
{
    m_Karte.SetWanderer(3, 1);
    // Left and down both lead to played nodes and would be open, so an empty walk shows that
    // choosing a level shuts out the arrows.
    const Kartenzug zug = m_Karte.Zug({.enter = true, .links = true, .runter = true}, true);
    EXPECT_EQ(zug.gewaehlt, 40);
    EXPECT_EQ(zug.anzahl, 0);
    EXPECT_EQ(m_Karte.Wert(3, 1), KARTE_GESPIELT);
    EXPECT_EQ(m_Karte.Phase(), PHASE_GEWAEHLT);

    const Kartenzug nochmal = m_Karte.Zug({.enter = true}, true);
    EXPECT_EQ(nochmal.gewaehlt, 0) << "a played node is chosen no more";
}

// A level the game cannot play is never chosen, and the walk goes on through its node as
// through a played one: from (3, 1), level 40 left out, right to level 10.
TEST_F(Kartenzuege, ALevelLeftOutIsNeverChosenAndWalkedThrough)
{
    m_Karte.LassAus(40);
    m_Karte.SetWanderer(3, 1);
    const Kartenzug zug = m_Karte.Zug({.enter = true}, false);
    EXPECT_EQ(zug.gewaehlt, 0);
    EXPECT_EQ(m_Karte.Wert(3, 1), 40) << "still unplayed";
    EXPECT_EQ(m_Karte.Phase(), PHASE_WARTEN);
    // Levels 40 and 10 are both unplayed and the test mode is off, so this step would be barred
    // had 40 not been left out.
    const Kartenzug weiter = m_Karte.Zug({.rechts = true}, false);
    EXPECT_EQ(std::vector<int>(weiter.ziele, weiter.ziele + weiter.anzahl), std::vector<int>{10});
    EXPECT_EQ(m_Karte.WandererX(), 5);
    // Leaving out 40 affects that level alone: 10 can still be chosen.
    EXPECT_EQ(m_Karte.Zug({.enter = true}, false).gewaehlt, 10);
}

}  // namespace
