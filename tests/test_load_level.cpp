// Level builds on the headless device with the game's own pictures: the resets, the layout
// scan into tile map and slots, preview and full builds, and every level's record.
#include "gfx/material.h"
#include "level/feld.h"
#include "level/level_data.h"
#include "level/layout.h"
#include "level/level_numbers.h"
#include "level/level_setup.h"
#include "platform/clock.h"
#include "platform/window_internal.h"
#include "scene/bonus.h"
#include "scene/game_world.h"
#include "scene/monster_setup.h"
#include "support/level_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Builds levels into one GameWorld and compares what LoadLevel leaves behind with expected values:
// tile map, item and monster slots, effects, hero, pictures, lights and render states. The world
// is made once for the suite and carries its state from one build to the next, so tests plant
// known values first to tell what a build overwrites from what it keeps. Baue runs a full or a
// preview build, and Bild names the picture a sprite ended up with, or gives an empty string
// without a material. Expectations come partly from the shipped level files and records, partly
// from tables written out here.
std::string Bild(const Sprite& s) { return s.p_Material ? s.p_Material->c_Dateiname : std::string(); }

DWORD RenderState(D3DRENDERSTATETYPE state)
{
    // Starts at 0 so that a failed read is reported by the EXPECT and still returns a defined
    // value.
    DWORD value = 0;
    EXPECT_EQ(g_pd3dDevice->GetRenderState(state, &value), S_OK);
    return value;
}

// Layout codes fall into three ranges: below 30 a tile that goes into the map unchanged, 30 to 49
// an item, from 50 on a monster.
bool IstItem(int code) { return code >= 30 && code < 50; }
bool IstMonster(int code) { return code >= 50; }

class LoadLevelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Switched on before the world exists and off again only after it is gone, so the world
        // lives on the virtual clock from its first to its last call.
        platform_clock_use_virtual(true);
        platform_set_data_dir(TROMSEL_DATA_DIR);
        s_Welt = std::make_unique<GameWorld>();
        ScreenBase& screen = s_Welt->m_ScreenBase;
        // An ASSERT that fails returns from this function, so LoadSpielfeld runs only once device,
        // window and camera have all succeeded.
        ASSERT_TRUE(screen.b_CreateD3Dobject());
        ASSERT_TRUE(screen.StartFenster(nullptr));
        ASSERT_TRUE(screen.SetKamera(800, 600));
        s_Welt->LoadSpielfeld(nullptr);
    }
    static void TearDownTestSuite()
    {
        // The world goes first, while the data directory and the clock it was made with are still
        // in place.
        s_Welt.reset();
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }
    void SetUp() override
    {
        // These flags outlive a test because the world is shared. The door test of level 45 ends
        // with test mode on, for example, which would open that door in a later test, and the
        // light test ends with the hero's light set.
        w.b_Unverwundbar = false;
        w.b_BigKey = false;
        w.b_BigSchloss = false;
        w.b_HeldLicht = false;
    }

    void Baue(int level, bool voll)
    {
        // LoadLevel is told only whether to build in full; it takes the number from i_Level, which
        // therefore has to be set first.
        w.i_Level = level;
        w.LoadLevel(voll);
    }

    // Counts the live slots of the whole array. The reference to an array of SLOT_ANZAHL keeps the
    // size in the type, so a shorter array does not compile.
    int Aktive(const CBonus (&slots)[SLOT_ANZAHL]) const
    {
        int n = 0;
        for (const CBonus& b : slots) n += b.b_Aktiv ? 1 : 0;
        return n;
    }

    static std::unique_ptr<GameWorld> s_Welt;
    // Bound anew in each test's fixture object, which gtest constructs after SetUpTestSuite has
    // filled s_Welt.
    GameWorld& w = *s_Welt;
};

std::unique_ptr<GameWorld> LoadLevelTest::s_Welt;

// ---- The layout scan --------------------------------------------------------------------------

TEST_F(LoadLevelTest, PreviewCountsTheLayoutButCreatesNothingOfIt)
{
    for (int level : kLevelNumbers) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelCells& daten = ShippedCells(level);
        const LevelFacts& facts = *FindLevelFacts(level);
        Baue(1, true);  // a full level before, with live slots
        Baue(level, false);

        // The item counter includes a slot reserved ahead of the layout's items. Level 1 starts at
        // slot 1 for its entrance and has nine items in the layout, which makes 10.
        int items = facts.firstItemSlot, monster = 0;
        for (const CodeCount& c : facts.items) items += c.count;
        for (const CodeCount& c : facts.monsters) monster += c.count;
        EXPECT_EQ(w.i_AnzahlBonus, items);
        EXPECT_EQ(w.i_AnzahlMonster, monster);

        // Monsters are counted in a preview but not placed, so the slots must be empty even though
        // i_AnzahlMonster is not 0, and whatever the full level 1 put there must be gone.
        for (int j = 0; j < SLOT_ANZAHL; ++j) EXPECT_EQ(w.m_Monster[j].b_Aktiv, level == 41 && j == 0) << "slot " << j;
        // Only the entrance and the sugar diamonds of level 41 are made in a preview.
        for (int i = 0; i < SLOT_ANZAHL; ++i) {
            // Slot 0 is live exactly where the layout's items start at slot 1, because an entrance
            // takes it; slots 4 to 9 are the six diamonds.
            const bool direkt = (i == 0 && facts.firstItemSlot == 1) || (level == 41 && i >= 4 && i <= 9);
            EXPECT_EQ(w.m_Bonus[i].b_Aktiv, direkt) << "slot " << i;
        }
        // The layout has a margin around the playing field: cell [r][c] belongs to tile (c - 1, r
        // - 2). The door of level 1, at tile (9, 1), is thus read from row 3, column 10.
        for (int r = 0; r <= 16; ++r) {
            for (int c = 0; c <= 20; ++c) {
                const int code = daten[r][c];
                // Items leave a marker in the map and monsters an empty tile, in a preview as
                // well; the codes themselves survive only for ordinary tiles.
                const int erwartet = IstItem(code) ? FELD_MARKE : IstMonster(code) ? FELD_LEER : code;
                EXPECT_EQ(w.GetFeld(c - 1, r - 2), erwartet) << "row " << r << " column " << c;
            }
        }
    }
}

TEST_F(LoadLevelTest, Level1FillsTheSlotsInReadingOrder)
{
    Baue(1, true);
    EXPECT_EQ(w.i_AnzahlBonus, 10);
    EXPECT_EQ(w.i_AnzahlMonster, 4);

    struct Item {
        int typ;
        float x, y;
    };
    // Slot 0 is the entrance, which does not come from the scan and so stands before the door
    // although it lies lower. From slot 1 on the order is top to bottom, then left to right. Homes
    // may be set in from the cell corner: the money at 332, 132 is 12 pixels inside the cell at
    // 320, 120, while the sack in slot 7 sits right on its corner 280, 520.
    const Item items[] = {
        {BONUS_BLEVEL, 528, 365}, {BONUS_TUER, 360, 40},  {BONUS_GELD, 332, 132},       {BONUS_GELD, 372, 132},
        {BONUS_GELD, 412, 132},   {BONUS_GELD, 452, 132}, {BONUS_SCHLUESSEL, 560, 360}, {BONUS_GELD, 280, 520},
        {BONUS_GELD, 360, 520},   {BONUS_GELD, 440, 520},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("item slot " + std::to_string(i));
        EXPECT_TRUE(w.m_Bonus[i].b_Aktiv);
        EXPECT_EQ(w.m_Bonus[i].i_Typ, items[i].typ);
        EXPECT_EQ(w.m_Bonus[i].f_HeimX, items[i].x);
        EXPECT_EQ(w.m_Bonus[i].f_HeimY, items[i].y);
    }
    EXPECT_EQ(Bild(w.m_Bonus[7]), "bilder/Bouns_Sack_40x40.png");
    // Ten live slots in all, so together with the loop nothing beyond slot 9 can be active.
    EXPECT_EQ(Aktive(w.m_Bonus), 10);

    struct Monster {
        const char* bild;
        float x, y;
    };
    // In reading order like the items. The frog starts at 330, ten pixels below the corner of its
    // cell at 320, so a picture 30 pixels high ends at the cell's lower edge, 360.
    const Monster monster[] = {
        {"bilder/Monster_Fledermaus_40x40.png", 280, 40},
        {"bilder/Monster_Feuer_40x40.png", 160, 280},
        {"bilder/Monster_Feuer_40x40.png", 600, 280},
        {"bilder/Monster_Frosch_40x30.png", 320, 330},
    };
    for (int j = 0; j < SLOT_ANZAHL; ++j) {
        SCOPED_TRACE("monster slot " + std::to_string(j));
        EXPECT_EQ(w.m_Monster[j].b_Aktiv, j < 4);
        // All slots are checked for being active or not, but the table has only four rows; going
        // on would read past its end.
        if (j >= 4) continue;
        EXPECT_EQ(Bild(w.m_Monster[j].m_Sprite), monster[j].bild);
        EXPECT_EQ(w.m_Monster[j].f_StartX, monster[j].x);
        EXPECT_EQ(w.m_Monster[j].f_StartY, monster[j].y);
    }
    // Every item cell holds the marker, monster cells are empty.
    EXPECT_EQ(w.GetFeld(9, 1), FELD_MARKE);  // the door
    EXPECT_EQ(w.GetFeld(7, 1), FELD_LEER);   // the bat
    // An ordinary tile beside the bat, whose code is below 30 and so is kept.
    EXPECT_EQ(w.GetFeld(6, 1), 13);
}

TEST_F(LoadLevelTest, NumbersWithoutALevelOnlyReset)
{
    // One number below the first level and one above the last: neither has a level to build.
    for (int nummer : {0, 46}) {
        SCOPED_TRACE("level " + std::to_string(nummer));
        // Level 28 in full fills slots and leaves the pictures of the third world and a lit level,
        // which are recognised again at the end.
        Baue(28, true);
        // A copy of the whole tile map, taken before the call so that one changed tile would show.
        const CFeld feld = w.m_Feld;
        // From here on each value is set to something the reset must change, so that a reset left
        // out cannot pass unnoticed. The world number is the exception: 7 is used by no level and
        // has to survive.
        w.b_Gewonnen = true;
        w.b_MonsterNormal = false;
        w.b_Vertauscht = true;
        w.b_Zauberstab = false;
        w.i_Welt = 7;
        w.m_Tromsel.SetStatus(TROMSEL_LAEUFT_RECHTS);
        w.i_SchussRichtung = 1;  // a fireball still flying
        for (Effekt& e : w.m_Effekt) e.b_Aktiv = true;

        Baue(nummer, true);
        EXPECT_EQ(w.i_SchussRichtung, 0);
        EXPECT_FALSE(w.b_Gewonnen);
        EXPECT_TRUE(w.b_MonsterNormal);
        EXPECT_FALSE(w.b_Vertauscht);
        EXPECT_TRUE(w.b_Zauberstab);
        EXPECT_EQ(w.i_AnzahlBonus, 0);
        EXPECT_EQ(w.i_AnzahlMonster, 0);
        EXPECT_EQ(w.m_Tromsel.i_Status, TROMSEL_ERSCHEINT);
        // The device's lighting is switched off although b_LichtAn stays true further down: the
        // render state and the world's flag are separate, and the reset touches only the first.
        EXPECT_EQ(RenderState(D3DRS_LIGHTING), DWORD(FALSE));
        for (int i = 0; i < SLOT_ANZAHL; ++i) {
            EXPECT_FALSE(w.m_Effekt[i].b_Aktiv);
            EXPECT_FALSE(w.m_Bonus[i].b_Aktiv);
            EXPECT_FALSE(w.m_Monster[i].b_Aktiv);
            // The behaviour is cleared along with the active flag, so a slot filled later does not
            // start with the behaviour of its last monster.
            EXPECT_EQ(w.m_Monster[i].i_Verhalten, 0);
        }
        // Nothing is built: the world, the tile map, the pictures and the light stay.
        EXPECT_EQ(w.i_Welt, 7);
        EXPECT_TRUE(w.m_Feld == feld);
        EXPECT_EQ(Bild(w.m_Steine), "bilder/welt3/steine.png");
        EXPECT_TRUE(w.b_LichtAn);
    }
}

TEST_F(LoadLevelTest, Level7ReadsItsWallColumnIntoColumn20)
{
    const LevelCells& daten = ShippedCells(7);
    // The usual scan fills tiles -1 to 19 from layout columns 0 to 20 and never reaches tile
    // column 20. The value 5 planted there shows who writes to it: the full build of level 6
    // leaves it alone, while level 7 replaces it from layout column 21, even in a preview.
    for (int y = -2; y <= 14; ++y) w.SetFeld(20, y, 5);
    Baue(6, true);
    for (int y = -2; y <= 14; ++y) EXPECT_EQ(w.GetFeld(20, y), 5) << "row " << y;
    Baue(7, false);
    for (int r = 0; r <= 16; ++r) EXPECT_EQ(w.GetFeld(20, r - 2), daten[r][21]) << "row " << r;
}

TEST_F(LoadLevelTest, Level40TakesTheWandAndEveryOtherLevelGivesItBack)
{
    for (bool voll : {false, true}) {
        SCOPED_TRACE(voll ? "full" : "preview");
        // The pair of builds runs in this order so that level 2 finds the wand taken away and has
        // to restore both the flag and the picture.
        Baue(40, voll);
        EXPECT_FALSE(w.b_Zauberstab);
        EXPECT_EQ(Bild(w.m_Tromsel), "bilder/tromsel_walk_nozauber.png");
        EXPECT_EQ(w.m_Effekt[10].b_Aktiv, voll);  // the leaf
        Baue(2, voll);
        EXPECT_TRUE(w.b_Zauberstab);
        EXPECT_EQ(Bild(w.m_Tromsel), "bilder/tromsel_walk.png");
    }
}

TEST_F(LoadLevelTest, BonusLevelEntrancesInBothBuilds)
{
    struct Fall {
        int level;
        float x, y;
        int wert;
    };
    // The positions are cell corners; the entrance's home lies 8 to the right and 5 below. For
    // level 1 that gives 528, 365, the same home that slot 0 has in the test of its slots.
    const Fall faelle[] = {{1, 520, 360, 420}, {15, 360, 440, 410}, {28, 600, 40, 440}, {33, 240, 520, 430}};
    for (bool voll : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE("level " + std::to_string(f.level) + (voll ? " full" : " preview"));
            Baue(f.level, voll);
            const CBonus& e = w.m_Bonus[0];
            EXPECT_TRUE(e.b_Aktiv);
            EXPECT_EQ(e.i_Typ, BONUS_BLEVEL);
            EXPECT_EQ(e.i_Wert, f.wert);
            EXPECT_EQ(e.f_HeimX, f.x + 8);
            EXPECT_EQ(e.f_HeimY, f.y + 5);
        }
    }
}

// ---- Every level's record -----------------------------------------------------------------------

enum Schalt { KEPT, AUS, AN, WIE_HELD };  // how a build leaves a light switched

// A light as the build leaves it; range 0: its description is kept.
struct LichtSoll {
    // With the defaults a light is expected exactly as it was before the build, both its switch
    // and its description. The two are independent: a row may give a description for a light that
    // is switched off.
    Schalt schalter = KEPT;
    float x = 0, y = 0, range = 0;
    float dr = 0, dg = 0, db = 0;
};

// The state expected after a full build of one level. Columns that a level does not touch carry a
// marker value, and the test then expects what was there before.
struct LevelSoll {
    int level, welt;
    const char* steine;
    const char* hintergrund;
    UINT zellen;  // 1: loaded flat
    float x, y;
    int lichtAn;    // -1: kept
    // As 0 is the marker, a row cannot ask for lighting that is on with a black ambient.
    DWORD ambient;  // 0: lighting left off and the ambient kept
    LichtSoll levelLicht, heldLicht, licht0;
};

const char* const S1 = "bilder/steine.png";
const char* const S2 = "bilder/welt2/steine2.png";
const char* const S3 = "bilder/welt2/steine3.png";
const char* const S4 = "bilder/welt2/steine4.png";
// Levels 43 and 44 combine this picture with world 1, so the picture does not follow from the
// world number and needs its own column.
const char* const SW3 = "bilder/welt3/steine.png";
const char* const H1 = "bilder/hintergrund_welt1.png";
const char* const H2 = "bilder/welt2/hintergrund_welt2.png";
const char* const H3 = "bilder/welt3/hintergrund_Level3.png";

constexpr LichtSoll K{};
constexpr LichtSoll Aus{AUS};
// Used for the hero's light by the rows of world 3: there it is on after the build exactly if
// b_HeldLicht was set before.
constexpr LichtSoll WH{WIE_HELD};
// A light with equal red, green and blue. The switch is a parameter because levels 15, 16 and 24
// describe their level light but leave it off until later.
constexpr LichtSoll Weiss(Schalt s, float x, float y, float range) { return {s, x, y, range, 450, 450, 450}; }

// clang-format off
const LevelSoll kSoll[] = {
    {1, 1, S1, H1, 5, 200, 360, 0, 0x303030, {AN, 170, 310, 250, 45, 45, 45}, {AN, 610, 310, 250, 45, 45, 45}, K},
    {2, 1, S1, H1, 5, 400, 540, -1, 0, K, K, K},
    {3, 1, S1, H1, 5, 380, 40, -1, 0, K, K, K},
    {4, 1, S1, H1, 5, 380, 40, -1, 0, K, K, K},
    {5, 1, S1, H1, 5, 80, 40, -1, 0, K, K, K},
    {6, 1, S1, H1, 5, 400, 80, -1, 0, K, K, K},
    {7, 1, S1, H1, 5, 100, 540, -1, 0, K, K, K},
    {8, 1, S1, H1, 5, 150, 0, -1, 0, K, K, K},
    {9, 1, S1, H1, 5, 200, 500, 0, 0x303030, K, K, K},
    {10, 1, S1, H1, 5, 380, 40, -1, 0, K, K, K},
    {11, 1, S1, H1, 5, 80, 80, 0, 0x303030, K, K, K},
    {12, 1, S1, H1, 5, 600, 2, -1, 0, K, K, K},
    {13, 2, S2, H2, 5, 560, 520, 0, 0, K, K, K},
    {14, 2, S3, H2, 15, 150, 300, 1, 0x303030, Weiss(AN, 350, 120, 400), Aus, K},
    {15, 2, S2, H2, 15, 560, 40, 1, 0x303030, Weiss(AUS, 350, 120, 400), Aus, K},
    {16, 2, S3, H2, 15, 100, 50, 1, 0x303030, Weiss(AUS, 350, 160, 400), Aus, K},
    {17, 2, S3, H2, 5, 500, 500, 0, 0, K, K, K},
    {18, 2, S3, H2, 5, 400, 50, 0, 0, K, K, K},
    {19, 2, S2, H2, 5, 90, 30, 0, 0, K, K, K},
    {20, 2, S3, H2, 15, 560, 520, 1, 0x202020, K, Aus, Aus},
    {21, 2, S2, H2, 5, 200, 40, 0, 0, K, K, K},
    {22, 2, S2, H2, 5, 80, 0, 0, 0, K, K, K},
    {23, 2, S3, H2, 5, 80, 80, 0, 0, K, K, K},
    {24, 2, S4, H2, 15, 680, 40, 1, 0x303030, Weiss(AUS, 460, 360, 350), Aus, {AN, 550, 560, 100, 0, 5, 0}},
    {25, 2, S3, H2, 5, 560, 520, 0, 0, K, K, K},
    {26, 3, SW3, H3, 15, 650, 40, 1, 0x606060, Weiss(AN, 200, 200, 200), WH, K},
    {27, 3, SW3, H3, 15, 560, 400, 1, 0x101010, {AN, 300, 200, 300, 450, 100, 0}, WH, K},
    {28, 3, SW3, H3, 15, 100, 20, 1, 0x606060, Aus, WH, K},
    {29, 3, SW3, H3, 15, 100, 20, 1, 0x101010, Weiss(AN, 400, 400, 300), WH, K},
    {30, 3, SW3, H3, 15, 100, 20, 1, 0x101010, Weiss(AN, 380, 150, 300), WH, {AN, 380, 540, 100, 0, 5, 0}},
    {31, 3, SW3, H3, 15, 560, 400, 1, 0x101010, {AN, 400, 300, 300, 450, 100, 0}, WH, K},
    {32, 3, SW3, H3, 15, 100, 20, 1, 0x606060, Aus, WH, K},
    {33, 3, SW3, H3, 15, 100, 20, 1, 0x505050, Aus, WH, K},
    {34, 3, SW3, H3, 15, 350, 550, 1, 0x606060, Aus, WH, K},
    {40, 1, S1, "bilder/hintergrund_welt0.png", 5, 200, 290, 0, 0, K, K, K},
    {41, 2, "bilder/bouns/steine_brausix.png", "bilder/bouns/hintergrund_brausix.jpg", 1, 200, 360, 0, 0x303030,
     K, K, K},
    {42, 4, "bilder/bouns/steine_c64.png", "bilder/bouns/hintergrund_c64.png", 1, 200, 360, 0, 0x303030, K, K, K},
    {43, 1, SW3, H3, 5, 80, 500, 0, 0x303030, K, K, K},
    {44, 1, SW3, H3, 5, 200, 360, 0, 0x303030, K, K, K},
    {45, 3, SW3, H3, 16, 100, 20, 1, 0x101010, {AN, 400, 400, 200, 450, 0, 0}, WH, {AN, 400, 500, 300, 5, 1, 1}},
};
// clang-format on

// What the previous level left: lights, lighting and the hero's picture, told apart from
// anything a build sets.
struct Vorher {
    // lichtAn is the world's flag, lichterAn the switch of all three light objects, and heldLicht
    // says whether the hero owns his light.
    bool lichtAn, lichterAn, heldLicht;
    DWORD ambient;
    const char* heldBild;
};
// No row of kSoll has a light with 7 as position or range, so a 7 found after the build proves
// that the description was not touched.
constexpr float kAlt = 7.0f;  // position and range of every light before the build

void PruefeLicht(const DirectxLight& licht, const LichtSoll& soll, const Vorher& vorher, const char* name)
{
    SCOPED_TRACE(name);
    // Turns the row's marker into a plain on or off. KEPT takes the switch set before the build,
    // WIE_HELD the hero's flag, and otherwise only AN means on.
    const bool an = soll.schalter == KEPT       ? vorher.lichterAn
                    : soll.schalter == WIE_HELD ? vorher.heldLicht
                                                : soll.schalter == AN;
    EXPECT_EQ(licht.b_An, an);
    // The range decides whether the row describes the light. Level 1 expects its level light at
    // 170, 310 with range 250; level 2 has range 0 there, so position and range must all still be
    // 7.
    const bool beschrieben = soll.range > 0;
    EXPECT_EQ(licht.m_Licht.Position.x, beschrieben ? soll.x : kAlt);
    EXPECT_EQ(licht.m_Licht.Position.y, beschrieben ? soll.y : kAlt);
    EXPECT_EQ(licht.m_Licht.Range, beschrieben ? soll.range : kAlt);
    // Depth, colour and attenuation are compared only for a described light; for a kept one,
    // position and range stand for the whole description.
    if (!beschrieben) return;
    EXPECT_EQ(licht.m_Licht.Position.z, 10.0f);
    EXPECT_EQ(licht.m_Licht.Diffuse.r, soll.dr);
    EXPECT_EQ(licht.m_Licht.Diffuse.g, soll.dg);
    EXPECT_EQ(licht.m_Licht.Diffuse.b, soll.db);
    EXPECT_FLOAT_EQ(licht.m_Licht.Attenuation0, 0.02f);
    EXPECT_FLOAT_EQ(licht.m_Licht.Attenuation1, 0.02f);
    EXPECT_EQ(licht.m_Licht.Attenuation2, 0.0f);
}

TEST_F(LoadLevelTest, EveryLevelBuildsItsPicturesStartAndLight)
{
    // The two states differ in every field. A build that wrongly sets a value it should keep may
    // happen to match one of them, but not the other.
    const Vorher vorher[] = {
        {true, true, false, 0x123456, "bilder/tromsel_walk_Licht.png"},
        {false, false, true, 0x654321, "bilder/tromsel_walk_nozauber.png"},
    };
    for (const Vorher& v : vorher) {
        for (const LevelSoll& soll : kSoll) {
            SCOPED_TRACE("level " + std::to_string(soll.level) + (v.heldLicht ? " with" : " without") +
                         " the hero's light");
            // All of this is set again for each level, because the build before it has changed the
            // same world and the same device.
            w.b_LichtAn = v.lichtAn;
            w.b_HeldLicht = v.heldLicht;
            g_pd3dDevice->SetRenderState(D3DRS_AMBIENT, v.ambient);
            for (DirectxLight* l : {&w.m_Licht0, &w.m_HeldLicht, &w.m_LevelLicht}) {
                l->SetPonit(1, 1, 1, 1, 1, 1, kAlt, kAlt, kAlt, 1, 1, 1, kAlt);
                l->SwitchLight(v.lichterAn);
            }
            // The hero's picture is loaded directly, past the world's own logic, so that the build
            // meets a picture that need not match the wand or the light flag.
            w.m_Tromsel.LoadSprite2D(TROMSEL_GROESSE, TROMSEL_GROESSE, v.heldBild, 0xFFFF00FF);

            Baue(soll.level, true);

            EXPECT_EQ(w.i_Welt, soll.welt);
            EXPECT_EQ(Bild(w.m_Steine), soll.steine);
            EXPECT_EQ(w.m_Steine.i_FrameWidth, 40u);
            EXPECT_EQ(Bild(w.m_Hintergrund), soll.hintergrund);
            EXPECT_EQ(w.m_Hintergrund.i_Cells, soll.zellen);
            // All backgrounds have the same frame size, whether they are animated or a single
            // cell.
            EXPECT_EQ(w.m_Hintergrund.i_FrameWidth, 640u);
            EXPECT_EQ(w.m_Hintergrund.i_FrameHeight, 560u);
            EXPECT_EQ(w.m_Tromsel.f_PosX, soll.x);
            EXPECT_EQ(w.m_Tromsel.f_PosY, soll.y);

            // The same levels as the rows with WIE_HELD: only here does the build choose the
            // hero's picture by his light.
            const bool mitLicht = (soll.level >= 26 && soll.level <= 34) || soll.level == 45;
            // A hero without the wand's picture gets it back with the wand.
            const std::string ohneStab = "bilder/tromsel_walk_nozauber.png";
            // Checked in this order: level 40 takes the wand whatever was there; the levels with
            // the hero's light choose by the flag; elsewhere only the picture without a wand is
            // replaced. In the second state level 2 thus ends with tromsel_walk.png and level 26
            // with tromsel_walk_Licht.png, while in the first state level 2 keeps the picture with
            // the light.
            const std::string held = soll.level == 40 ? ohneStab
                                     : mitLicht
                                         ? (v.heldLicht ? "bilder/tromsel_walk_Licht.png" : "bilder/tromsel_walk.png")
                                     : v.heldBild == ohneStab ? "bilder/tromsel_walk.png"
                                                              : v.heldBild;
            EXPECT_EQ(Bild(w.m_Tromsel), held);
            EXPECT_EQ(w.b_Zauberstab, soll.level != 40);

            EXPECT_EQ(w.b_LichtAn, soll.lichtAn < 0 ? v.lichtAn : soll.lichtAn == 1);
            // Lighting goes by the ambient column and not by b_LichtAn: level 9 expects the render
            // state TRUE while the world's flag is false.
            EXPECT_EQ(RenderState(D3DRS_LIGHTING), DWORD(soll.ambient != 0 ? TRUE : FALSE));
            EXPECT_EQ(RenderState(D3DRS_AMBIENT), soll.ambient != 0 ? soll.ambient : v.ambient);
            PruefeLicht(w.m_LevelLicht, soll.levelLicht, v, "level light");
            PruefeLicht(w.m_HeldLicht, soll.heldLicht, v, "hero light");
            PruefeLicht(w.m_Licht0, soll.licht0, v, "light 0");
        }
    }
}

// ---- What levels set up themselves --------------------------------------------------------------

TEST_F(LoadLevelTest, LightSwitchLevelsPlaceTheSwitchAndADarkLamp)
{
    struct Fall {
        int level;
        float x, y;
        bool lampe;
        float lampeX, lampeY;
    };
    // The lamp stands where kSoll has the level light of the same level, 350, 120 for level 15 for
    // example, and that light starts switched off. Level 20 has a switch but no lamp, so its
    // position is unused.
    const Fall faelle[] = {
        {15, 215, 340, true, 350, 120},
        {16, 85, 160, true, 350, 160},
        {20, 380, 410, false, 0, 0},
        {24, 660, 500, true, 460, 360},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("level " + std::to_string(f.level));
        Baue(f.level, true);
        const CBonus& schalter = w.m_Bonus[9];
        EXPECT_TRUE(schalter.b_Aktiv);
        EXPECT_EQ(schalter.i_Typ, BONUS_LICHTSCHALTER);
        EXPECT_EQ(Bild(schalter), "bilder/Effekt_Licht_40x40.png");
        EXPECT_EQ(schalter.f_HeimX, f.x);
        EXPECT_EQ(schalter.f_HeimY, f.y);
        const Effekt& lampe = w.m_Effekt[EFFEKT_LICHT];
        EXPECT_EQ(lampe.b_Aktiv, f.lampe);
        // Without a lamp the slot is only checked for being inactive; its sprite may still hold
        // what an earlier level put there.
        if (!f.lampe) continue;
        EXPECT_EQ(lampe.m_Sprite.i_Frame, 4u);
        EXPECT_EQ(lampe.m_Sprite.f_PosX, f.lampeX);
        EXPECT_EQ(lampe.m_Sprite.f_PosY, f.lampeY);
    }
    // A preview has no switch.
    Baue(15, false);
    // Level 24 was built in full just before, so the preview has to clear a live switch and a live
    // lamp.
    EXPECT_FALSE(w.m_Bonus[9].b_Aktiv);
    EXPECT_FALSE(w.m_Effekt[EFFEKT_LICHT].b_Aktiv);
}

TEST_F(LoadLevelTest, Level12SetsUpItsSpiderAndFireballs)
{
    Baue(12, true);
    struct Figur {
        int slot;
        const char* bild;
        float x, y, speed;
        int nach, verhalten;
    };
    // The slots are not in ascending order, and they lie above the four filled by the layout, so
    // the two groups cannot overwrite each other.
    const Figur figuren[] = {
        {9, "bilder/Monster_Spinne_130x130.png", 300, 450, 160, 3, 0},
        {8, "bilder/Monster_Feuerball_35x35.png", 330, 500, 100, 7, 156},
        {6, "bilder/Monster_Feuerball_35x35.png", 335, 500, 120, 6, 154},
        {7, "bilder/Monster_Feuerball_35x35.png", 335, 520, 150, 3, 153},
    };
    for (const Figur& f : figuren) {
        SCOPED_TRACE("slot " + std::to_string(f.slot));
        const CFigur& m = w.m_Monster[f.slot];
        EXPECT_TRUE(m.b_Aktiv);
        // The figure holds a pointer to the world's own tile map, not to a copy, so changes to the
        // field reach it.
        EXPECT_EQ(m.p_Feld, &w.m_Feld);
        EXPECT_EQ(Bild(m.m_Sprite), f.bild);
        EXPECT_EQ(m.f_StartX, f.x);
        EXPECT_EQ(m.f_StartY, f.y);
        EXPECT_EQ(m.f_Speed, f.speed);
        EXPECT_EQ(m.i_NachStatus, f.nach);
        EXPECT_EQ(m.i_Verhalten, f.verhalten);
        EXPECT_EQ(m.i_Status, FIGUR_ERSCHEINT);
    }
    // The layout's four monsters come first.
    EXPECT_EQ(w.i_AnzahlMonster, 4);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(w.m_Monster[j].b_Aktiv, j < 4) << "slot " << j;
}

// A figure a record places in the picture of a layout's monster kind names that kind: its frames,
// statuses, collision and behaviour come from the monster table, so the two cannot drift apart;
// its start (from a cell corner), speed, direction and life time are the record's.
TEST_F(LoadLevelTest, ARecordsFigureInAMonsterKindsPictureIsThatKind)
{
    // One sample of each kind, indexed by its code minus MONSTER_ERSTER. All are set up at 0, 0,
    // so that their start holds nothing but the kind's own offset.
    CFigur arten[MONSTER_LETZTER - MONSTER_ERSTER + 1];
    for (int code = MONSTER_ERSTER; code <= MONSTER_LETZTER; ++code)
        MonsterAufstellen(arten[code - MONSTER_ERSTER], 0, 0, code);
    bool einer = false;
    for (int level : kLevelNumbers) {
        const LevelBeschreibung* record = FindeLevelBeschreibung(level);
        if (record == nullptr || record->figuren.empty()) continue;
        Baue(level, true);
        for (const LevelFigur& f : record->figuren) {
            SCOPED_TRACE("level " + std::to_string(level) + ", slot " + std::to_string(f.slot));
            const CFigur& m = w.m_Monster[f.slot];
            // The kind is recognised by the picture's file name alone, and the first match counts.
            const CFigur* art = std::find_if(std::begin(arten), std::end(arten),
                                             [&](const CFigur& a) { return Bild(a.m_Sprite) == Bild(m.m_Sprite); });
            if (art == std::end(arten)) {
                // A picture that belongs to no layout kind must not name one: its record carries
                // 0.
                EXPECT_EQ(f.art, 0);
                continue;
            }
            einer = true;
            // The place in the array gives the code back, as the samples were stored by code.
            EXPECT_EQ(f.art, MONSTER_ERSTER + int(art - arten)) << "a copy of the kind " << Bild(m.m_Sprite);
            EXPECT_EQ(m.i_Breite, art->i_Breite);
            EXPECT_EQ(m.i_Hoehe, art->i_Hoehe);
            EXPECT_EQ(m.m_Sprite.i_KollisionFrames, art->m_Sprite.i_KollisionFrames);
            EXPECT_EQ(m.i_Verhalten, art->i_Verhalten);
            for (int i = 0; i < FIGUR_STATUS_ANZAHL; ++i) {
                const StatusBereich &ist = m.m_Status[i], &soll = art->m_Status[i];
                EXPECT_EQ(ist.i_Status, soll.i_Status) << "entry " << i;
                EXPECT_EQ(ist.i_Erstes, soll.i_Erstes) << "entry " << i;
                EXPECT_EQ(ist.i_Letztes, soll.i_Letztes) << "entry " << i;
                EXPECT_EQ(ist.t_Intervall, soll.t_Intervall) << "entry " << i;
            }
            // The record gives the place and the sample the kind's offset, so a kind whose offset
            // changes in the table moves its figures in the records as well.
            EXPECT_EQ(m.f_StartX, f.aufbau.f_X + art->f_StartX);
            EXPECT_EQ(m.f_StartY, f.aufbau.f_Y + art->f_StartY);
            EXPECT_EQ(m.f_Speed, f.aufbau.f_Speed);
            EXPECT_EQ(m.i_NachStatus, f.aufbau.i_NachStatus);
            EXPECT_EQ(m.t_Lebensdauer, f.aufbau.t_Lebensdauer);
        }
    }
    // Without this the test would pass with nothing compared if no record used a layout kind.
    EXPECT_TRUE(einer) << "no record places a monster of a layout kind";
}

TEST_F(LoadLevelTest, Level41IsBuiltWholeEvenAsAPreview)
{
    for (bool voll : {false, true}) {
        SCOPED_TRACE(voll ? "full" : "preview");
        // Set to true in both rounds, so that the false expected below must come from this build.
        w.b_LichtAn = true;
        Baue(41, voll);
        for (int k = 0; k < 6; ++k) {
            const CBonus& d = w.m_Bonus[4 + k];
            EXPECT_TRUE(d.b_Aktiv);
            EXPECT_EQ(d.i_Typ, BONUS_GELD);
            EXPECT_EQ(d.i_Wert, 200);
            EXPECT_EQ(Bild(d), "bilder/bouns/Bonus_Diamant_29x29.png");
            // Six diamonds 60 pixels apart: slot 4 at 360, slot 9 at 660.
            EXPECT_EQ(d.f_HeimX, 360.0f + 60.0f * float(k));
            EXPECT_EQ(d.f_HeimY, 312.0f);
        }
        const CFigur& kugel = w.m_Monster[0];
        EXPECT_TRUE(kugel.b_Aktiv);
        EXPECT_EQ(Bild(kugel.m_Sprite), "bilder/bouns/Monster_Kugel_40x40.png");
        // The speed is drawn from a range, so only its limits can be checked: 40 is possible, 60
        // is not.
        EXPECT_GE(kugel.f_Speed, 40.0f);
        EXPECT_LT(kugel.f_Speed, 60.0f);
        EXPECT_EQ(kugel.i_Verhalten, BEW_SCHRAEG);
        EXPECT_EQ(kugel.f_StartX, 600.0f);
        EXPECT_EQ(kugel.f_StartY, 400.0f);
        for (int slot : {6, 7, 12}) EXPECT_TRUE(w.m_Effekt[slot].b_Aktiv) << "effect " << slot;
        EXPECT_EQ(Bild(w.m_Effekt[12].m_Sprite), "bilder/bouns/effekt_brausix_70x80.png");
        EXPECT_FALSE(w.b_LichtAn);
        EXPECT_EQ(RenderState(D3DRS_AMBIENT), 0x303030u);
    }
}

TEST_F(LoadLevelTest, Level14LightsItsLampEvenAsAPreview)
{
    // Starts dark, so the flag checked below can only have been set by the preview.
    w.b_LichtAn = false;
    Baue(14, false);
    EXPECT_TRUE(w.m_Effekt[EFFEKT_TRUHE].b_Aktiv);
    EXPECT_EQ(Bild(w.m_Effekt[EFFEKT_TRUHE].m_Sprite), "bilder/welt2/Effekt_lampe_300x200.png");
    // The frame is 150 high although the file name says 200; the size comes from the build, not
    // from the name.
    EXPECT_EQ(w.m_Effekt[EFFEKT_TRUHE].m_Sprite.i_FrameHeight, 150u);
    EXPECT_TRUE(w.b_LichtAn);
    EXPECT_TRUE(w.m_LevelLicht.b_An);
    EXPECT_EQ(RenderState(D3DRS_LIGHTING), DWORD(TRUE));
}

TEST_F(LoadLevelTest, DecorationsDressTheirEffectSlots)
{
    struct Deko {
        int level, slot;
        const char* bild;
        float x, y;
        // The frame height is listed on its own because the names do not always give it: the
        // broom's file says 80x80, but its frames are 160 high.
        UINT hoehe;
    };
    const Deko dekos[] = {
        {1, 11, "bilder/effekt_Schale_20x10.png", 610, 310, 10},
        {13, 7, "bilder/welt2/Effekt_Anzeige_32x40.png", 380, 320, 40},
        {17, 11, "bilder/welt2/EDing_120x160.png", 550, 400, 160},
        {18, 12, "bilder/welt2/Effekt_Besen_80x80.png", 480, 400, 160},
        {18, 13, "bilder/welt2/EPlamsa_80x80.png", 455, 480, 40},
        {24, 7, "bilder/welt2/Monster_Maschine_280x280.png", 80, 280, 280},
        {24, 12, "bilder/welt2/Effekt_Kabel_80x80.png", 640, 340, 80},
        {26, 12, "bilder/welt3/Effekt_Fackel_28x32.png", 200, 200, 32},
        {30, 11, "bilder/welt3/Effekt_S\u00e4ure_20x160.png", 228, 370, 160},
        {31, 11, "bilder/welt3/Effekt_Fackel_28x32.png", 400, 300, 32},
        {32, 6, "bilder/welt3/Monster_Nebel_160x40.png", 320, 520, 40},
        {40, 12, "bilder/Monster_Feuer_20x30.png", 560, 245, 30},
    };
    for (const Deko& d : dekos) {
        SCOPED_TRACE("level " + std::to_string(d.level) + " slot " + std::to_string(d.slot));
        Baue(d.level, true);
        const Effekt& e = w.m_Effekt[d.slot];
        EXPECT_TRUE(e.b_Aktiv);
        EXPECT_EQ(Bild(e.m_Sprite), d.bild);
        EXPECT_EQ(e.m_Sprite.i_FrameHeight, d.hoehe);
        EXPECT_EQ(e.m_Sprite.f_PosX, d.x);
        EXPECT_EQ(e.m_Sprite.f_PosY, d.y);
        EXPECT_TRUE(e.m_Sprite.b_AnimRunning);
        // The full build has just made this slot active, so the preview must really clear it and
        // not merely leave it alone.
        Baue(d.level, false);
        EXPECT_FALSE(w.m_Effekt[d.slot].b_Aktiv) << "a preview dresses nothing";
    }
}

// A flickering level light is the flame of its room: in a lit level it sits on one of the room's
// pictures (the torch, the chandelier), so a room moved to another number takes its flicker along.
TEST_F(LoadLevelTest, AFlickeringLevelLightSitsOnItsRoomsFlame)
{
    int flammen = 0;
    for (int level : kLevelNumbers) {
        const LevelBeschreibung& r = *FindeLevelBeschreibung(level);
        const LevelLichtSpiel& l = r.lichtSpiel;
        // Lights that do not flicker are passed over, and so are levels whose file does not have
        // the light on.
        if (l.art != LichtSpiel::Flackern || ShippedLevelFile(level).light != LevelLight::On) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        ++flammen;
        // One picture under the light is enough. Entries without a file are skipped; the left and
        // upper edges belong to a picture, the right and lower ones do not, so a light exactly on
        // its upper left corner counts.
        EXPECT_TRUE(std::ranges::any_of(r.deko, [&](const Dekoration& d) {
            return d.datei && l.x >= d.x && l.x < d.x + float(d.breite) && l.y >= d.y && l.y < d.y + float(d.hoehe);
        }));
    }
    // Guards against a loop that skipped every level and so checked nothing.
    EXPECT_GT(flammen, 0);
}

// ---- The final level -----------------------------------------------------------------------------

TEST_F(LoadLevelTest, Level45DoorOpensFromTheStartOnlyWithBothBigItems)
{
    struct Fall {
        bool bigKey, bigSchloss, testmodus, offen;
    };
    // One big item alone leaves the door shut. Test mode opens it without either, as the last row
    // shows.
    const Fall faelle[] = {
        {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
        {true, true, false, true},    {false, false, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("big key ") + (f.bigKey ? "yes" : "no") + ", big lock " +
                     (f.bigSchloss ? "yes" : "no") + (f.testmodus ? ", test mode" : ""));
        // The flags are set before the build because it decides then whether the door starts open.
        w.b_BigKey = f.bigKey;
        w.b_BigSchloss = f.bigSchloss;
        w.b_Unverwundbar = f.testmodus;
        Baue(45, true);
        int tueren = 0;
        for (const CBonus& b : w.m_Bonus) {
            EXPECT_FALSE(b.b_Aktiv && b.i_Typ == BONUS_SCHLUESSEL) << "the last level has no key";
            if (!b.b_Aktiv || b.i_Typ != BONUS_TUER) continue;
            ++tueren;
            // An open door is one whose b_Anfang is false.
            EXPECT_EQ(!b.b_Anfang, f.offen);
        }
        EXPECT_EQ(tueren, 1);
        // Test mode does not just open the door, it hands out both items: in the last row both
        // flags go in as false and come out true.
        EXPECT_EQ(w.b_BigKey, f.bigKey || f.testmodus);
        EXPECT_EQ(w.b_BigSchloss, f.bigSchloss || f.testmodus);
    }
}

TEST_F(LoadLevelTest, Level45CoinsFallEachOnItsOwnPath)
{
    Baue(45, true);
    int muenzen = 0;
    for (int i = 0; i < 10; ++i) {
        const CBonus& m = w.m_Bonus[i];
        if (m.i_Typ != BONUS_GELD) continue;
        SCOPED_TRACE("slot " + std::to_string(i));
        ++muenzen;
        // An ASSERT, as the path's points are read below and must exist.
        ASSERT_TRUE(m.b_PathRunning);
        EXPECT_EQ(m.i_PathCount, 100);
        EXPECT_EQ(m.i_PathRepeats, 100);
        EXPECT_EQ(m.i64_PathInterval, 100);
        EXPECT_FALSE(m.b_PathPingPong);
        const D3DXVECTOR3* p = m.p_PathPoints.get();
        // Each coin needs points of its own. If it used the world's shared m_Pfad, the coin built
        // last would decide the path of all.
        EXPECT_NE(p, w.m_Pfad);
        // Starts are random: between 80 and 640 across, and above the upper edge, so that the
        // coins come in one after another.
        EXPECT_GE(p[0].x, 80.0f);
        EXPECT_LT(p[0].x, 640.0f);
        EXPECT_LE(p[0].y, -40.0f);
        EXPECT_GT(p[0].y, -600.0f);
        // Coins that start higher fall faster. From -500 the 99 steps of 12 end at 688, from -200
        // the 99 steps of 8 end at 592.
        const float fall = p[0].y < -300.0f ? 12.0f : 8.0f;
        // Each coin sways to one side or the other first, and that side is read from its path. Up
        // to point 4 it moves straight down, as k / 5 is 0 there; the step to point 5 is the first
        // one sideways.
        const float richtung = p[5].x - p[4].x > 0 ? 1.0f : -1.0f;  // sin(1) > 0
        for (int k = 1; k < 100; ++k) {
            EXPECT_FLOAT_EQ(p[k].y - p[k - 1].y, fall) << "point " << k;
            // k / 5 is a whole number division, so the sideways step changes only every five
            // points: about 8.4 pixels for points 5 to 9 and, with sin(4) negative, about 7.6 the
            // other way for 20 to 24. The tolerance allows for rounding in the summed positions.
            EXPECT_NEAR(p[k].x - p[k - 1].x, 10.0f * richtung * float(std::sin(double(k / 5))), 1e-3f) << "point " << k;
        }
    }
    EXPECT_EQ(muenzen, 7);
}

TEST_F(LoadLevelTest, Level45GathersTheMonstersAroundTheChest)
{
    Baue(45, true);
    const CFigur& truhe = w.m_Monster[0];
    EXPECT_TRUE(truhe.b_Aktiv);
    EXPECT_EQ(Bild(truhe.m_Sprite), "bilder/welt3/truhe_200x150.png");
    EXPECT_EQ(truhe.f_StartX, 290.0f);
    EXPECT_EQ(truhe.f_StartY, 408.0f);
    // The chest is a monster that stands still, in slot 0 ahead of the others.
    EXPECT_EQ(truhe.f_Speed, 0.0f);
    EXPECT_EQ(truhe.i_Verhalten, BEW_BRECHER);

    struct Neu {
        float x;
        // A base and a spread: the value lies from the base up to, but not including, base plus
        // spread. 50 and 100 allow speeds from 50 to below 150; a life time with spread 1 allows
        // just the base.
        int speed, speedStreuung, nach;
        LONGLONG leben, lebenStreuung;
        int verhalten;
    };
    const Neu neu[] = {
        {400, 50, 100, 6, 100000000, 1, 2}, {400, 140, 80, 7, 8000, 5000, 140}, {350, 50, 100, 6, 100000000, 1, 2},
        {400, 40, 40, 8, 8000, 5000, 132},  {430, 50, 150, 6, 100000000, 1, 3}, {400, 80, 80, 8, 8000, 5000, 132},
        {400, 140, 80, 8, 8000, 8000, 140}, {400, 80, 80, 7, 5000, 15000, 132}, {400, 80, 80, 7, 5000, 15000, 132},
    };
    for (int j = 1; j <= 9; ++j) {
        SCOPED_TRACE("slot " + std::to_string(j));
        const CFigur& m = w.m_Monster[j];
        // The table begins with slot 1, as slot 0 is the chest.
        const Neu& n = neu[j - 1];
        EXPECT_TRUE(m.b_Aktiv);
        EXPECT_EQ(m.f_StartX, n.x);
        EXPECT_EQ(m.f_StartY, 500.0f);
        // The current position has to follow the new start, or the monster would first appear at
        // its place in the layout.
        EXPECT_EQ(m.GetX(), n.x);
        EXPECT_GE(m.f_Speed, float(n.speed));
        EXPECT_LT(m.f_Speed, float(n.speed + n.speedStreuung));
        EXPECT_GE(m.t_Lebensdauer, n.leben);
        EXPECT_LT(m.t_Lebensdauer, n.leben + n.lebenStreuung);
        EXPECT_EQ(m.i_NachStatus, n.nach);
        EXPECT_EQ(m.i_Verhalten, n.verhalten);
        EXPECT_EQ(m.i_Status, FIGUR_ERSCHEINT);
    }

    const Effekt& deckel = w.m_Effekt[EFFEKT_TRUHE];
    EXPECT_TRUE(deckel.b_Aktiv);
    EXPECT_EQ(Bild(deckel.m_Sprite), "bilder/welt3/truhe_200x150_2.png");
    EXPECT_EQ(deckel.m_Sprite.f_PosX, 290.0f);
    EXPECT_EQ(deckel.m_Sprite.f_PosY, 410.0f);
    // The prize banner waits for the treasure.
    const Effekt& preis = w.m_Effekt[EFFEKT_PREIS];
    // Picture and position are already set while the slot is inactive, so they can be checked here
    // although nothing is shown yet.
    EXPECT_FALSE(preis.b_Aktiv);
    EXPECT_EQ(Bild(preis.m_Sprite), "bilder/welt3/Gewinn_400x200.png");
    EXPECT_EQ(preis.m_Sprite.f_PosX, 200.0f);
    EXPECT_EQ(preis.m_Sprite.f_PosY, 100.0f);
}

}  // namespace
