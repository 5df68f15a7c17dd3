// Bonus items on the software device with the game's own pictures: every kind a level code
// makes, and what touching each one does to the play screen.
#include "harness_run.h"
#include "level/feld.h"
#include "level/spielstand.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/fmod.h"
#include "platform/fmod_hooks.h"
#include "platform/runtime.h"
#include "platform/window_internal.h"
#include "scene/game_world.h"
#include "sound/sound.h"
#include "sprite/spieluhr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;

// Reads the tint from the first vertex alone. Values are ARGB, so in 0x40FFFFFF the top byte 0x40
// is an alpha of 64 out of 255, and the white below it leaves the picture's own colours unchanged.
D3DCOLOR Farbe(const Sprite& s) { return s.m_Objekt.points[0].color; }

// Gives each test a fresh game world on a virtual clock, with an empty room and the hero standing
// apart. Tests put items in slots with Item, then either call BonusNehmen to take one directly or
// move the hero onto it and call Update, which goes through the touch check first. The
// parameterised fixtures below derive from it and share the same set-up.
class BonusTest : public ::testing::Test {
protected:
    // The derived fixtures inherit this, so it runs again for each of their test suites.
    // TearDownTestSuite clears the folder in between, since creating a link under a name that
    // already exists throws.
    static void SetUpTestSuite()
    {
        // The game's pictures, sounds and levels, but a folder of our own for the save file.
        s_Dir = TestDir("bonus");
        const fs::path daten(TROMSEL_DATA_DIR);
        // The picture folder is a real directory with one link per entry, while the other folders
        // are linked whole. A new file written into it, such as a save, thus stays in the test
        // folder instead of landing among the game's pictures through a link.
        fs::create_directories(fs::path(s_Dir) / "bilder");
        for (const fs::directory_entry& e : fs::directory_iterator(daten / "bilder"))
            fs::create_symlink(e.path(), fs::path(s_Dir) / "bilder" / e.path().filename());
        fs::create_directory_symlink(daten / "Sound", fs::path(s_Dir) / "Sound");
        fs::create_directory_symlink(daten / "Musik", fs::path(s_Dir) / "Musik");
        fs::create_directory_symlink(daten / "levels", fs::path(s_Dir) / "levels");
    }
    // remove_all deletes symbolic links without following them, so the game's data behind the
    // links stays.
    static void TearDownTestSuite() { fs::remove_all(s_Dir); }

    // The clock, data folder and user folder are set before the world exists, because loading it
    // already depends on them. If one of the assertions fails, googletest skips the test body but
    // still runs TearDown.
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        platform_set_data_dir(s_Dir);
        platform_files_set_user_dir(s_Dir + "/user");
        // Each test starts without a save. Should the name be a link to a save in the game's
        // folder, remove deletes just the link.
        fs::remove(SaveFile());
        w = std::make_unique<GameWorld>();
        ASSERT_TRUE(w->m_ScreenBase.b_CreateD3Dobject());
        ASSERT_TRUE(w->m_ScreenBase.StartFenster(nullptr));
        ASSERT_TRUE(w->m_ScreenBase.SetKamera(800, 600));
        w->LoadSpielfeld(nullptr);
        w->i_Level = 0;  // a level start without a level: the resets alone
        w->LoadLevel(true);
        // An empty room with a floor under row 9.
        w->m_Feld.Fuellen(FELD_LEER);
        // The floor's top edge is at y = 10 * 40 = 400. The hero's frame is 37 pixels high, so at
        // y = 363 his feet rest exactly on it. Fuellen has to come first, or it would wipe the
        // floor out again.
        for (int x = -1; x <= 19; ++x) w->SetFeld(x, 10, 1);
        w->m_Tromsel.SetPosition(600.0f, 363.0f);  // clear of every item below
    }
    // The world goes first, while the folders and the clock it was built with are still in place.
    // The settings after it are global to the process and are put back for whichever test runs
    // next.
    void TearDown() override
    {
        w.reset();
        platform_files_set_user_dir("");
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }

    static std::string SaveFile() { return s_Dir + "/" + kSpielstandDatei; }

    // An item as the level build makes it: the factory, and the marker in its cell.
    CBonus& Item(int slot, int code, int cx, int cy)
    {
        // SetBonus takes pixels, so cell (3, 5) becomes (120, 200). An item already in the slot is
        // replaced, which the tests that loop over seeds rely on.
        w->SetBonus(slot, cx * FELD_ZELLE, cy * FELD_ZELLE, code);
        // Taking the item must turn this marker back into FELD_LEER; without it the tests that
        // check the cell afterwards would prove nothing.
        w->SetFeld(cx, cy, FELD_MARKE);
        return w->m_Bonus[slot];
    }

    // Runs one animation step and draws one frame. Direct3D wants draw calls between BeginScene
    // and EndScene. BonusZeit calls this after moving the clock, so that the world gets to act on
    // the new time before its flags are read.
    void Render()
    {
        w->Animieren();
        g_pd3dDevice->BeginScene();
        w->Render();
        g_pd3dDevice->EndScene();
    }

    // Static because the suite-level functions run without a fixture object; the folder outlives
    // the single tests.
    static std::string s_Dir;
    std::unique_ptr<GameWorld> w;
};

std::string BonusTest::s_Dir;

// ---- Every kind by level code ----------------------------------------------------------------

struct Art {
    // dx and dy are the offset of the frame from the corner of its cell, in pixels. A 16 x 16
    // diamond sits at (12, 12), since (40 - 16) / 2 = 12 centres it, but other kinds are placed
    // off centre.
    int code, typ, dx, dy;
    UINT breite, hoehe;
};

class BonusArten : public BonusTest, public ::testing::WithParamInterface<Art> {};

// Cell (3, 5) has its corner at (120, 200), so a coin with offset (5, 5) must have its home at
// (125, 205). These small whole numbers are exact as floats, which is why plain equality is
// enough.
TEST_P(BonusArten, PictureFramesPlaceAndType)
{
    const Art& a = GetParam();
    const CBonus& b = Item(0, a.code, 3, 5);
    EXPECT_TRUE(b.b_Aktiv);
    EXPECT_EQ(b.i_Typ, a.typ);
    EXPECT_EQ(b.f_HeimX, 120.0f + a.dx);
    EXPECT_EQ(b.f_HeimY, 200.0f + a.dy);
    EXPECT_EQ(b.f_PosX, b.f_HeimX);
    EXPECT_EQ(b.f_PosY, b.f_HeimY);
    EXPECT_EQ(b.i_FrameWidth, a.breite);
    EXPECT_EQ(b.i_FrameHeight, a.hoehe);
    // Both parts lie within the picture, and the first one runs (or stands on its one frame).
    EXPECT_LT(UINT(b.i_Bild3), b.i_NumFrames);
    EXPECT_TRUE(b.b_Anfang);
    // When both frame numbers are equal the first part is a single still picture, so there is no
    // running animation to compare and the frame shown is checked instead.
    if (b.i_Bild1 != b.i_Bild2) {
        EXPECT_TRUE(b.b_AnimRunning);
        EXPECT_EQ(b.i_AnimStart, UINT(b.i_Bild1));
        EXPECT_EQ(b.i_AnimEnd, UINT(b.i_Bild2));
    } else {
        EXPECT_EQ(b.i_Frame, UINT(b.i_Bild1));
    }
}

// Covers the codes 30 to 49 without a gap. Several codes share a type, as 32, 33, 34 and 44 are
// all money, so the type alone does not tell the picture or the offset.
INSTANTIATE_TEST_SUITE_P(Codes, BonusArten,
                         ::testing::Values(Art{30, BONUS_TUER, 0, 0, 42, 40}, Art{31, BONUS_SCHLUESSEL, 0, 0, 40, 40},
                                           Art{32, BONUS_GELD, 12, 12, 16, 16}, Art{33, BONUS_GELD, 0, 0, 40, 40},
                                           Art{34, BONUS_GELD, 5, 5, 30, 30}, Art{35, BONUS_ENERGIE, 4, 10, 32, 32},
                                           Art{36, BONUS_TRANSPARENT, 4, 10, 32, 32}, Art{37, BONUS_SAVE, 0, 0, 40, 40},
                                           Art{38, BONUS_GIFT, 10, 0, 20, 40}, Art{39, BONUS_ZEIT, 0, 0, 40, 40},
                                           Art{40, BONUS_FEUERBALL, 2, 15, 25, 35},
                                           Art{41, BONUS_ZAUBERSTAB, 10, 20, 20, 20},
                                           Art{42, BONUS_STAB_WEG, 10, 20, 20, 20}, Art{43, BONUS_GIFT, 10, 0, 20, 40},
                                           Art{44, BONUS_GELD, 0, 0, 40, 40}, Art{45, BONUS_LICHTSTAB, 10, 20, 20, 20},
                                           Art{46, BONUS_WAS, 0, 0, 40, 40}, Art{47, BONUS_BIGKEY, 0, 0, 40, 40},
                                           Art{48, BONUS_BIGSCHLOSS, 0, 0, 40, 40},
                                           Art{49, BONUS_BLEVEL, 8, 5, 23, 31}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST_F(BonusTest, CodesOutsideTheItemsMakeNothing)
{
    // 29 and 50 are the direct neighbours of the item codes 30 to 49, so a range check that is off
    // by one shows up here.
    for (int code : {0, 29, 50, 72}) {
        w->SetBonus(0, 120, 200, code);
        EXPECT_FALSE(w->m_Bonus[0].b_Aktiv) << code;
    }
    w->SetBonus(SLOT_ANZAHL, 120, 200, 34);  // no slot there
    EXPECT_EQ(w->i_AnzahlBonus, 0);
}

TEST_F(BonusTest, VaseShowsOneOfItsThreePairs)
{
    // The set collects the first frame of each vase. The pairs are 0-1, 2-3 and 4-5, so only the
    // starts 0, 2 and 4 may occur, and over the thirty seeds each has to turn up at least once.
    std::set<int> paare;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        const CBonus& vase = Item(0, 33, 3, 5);
        EXPECT_EQ(vase.i_Bild1 % 2, 0);
        EXPECT_EQ(vase.i_Bild2, vase.i_Bild1 + 1);
        paare.insert(vase.i_Bild1);
    }
    EXPECT_EQ(paare, (std::set<int>{0, 2, 4}));
}

struct GrossesTeil {
    int code, typ;
};

class BonusGrossTeil : public BonusTest, public ::testing::WithParamInterface<GrossesTeil> {};

TEST_P(BonusGrossTeil, GlowInTheNextSlotAndTheNextItemOneFurther)
{
    // As the level build goes: slot = the count, then the count grows.
    w->i_AnzahlBonus = 2;
    // The argument is evaluated before the call, so with a count of 2 the item goes into slot 2
    // and SetBonus already sees 3. It puts the glow into slot 3 and raises the count to 4. The
    // coin then takes slot 4 and leaves 5.
    w->SetBonus(w->i_AnzahlBonus++, 200, 360, GetParam().code);
    w->SetBonus(w->i_AnzahlBonus++, 280, 360, 34);
    EXPECT_EQ(w->i_AnzahlBonus, 5);

    const CBonus& teil = w->m_Bonus[2];
    const CBonus& glanz = w->m_Bonus[3];
    EXPECT_EQ(teil.i_Typ, GetParam().typ);
    EXPECT_TRUE(glanz.b_Aktiv);
    EXPECT_EQ(glanz.i_Typ, BONUS_GLANZ);
    EXPECT_EQ(glanz.f_HeimX, 200.0f);
    EXPECT_EQ(glanz.f_HeimY, 360.0f);
    EXPECT_EQ(Farbe(glanz), 0x40FFFFFFu);
    EXPECT_TRUE(glanz.b_AnimRunning);
    EXPECT_EQ(w->m_Bonus[4].i_Typ, BONUS_GELD);
    // 280 plus the coin's own offset of 5.
    EXPECT_EQ(w->m_Bonus[4].f_HeimX, 285.0f);

    // Part and glow are separate items: this call sets the flag and removes slot 2, and the glow
    // goes with a call for its own slot.
    w->BonusNehmen(2);
    EXPECT_TRUE(GetParam().typ == BONUS_BIGKEY ? w->b_BigKey : w->b_BigSchloss);
    EXPECT_FALSE(w->m_Bonus[2].b_Aktiv);
    w->BonusNehmen(3);
    EXPECT_FALSE(w->m_Bonus[3].b_Aktiv);
}

INSTANTIATE_TEST_SUITE_P(Teile, BonusGrossTeil,
                         ::testing::Values(GrossesTeil{47, BONUS_BIGKEY}, GrossesTeil{48, BONUS_BIGSCHLOSS}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

// The count still grows by two although the glow finds no slot, so it ends one above SLOT_ANZAHL.
// Code that walks the slots up to i_AnzahlBonus therefore has to stop at SLOT_ANZAHL as well.
TEST_F(BonusTest, BigKeyInTheLastSlotHasNoRoomForItsGlow)
{
    w->i_AnzahlBonus = SLOT_ANZAHL - 1;
    w->SetBonus(w->i_AnzahlBonus++, 200, 360, 47);
    EXPECT_TRUE(w->m_Bonus[SLOT_ANZAHL - 1].b_Aktiv);
    EXPECT_EQ(w->i_AnzahlBonus, SLOT_ANZAHL + 1);
}

// These two calls bypass SetBonus and its level codes. They take pixel positions as they are, with
// no offset for the kind, and the caller picks the slot.
TEST_F(BonusTest, DirectSetUpsOfTheLevels)
{
    CBonus& schalter = w->m_Bonus[9];
    schalter.SetLichtschalter(215.0f, 340.0f);
    EXPECT_TRUE(schalter.b_Aktiv);
    EXPECT_EQ(schalter.i_Typ, BONUS_LICHTSCHALTER);
    EXPECT_EQ(schalter.i_FrameWidth, 40u);
    EXPECT_EQ(schalter.f_HeimX, 215.0f);

    CBonus& diamant = w->m_Bonus[4];
    diamant.SetDiamant41(360.0f, 312.0f);
    EXPECT_TRUE(diamant.b_Aktiv);
    EXPECT_EQ(diamant.i_Typ, BONUS_GELD);
    EXPECT_EQ(diamant.i_Wert, 200);
    EXPECT_EQ(diamant.i_FrameWidth, 29u);
    EXPECT_TRUE(diamant.b_AnimRunning);
}

// ---- Touching ----------------------------------------------------------------------------------

TEST_F(BonusTest, TouchIsTheFrameRectangleOfAnActiveItem)
{
    CBonus& muenze = Item(0, 34, 5, 9);  // frame at (205, 365), 30 x 30
    // The coin covers x from 205 up to but not including 235. At 234 the hero shares one pixel
    // column with it, at 235 none.
    w->m_Tromsel.SetPosition(205.0f + 29.0f, 365.0f);
    EXPECT_TRUE(muenze.TrifftHeld(w->m_Tromsel));
    w->m_Tromsel.SetPosition(205.0f + 30.0f, 365.0f);
    EXPECT_FALSE(muenze.TrifftHeld(w->m_Tromsel));
    // From the left the hero's own width of 37 counts: at 169 he covers 169 to 205 and just
    // reaches the coin's first column.
    w->m_Tromsel.SetPosition(205.0f - 36.0f, 365.0f);
    EXPECT_TRUE(muenze.TrifftHeld(w->m_Tromsel));
    muenze.b_Aktiv = false;
    EXPECT_FALSE(muenze.TrifftHeld(w->m_Tromsel));
}

TEST_F(BonusTest, KeyOpensEveryDoorWithTheDoorSound)
{
    // Any open sound device is closed so that FSOUND_Init starts afresh with the trace path
    // already set. The sample is loaded after that, as it needs the open device.
    fsound_close();
    platform_options().soundTrace = s_Dir + "/trace.txt";
    ASSERT_TRUE(FSOUND_Init(44100, 32, FSOUND_INIT_GLOBALFOCUS));
    w->s_TuerAuf = LadeSample("Sound/Turauf.wav");

    Item(0, 30, 4, 3);
    Item(1, 30, 12, 7);
    Item(2, 31, 8, 9);
    Item(14, 30, 15, 2);  // beyond the drawn slots, still a door of the level
    w->BonusNehmen(2);

    for (int slot : {0, 1, 14}) {
        const CBonus& tuer = w->m_Bonus[slot];
        EXPECT_FALSE(tuer.b_Anfang) << slot;
        EXPECT_TRUE(tuer.b_AnimRunning) << slot;
        EXPECT_EQ(tuer.i_AnimStart, 1u) << slot;
        EXPECT_EQ(tuer.i_AnimEnd, 7u) << slot;
    }
    EXPECT_FALSE(w->m_Bonus[2].b_Aktiv);
    EXPECT_EQ(w->GetFeld(8, 9), FELD_LEER);

    // The sample is freed while the device is open, and the trace is read after the close. The
    // option belongs to the whole process, so it is cleared to keep later tests from tracing too.
    GibSampleFrei(w->s_TuerAuf);
    fsound_close();
    platform_options().soundTrace.clear();
    std::stringstream trace;
    trace << std::ifstream(s_Dir + "/trace.txt").rdbuf();
    EXPECT_NE(trace.str().find("play Sound/Turauf.wav"), std::string::npos) << trace.str();
}

TEST_F(BonusTest, ClosedDoorDoesNothingAndAnOpenOneIsReached)
{
    CBonus& tuer = Item(0, 30, 5, 9);
    w->m_Tromsel.SetPosition(200.0f, 363.0f);  // standing on the floor in the door
    w->Update();
    EXPECT_FALSE(w->b_Gewonnen);
    EXPECT_TRUE(tuer.b_Aktiv);
    EXPECT_TRUE(tuer.b_Anfang);
    EXPECT_EQ(w->i_Punkte, 0);

    // Switches the door to its second part directly, standing in for the key. Nothing else about
    // hero or door changes except the level number, which SetUp had left at 0.
    tuer.Anim(false);
    w->i_Level = 1;
    w->Update();
    EXPECT_TRUE(w->b_Gewonnen);
}

// The value before and after taking one item; used for the fireball count and for the lost energy.
struct Zaehler {
    int vorher, nachher;
};

class BonusFeuerbaelle : public BonusTest, public ::testing::WithParamInterface<Zaehler> {};

// With four fireballs already in hand the count stays at 4, yet the item is used up all the same.
TEST_P(BonusFeuerbaelle, AtMostFour)
{
    w->i_Feuerbaelle = GetParam().vorher;
    Item(0, 40, 5, 9);
    w->BonusNehmen(0);
    EXPECT_EQ(w->i_Feuerbaelle, GetParam().nachher);
    EXPECT_FALSE(w->m_Bonus[0].b_Aktiv);
}

// The name uses the starting value alone, so no two entries of one suite may share it: googletest
// refuses duplicate test names.
std::string ZaehlerName(const ::testing::TestParamInfo<Zaehler>& info)
{
    return "Von" + std::to_string(info.param.vorher);
}

INSTANTIATE_TEST_SUITE_P(Zahl, BonusFeuerbaelle, ::testing::Values(Zaehler{0, 1}, Zaehler{3, 4}, Zaehler{4, 4}),
                         ZaehlerName);

class BonusEnergie : public BonusTest, public ::testing::WithParamInterface<Zaehler> {};

// The field counts energy lost, so the item lowers it: 50 becomes 20, while 20 would become -10
// and is held at 0.
TEST_P(BonusEnergie, GivesBackThirtyButNeverMoreThanFull)
{
    w->i_EnergieVerlust = GetParam().vorher;
    Item(0, 35, 5, 9);
    w->BonusNehmen(0);
    EXPECT_EQ(w->i_EnergieVerlust, GetParam().nachher);
    EXPECT_FALSE(w->m_Bonus[0].b_Aktiv);
}

INSTANTIATE_TEST_SUITE_P(Verlust, BonusEnergie, ::testing::Values(Zaehler{20, 0}, Zaehler{50, 20}, Zaehler{0, 0}),
                         ZaehlerName);

struct Geld {
    int code;
    int wert;  // < 0: the kind's own
    int punkte;
    int nummernSlot;  // 0: no number
};

class BonusGeld : public BonusTest, public ::testing::WithParamInterface<Geld> {};

TEST_P(BonusGeld, PointsSparkleAndTheRisingNumber)
{
    const Geld& g = GetParam();
    w->i_Punkte = 1000;
    CBonus& geld = Item(0, g.code, 6, 4);
    // Overriding the value gives a coin worth 250 or 500, for which there is no rising number: the
    // points and the sparkle still come, the number slots stay dark.
    if (g.wert >= 0) geld.i_Wert = g.wert;
    // Noted before the item is taken, because the number has to rise from where the item was then.
    const float x = geld.f_PosX, y = geld.f_PosY;
    w->BonusNehmen(0);

    EXPECT_EQ(w->i_Punkte, 1000 + g.punkte);
    EXPECT_FALSE(geld.b_Aktiv);
    EXPECT_EQ(w->GetFeld(6, 4), FELD_LEER);

    const Effekt& stern = w->m_Effekt[EFFEKT_STERN];
    EXPECT_TRUE(stern.b_Aktiv);
    EXPECT_EQ(stern.m_Sprite.f_PosX, geld.f_HeimX - 10.0f);
    EXPECT_EQ(stern.m_Sprite.f_PosY, geld.f_HeimY - 10.0f);
    EXPECT_TRUE(stern.m_Sprite.b_AnimRunning);

    // At most one of the four number slots may light up, the one matching the value. A nummernSlot
    // of 0 matches none, so the loop then demands that all four are off.
    for (int slot = EFFEKT_ZAHL_100; slot < EFFEKT_ZAHL_100 + 4; ++slot)
        EXPECT_EQ(w->m_Effekt[slot].b_Aktiv, slot == g.nummernSlot) << slot;
    if (g.nummernSlot == 0) return;
    const Sprite& nummer = w->m_Effekt[g.nummernSlot].m_Sprite;
    EXPECT_EQ(nummer.f_PosX, x);
    EXPECT_EQ(nummer.f_PosY, y);
    ASSERT_EQ(nummer.i_PathCount, 30);
    EXPECT_TRUE(nummer.b_PathRunning);
    EXPECT_TRUE(nummer.b_AnimRunning);
    // The path leads straight up: x stays and y falls by 84 over 28 steps, 3 pixels a step on
    // average.
    EXPECT_EQ(nummer.p_PathPoints[0].y, y);
    EXPECT_EQ(nummer.p_PathPoints[28].x, x);
    EXPECT_EQ(nummer.p_PathPoints[28].y, y - 84.0f);
}

INSTANTIATE_TEST_SUITE_P(Arten, BonusGeld,
                         ::testing::Values(Geld{34, -1, 100, 1}, Geld{32, -1, 200, 2}, Geld{44, -1, 300, 3},
                                           Geld{33, -1, 400, 4}, Geld{34, 250, 250, 0}, Geld{34, 500, 500, 0}),
                         [](const auto& info) {
                             // Code 34 appears three times with different values, so the points
                             // are part of the name to keep it unique.
                             return "Code" + std::to_string(info.param.code) + "Punkte" +
                                    std::to_string(info.param.punkte);
                         });

struct Zweites {
    int code;
    bool transparent, monsterNormal;  // while the period runs
};

class BonusZeit : public BonusTest, public ::testing::WithParamInterface<Zweites> {};

// One start time serves both kinds of timed item. The second is taken at 15 s; at 21 s a period
// counted from the first would be over, yet both effects must still run. At 35.1 s, more than 20 s
// after the second, everything ends together.
TEST_P(BonusZeit, SecondTimedItemRestartsTheSharedPeriod)
{
    Item(0, 36, 5, 9);
    Item(1, GetParam().code, 7, 9);
    w->BonusNehmen(0);
    EXPECT_TRUE(w->b_Transparent);
    EXPECT_EQ(Farbe(w->m_Tromsel), 0x99FFFFFFu);

    platform_clock_advance_ms(15000);
    w->BonusNehmen(1);
    EXPECT_EQ(w->t_Zeitbonus, Spielzeit());
    platform_clock_advance_ms(6000);  // 21 s after the first
    Render();
    EXPECT_TRUE(w->b_Transparent);
    EXPECT_EQ(w->b_MonsterNormal, GetParam().monsterNormal);
    EXPECT_EQ(Farbe(w->m_Tromsel), 0x99FFFFFFu);

    platform_clock_advance_ms(14100);  // 20.1 s after the second
    Render();
    EXPECT_FALSE(w->b_Transparent);
    EXPECT_TRUE(w->b_MonsterNormal);
    EXPECT_EQ(Farbe(w->m_Tromsel), 0xFFFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Zweites, BonusZeit, ::testing::Values(Zweites{36, true, true}, Zweites{39, true, false}),
                         [](const auto& info) { return info.param.code == 36 ? "SeeThrough" : "Time"; });

TEST_F(BonusTest, SavePointSavesOnceWhileTheHeroStandsOnIt)
{
    w->i_Punkte = 4321;
    CBonus& save = Item(0, 37, 5, 9);
    w->m_Tromsel.SetPosition(200.0f, 363.0f);
    w->Update();
    ASSERT_TRUE(fs::exists(SaveFile()));
    EXPECT_EQ(fs::file_size(SaveFile()), std::uintmax_t(kSpielstandBytes));
    Spielstand stand;
    ASSERT_TRUE(stand.Load());
    EXPECT_EQ(stand.i_Punkte, 4321);
    // The saved map is one flat array, column after column, so column 3, row 1 lies at 3 *
    // kKarteHoehe + 1.
    EXPECT_EQ(stand.i_Karte[3 * kKarteHoehe + 1], w->m_Karte.Wert(3, 1));

    // With the file deleted, any further save during the next twenty updates would bring it back.
    // The hero has not moved, so he touches the item the whole time; it stays active but in its
    // second part.
    fs::remove(SaveFile());
    for (int frame = 0; frame < 20; ++frame) w->Update();
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_TRUE(save.b_Aktiv);
    EXPECT_FALSE(save.b_Anfang);
    EXPECT_EQ(save.i_AnimStart, 5u);
    EXPECT_EQ(save.i_AnimEnd, 9u);
}

// What a surprise can turn into.
const std::set<int> kGaben = {BONUS_ENERGIE, BONUS_TRANSPARENT, BONUS_SAVE, BONUS_GIFT, BONUS_ZEIT};

class BonusSurprise : public BonusTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(BonusSurprise, GiftOnlyOnTheOneEmptyCell)
{
    // Every cell the surprise can pick is taken but one: stones, markers, growing and breaking stones.
    const std::int16_t belegt[] = {1, 9, FELD_MARKE, 10, 11, 12, 13, 16, 17};
    // The nine values are dealt out in turn over columns and rows 0 to 14, then cell (7, 5) alone
    // is emptied, so the surprise has a single possible place.
    int n = 0;
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 15; ++r) w->SetFeld(c, r, belegt[n++ % std::size(belegt)]);
    w->SetFeld(7, 5, FELD_LEER);

    std::srand(GetParam());
    // Column 16 lies outside the filled square. Taking the surprise empties its own cell, and
    // inside the square that could offer a second free place.
    Item(3, 46, 16, 2);
    w->BonusNehmen(3);
    EXPECT_FALSE(w->m_Bonus[3].b_Aktiv);

    const CBonus& gabe = w->m_Bonus[BONUS_SLOT_SURPRISE];
    ASSERT_TRUE(gabe.b_Aktiv);
    // Multiplying by 0.025 divides by the cell size of 40, and the cast drops the kind's offset: a
    // gift at x = 284 gives 7.1, hence column 7.
    EXPECT_EQ(int(gabe.f_HeimX * 0.025f), 7);
    EXPECT_EQ(int(gabe.f_HeimY * 0.025f), 5);
    EXPECT_TRUE(kGaben.contains(gabe.i_Typ));
    const Effekt& stern = w->m_Effekt[EFFEKT_SURPRISE];
    EXPECT_TRUE(stern.b_Aktiv);
    // 20 pixels left of and above the corner of cell (7, 5), which is at (280, 200).
    EXPECT_EQ(stern.m_Sprite.f_PosX, 260.0f);
    EXPECT_EQ(stern.m_Sprite.f_PosY, 180.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BonusSurprise, ::testing::Values(1u, 2u, 3u, 17u, 4242u));

TEST_F(BonusTest, SurpriseMakesEveryKindItCan)
{
    std::set<int> arten;
    // The surprise draws its kind at random; forty fixed seeds have to produce all five, and the
    // equality below also rules out any other kind.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        Item(3, 46, 16, 2);
        w->BonusNehmen(3);
        arten.insert(w->m_Bonus[BONUS_SLOT_SURPRISE].i_Typ);
    }
    EXPECT_EQ(arten, kGaben);
}

TEST_F(BonusTest, LightSwitchStaysAndSwitchesTheLevelLight)
{
    w->m_Licht0.SwitchLight(true);
    CBonus& schalter = w->m_Bonus[9];
    schalter.SetLichtschalter(215.0f, 340.0f);
    // The second touch must not undo the first: the item turns the level light on and leaves it
    // on, it does not toggle. m_Licht0 was switched on beforehand so that its going out can be
    // seen.
    for (int mal = 0; mal < 2; ++mal) w->BonusNehmen(9);
    EXPECT_TRUE(schalter.b_Aktiv);
    EXPECT_FALSE(schalter.b_Anfang);
    const Effekt& lampe = w->m_Effekt[EFFEKT_LICHT];
    EXPECT_TRUE(lampe.b_Aktiv);
    EXPECT_EQ(lampe.m_Sprite.i_AnimStart, 5u);
    EXPECT_EQ(lampe.m_Sprite.i_AnimEnd, 7u);
    EXPECT_TRUE(w->m_LevelLicht.b_An);
    EXPECT_FALSE(w->m_Licht0.b_An);
}

struct Stab {
    int code;
    bool zauberstab, heldLicht;
};

class BonusZauberstab : public BonusTest, public ::testing::WithParamInterface<Stab> {};

TEST_P(BonusZauberstab, HeroPictureChangesWhereHeStands)
{
    // Both flags start as the opposite of what is expected, so an item that leaves one untouched
    // fails.
    w->b_Zauberstab = !GetParam().zauberstab;
    w->b_HeldLicht = !GetParam().heldLicht;
    w->m_Tromsel.SetPosition(212.7f, 340.2f);
    Item(0, GetParam().code, 5, 8);
    w->BonusNehmen(0);
    EXPECT_FALSE(w->m_Bonus[0].b_Aktiv);
    EXPECT_EQ(w->b_Zauberstab, GetParam().zauberstab);
    EXPECT_EQ(w->b_HeldLicht, GetParam().heldLicht);
    // The hero keeps his place when his picture changes, but the fraction is cut off, not rounded:
    // 212.7 becomes 212.
    EXPECT_EQ(w->m_Tromsel.f_PosX, 212.0f);
    EXPECT_EQ(w->m_Tromsel.f_PosY, 340.0f);
    EXPECT_EQ(w->m_Tromsel.i_FrameWidth, UINT(TROMSEL_GROESSE));
    if (GetParam().heldLicht) {
        EXPECT_TRUE(w->m_HeldLicht.b_An);
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, BonusZauberstab,
                         ::testing::Values(Stab{41, true, false}, Stab{42, false, false}, Stab{45, true, true}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST_F(BonusTest, PoisonSwapsTheDirections)
{
    Item(0, 38, 5, 9);
    w->BonusNehmen(0);
    EXPECT_TRUE(w->b_Vertauscht);
    EXPECT_FALSE(w->m_Bonus[0].b_Aktiv);
}

struct Eingang {
    int wert, level;
    bool diamanten;  // level 41 has its row of big diamonds in slots 4 .. 9
};

class BonusLevel : public BonusTest, public ::testing::WithParamInterface<Eingang> {};

// The entrance's value is both score and destination: 410 adds 410 points and leads to level 41,
// the value divided by ten. The new level is in place when BonusNehmen returns, so items of the
// old one are already gone.
TEST_P(BonusLevel, EntranceScoresAndBuildsItsLevelAtOnce)
{
    w->i_Punkte = 1000;
    w->i_Level = 15;
    CBonus& eingang = Item(0, 49, 9, 11);
    eingang.i_Wert = GetParam().wert;
    Item(15, 34, 3, 3);  // an item of the old level, in a slot no bonus level uses
    // Puts the hero in a state that a level start must replace, so the check for TROMSEL_ERSCHEINT
    // cannot pass by chance.
    w->m_Tromsel.SetStatus(TROMSEL_JUBELT);
    w->BonusNehmen(0);
    EXPECT_EQ(w->i_Punkte, 1000 + GetParam().wert);
    EXPECT_EQ(w->i_Level, GetParam().level);
    EXPECT_FALSE(w->m_Bonus[15].b_Aktiv);
    EXPECT_EQ(w->m_Tromsel.i_Status, TROMSEL_ERSCHEINT);
    for (int slot = 4; slot <= 9; ++slot) {
        const CBonus& b = w->m_Bonus[slot];
        EXPECT_EQ(b.b_Aktiv, GetParam().diamanten) << slot;
        EXPECT_EQ(b.b_Aktiv && b.i_Typ == BONUS_GELD && b.i_Wert == 200, GetParam().diamanten) << slot;
    }
}

// Both items lie under the hero, and slot 0 is handled first. Its level change clears slot 1, so
// the loop must look at each slot as it is now: the score is 1350 and not 1450, and no sparkle
// appears.
TEST_F(BonusTest, AfterTheEntranceTheItemLoopGoesOnInTheNewLevel)
{
    w->i_Punkte = 1000;
    Item(0, 49, 5, 9).i_Wert = 350;
    Item(1, 34, 5, 9);  // touched in the same step, but gone with the old level
    w->m_Tromsel.SetPosition(200.0f, 363.0f);
    w->Update();
    EXPECT_EQ(w->i_Level, 35);
    EXPECT_EQ(w->i_Punkte, 1350);
    EXPECT_FALSE(w->m_Effekt[EFFEKT_STERN].b_Aktiv);
}

// 350 names no level: only the resets of a level start happen.
INSTANTIATE_TEST_SUITE_P(Werte, BonusLevel, ::testing::Values(Eingang{410, 41, true}, Eingang{350, 35, false}),
                         [](const auto& info) { return "Wert" + std::to_string(info.param.wert); });

}  // namespace
