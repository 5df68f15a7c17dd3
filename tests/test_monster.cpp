// The monster factory: every kind from its level code, with its picture, colour, states,
// start, speed, life time, flags and random draws; and a room with one of each kind at work,
// written out as a picture.
#include "scene/game_world.h"
#include "scene/monster_setup.h"
#include "test_figur_geraet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stands for a life that does not run out here: the 200 frames of the room test cover about 3333
// ms. In the table, bit 0x80 of verhalten is set in exactly those rows whose leben is something
// other than this value.
constexpr LONGLONG kLange = 10000000;

// A value of base + rand() mod n (n = 0: no draw).
struct Zufallswert {
    // The lowest value possible. With a draw the result runs from basis to basis + n - 1, so {50,
    // 250} gives 50 to 299, while {50} is exactly 50.
    int basis;
    int n = 0;
};

// One expected entry of a figure's m_Status: status is the index into that array, erstes and
// letztes are the first and last frame of the picture. Equal frames, as in {13, 5, 5, ...} of code
// 58, mean a state that is not animated.
struct Zustand {
    std::int16_t status;
    int erstes, letztes;
    Zufallswert intervall;
};

// One row of expectations for the factory. The order inside zustaende counts as well as the
// content: the intervals are drawn in that order, so swapping two states that both draw changes
// the values expected for a given seed.
struct Art {
    int code;
    std::string bild;
    UINT breite, hoehe;
    D3DCOLOR farbe;  // 0xFFFFFFFF also for kinds that keep the picture's colours
    // Whether the sprite must have its p_Kollision set; in the table only codes 51 and 52 do.
    bool kreise;
    std::vector<Zustand> zustaende;
    // Offset of the start from the position handed to the factory. The frog is 30 high and has dy
    // = 10, so one set up at y = 120 starts at 130.
    int dx, dy;
    Zufallswert speed;
    int nach;
    Zufallswert leben;
    int verhalten;
    int bildZufall = 0;  // the stalactite's frame shift k = rand() mod 3, drawn first
};

// The table is built once, at the first call, and handed out by reference. A new kind needs a row
// here, since the first test compares the number of rows with the range of codes.
const std::vector<Art>& Arten()
{
    // clang-format off
    static const std::vector<Art> arten = {
        {50, "bilder/Monster_Frosch_40x30.png", 40, 30, 0xFFFFFFFF, false,
         {{3, 14, 28, {50}}, {4, 0, 13, {50}}, {14, 0, 1, {300}}, {15, 32, 36, {30}}, {13, 30, 32, {50}}},
         0, 10, {100}, 3, {kLange}, 0x61},
        {51, "bilder/Monster_Fledermaus_40x40.png", 40, 40, 0xFFFFFFFF, true,
         {{3, 7, 14, {80}}, {4, 0, 7, {80}}, {14, 14, 20, {80}}, {15, 21, 28, {80}}},
         0, 0, {50, 50}, 3, {kLange}, 0x09},
        {52, "bilder/Monster_Mücke_40x35.png", 40, 35, 0xFFFFFFFF, true,
         {{3, 0, 6, {20}}, {4, 7, 12, {20}}, {14, 12, 18, {20}}, {15, 12, 18, {20}}},
         0, 0, {100, 50}, 3, {kLange}, 0x01},
        {53, "bilder/Monster_Spinne2_40x40.png", 40, 40, 0xFFFFFFFF, false,
         {{3, 0, 3, {100}}, {4, 12, 15, {100}}, {14, 15, 18, {300}}, {15, 15, 18, {100}}, {13, 0, 3, {100}}},
         0, 0, {100, 60}, 3, {kLange}, 0x41},
        {54, "bilder/Monster_Geist2_40x40.png", 40, 40, 0x90FFFFFF, false,
         {{7, 0, 3, {100}}, {9, 0, 3, {100}}, {8, 0, 3, {100}}, {10, 0, 3, {100}}, {14, 0, 3, {300}},
          {15, 0, 3, {100}}},
         0, 0, {80, 80}, 8, {kLange}, 0x04},
        {55, "bilder/Monster_Blase_40x40.png", 40, 40, 0x90FFFFFF, false,
         {{5, 0, 1, {50}}, {6, 0, 1, {50}}, {14, 0, 1, {50}}, {15, 0, 1, {50}}},
         0, 0, {50, 100}, 5, {kLange}, 0x02},
        {56, "bilder/Monster_Auge_19x19.png", 19, 19, 0xFFFFFFFF, false,
         {{4, 0, 8, {50}}, {3, 8, 16, {50}}, {5, 16, 24, {50}}, {6, 24, 32, {50}}, {14, 3, 4, {50}},
          {15, 3, 4, {50}}},
         0, 0, {50, 150}, 5, {kLange}, 0x03},
        {57, "bilder/Monster_Feuer_40x40.png", 40, 40, 0xFFFFFFFF, false,
         {{4, 0, 3, {50}}, {14, 0, 3, {50}}},
         0, 0, {0}, 4, {kLange}, 0x08},
        {58, "bilder/Monster_Tropfengrun_17x20.png", 17, 20, 0xA0FFFFFF, false,
         {{13, 5, 5, {50, 250}}, {14, 0, 5, {50, 250}}, {15, 5, 9, {50, 250}}},
         -5, 0, {100}, 13, {4000, 1000}, 0xE0},
        {59, "bilder/Monster_Spinne_40x40.png", 40, 40, 0xFFFFFFFF, false,
         {{5, 0, 4, {40}}, {6, 4, 8, {40}}, {14, 0, 4, {100}}, {15, 0, 4, {100}}},
         0, 0, {100}, 5, {kLange}, 0x02},
        {60, "bilder/Monster_dampf_40x40.png", 40, 40, 0xA0FFFFFF, false,
         {{4, 0, 9, {40, 100}}, {14, 0, 9, {100}}, {15, 0, 9, {100}}},
         0, 0, {0}, 4, {kLange}, 0x08},
        {61, "bilder/Monster_Geist_40x40.png", 40, 40, 0xA0FFFFFF, false,
         {{3, 0, 3, {50}}, {4, 3, 6, {50}}, {14, 6, 9, {300}}, {15, 6, 9, {100}}},
         0, 0, {100}, 3, {kLange}, 0x41},
        {62, "bilder/Monster_Tornardo.png", 40, 40, 0xFFFFFFFF, false,
         {{3, 4, 8, {100}}, {4, 4, 8, {100}}, {13, 4, 8, {100}}, {14, 0, 3, {200}}, {15, 0, 3, {200}}},
         0, 0, {200}, 3, {20000}, 0xC9},
        {63, "bilder/welt2/Monster_Säure_160x80.png", 160, 40, 0x80FFFFFF, false,
         {{4, 0, 5, {100}}, {14, 0, 5, {100}}, {15, 0, 5, {100}}},
         0, 0, {0}, 4, {kLange}, 0x00},
        {64, "bilder/welt2/Monster_Blitz_40x40.png", 40, 40, 0xCCFFFFFF, false,
         {{7, 0, 3, {50}}, {9, 3, 6, {50}}, {8, 3, 6, {100}}, {10, 0, 3, {100}}, {14, 6, 12, {200}},
          {15, 10, 11, {50}}},
         0, 0, {140, 80}, 8, {8000, 5000}, 0x8C},
        {65, "bilder/welt2/Monster_Blase_40x40.png", 40, 40, 0x90FFFFFF, false,
         {{5, 0, 3, {50}}, {6, 0, 3, {50}}, {14, 3, 6, {100}}, {15, 6, 9, {50}}},
         0, 10, {50, 100}, 6, {3000, 5000}, 0x92},
        {66, "bilder/Monster_dampfl_40x40.png", 40, 40, 0xA0FFFFFF, false,
         {{4, 0, 9, {100, 50}}, {14, 0, 9, {240}}, {15, 0, 9, {300}}},
         0, 0, {0}, 4, {kLange}, 0x01},
        {67, "bilder/Monster_dampfr_40x40.png", 40, 40, 0xA0FFFFFF, false,
         {{4, 0, 9, {100, 50}}, {14, 0, 9, {250}}, {15, 0, 9, {300}}},
         0, 0, {0}, 4, {kLange}, 0x01},
        {68, "bilder/welt2/Monster_Dampf_25x38.png", 25, 38, 0x40FFFFFF, false,
         {{4, 0, 5, {100, 50}}, {14, 0, 5, {250}}, {15, 0, 5, {300}}},
         0, -2, {0}, 4, {kLange}, 0x01},
        {69, "bilder/welt3/Monster_GeistTod_40x50.png", 40, 50, 0x90FFFFFF, false,
         {{7, 0, 6, {100}}, {9, 0, 6, {100}}, {8, 0, 6, {100}}, {10, 0, 6, {100}}, {14, 0, 6, {300}},
          {15, 0, 6, {100}}},
         0, 0, {40, 40}, 8, {kLange}, 0x04},
        {70, "bilder/welt3/Monster_Spiess_120x20.png", 120, 20, 0xFFFFFFFF, false,
         {{4, 0, 16, {150, 50}}, {14, 0, 16, {150, 50}}, {15, 0, 16, {150, 50}}},
         0, 20, {0}, 4, {kLange}, 0x00},
        {71, "bilder/welt3/Monster_Tropfstein_40x20.png", 40, 20, 0xFFFFFFFF, false,
         {{4, 0, 1, {150}}, {14, 0, 1, {300}}, {15, 0, 1, {300}}},
         0, 0, {0}, 4, {kLange}, 0x00, 3},
        {72, "bilder/welt3/Monster_Geist_61x50.png", 61, 50, 0x90FFFFFF, false,
         {{5, 0, 3, {50}}, {6, 7, 9, {190}}, {14, 0, 7, {500}}, {15, 10, 14, {50}}},
         0, 10, {50, 100}, 6, {8000, 5000}, 0x9A},
    };
    // clang-format on
    return arten;
}

// Draws as the factory must: the frame shift, each state's interval in order, the life time,
// then the speed.
int Ziehe(const Zufallswert& w) { return w.basis + (w.n > 0 ? std::rand() % w.n : 0); }

// Derives from the shared fixture without adding to it, so that these tests are listed under their
// own suite name.
class Monster : public FigurGeraet {};

// Works out the expected random values first, then seeds again with the same number and lets the
// factory draw. The same seed gives the same sequence, so a draw that is added, left out or moved
// in the factory shifts the ones after it and shows up as a wrong interval, life time or speed.
TEST_F(Monster, EveryKindIsSetUpFromItsCode)
{
    const std::vector<Art>& arten = Arten();
    ASSERT_EQ(arten.size(), std::size_t(MONSTER_LETZTER - MONSTER_ERSTER + 1));
    for (const Art& art : arten) {
        for (unsigned seed : {7u, 1234u, 99999u}) {
            SCOPED_TRACE("code " + std::to_string(art.code) + " seed " + std::to_string(seed));
            std::srand(seed);
            // Must come before the intervals. Kinds without a frame shift must not call rand()
            // here, or all later values would be one draw off.
            const int k = art.bildZufall > 0 ? std::rand() % art.bildZufall : 0;
            std::vector<LONGLONG> intervalle;
            for (const Zustand& z : art.zustaende) intervalle.push_back(Ziehe(z.intervall));
            // Life time before speed, as the factory draws them. For code 58 the sequence is three
            // intervals of 50 to 299, then a life time of 4000 to 4999; its speed of 100 takes no
            // draw.
            const LONGLONG leben = Ziehe(art.leben);
            const float speed = float(Ziehe(art.speed));

            // Back to the start of the sequence, so that the factory sees the numbers just used
            // above.
            std::srand(seed);
            CFigur f;
            // Switched off beforehand, so that finding it active proves the factory did it.
            f.b_Aktiv = false;
            // Read before the call, because t_Start is compared for equality further down; that
            // holds as long as the clock does not move while the figure is set up.
            const LONGLONG jetzt = Jetzt();
            MonsterAufstellen(f, 200.0f, 120.0f, art.code);

            EXPECT_TRUE(f.b_Aktiv);
            // An assertion that ends the test, since the following lines go through this pointer.
            ASSERT_NE(f.m_Sprite.p_Material, nullptr);
            EXPECT_EQ(f.m_Sprite.p_Material->c_Dateiname, art.bild);
            EXPECT_NE(f.m_Sprite.p_Material->p_Texture, nullptr) << "picture not loaded";
            EXPECT_EQ(f.i_Breite, int(art.breite));
            EXPECT_EQ(f.i_Hoehe, int(art.hoehe));
            EXPECT_EQ(f.m_Sprite.i_FrameWidth, art.breite);
            EXPECT_EQ(f.m_Sprite.i_FrameHeight, art.hoehe);
            EXPECT_EQ(f.m_Sprite.m_Objekt.points[0].color, art.farbe);
            EXPECT_EQ(f.m_Sprite.p_Kollision != nullptr, art.kreise);

            // Marks the states the row names; the loop after this one uses it to check the
            // remaining ones.
            bool belegt[FIGUR_STATUS_ANZAHL] = {};
            for (std::size_t i = 0; i < art.zustaende.size(); ++i) {
                const Zustand& z = art.zustaende[i];
                const StatusBereich& e = f.m_Status[z.status];
                belegt[z.status] = true;
                EXPECT_EQ(e.i_Status, z.status);
                EXPECT_EQ(e.i_Erstes, z.erstes + k) << "status " << z.status;
                EXPECT_EQ(e.i_Letztes, z.letztes + k) << "status " << z.status;
                // The shift k moves both ends alike, so the unshifted frames are enough to decide
                // this.
                EXPECT_EQ(e.b_Animiert, z.erstes != z.letztes);
                EXPECT_EQ(e.t_Intervall, intervalle[i]) << "status " << z.status;
                EXPECT_GE(e.t_Intervall, z.intervall.basis);
                // For a fixed value max(n, 1) leaves a range of one, basis up to but not including
                // basis + 1. This checks the range independently of the replayed draw.
                EXPECT_LT(e.t_Intervall, z.intervall.basis + std::max(z.intervall.n, 1));
                EXPECT_EQ(e.f_Rotation, 0.0f);
            }
            for (int s = 0; s < FIGUR_STATUS_ANZAHL; ++s) {
                if (!belegt[s]) {
                    EXPECT_FALSE(f.m_Status[s].b_Animiert) << "status " << s << " has no entry";
                }
            }

            EXPECT_EQ(f.f_StartX, 200.0f + float(art.dx));
            EXPECT_EQ(f.f_StartY, 120.0f + float(art.dy));
            EXPECT_EQ(f.GetX(), f.f_StartX);
            EXPECT_EQ(f.GetY(), f.f_StartY);
            EXPECT_EQ(f.f_Speed, speed);
            EXPECT_GE(f.f_Speed, float(art.speed.basis));
            EXPECT_LT(f.f_Speed, float(art.speed.basis + std::max(art.speed.n, 1)));
            EXPECT_EQ(f.i_NachStatus, art.nach);
            EXPECT_EQ(f.t_Lebensdauer, leben);
            EXPECT_EQ(f.i_Verhalten, art.verhalten);
            EXPECT_EQ(f.i_Status, FIGUR_ERSCHEINT);
            EXPECT_EQ(f.t_Start, jetzt);
            EXPECT_EQ(f.f_Fall, 0.0f);
        }
    }
}

TEST_F(Monster, CodesOutsideTheCatalogueLeaveTheFigureAlone)
{
    // 49 and 73 lie directly beside the valid range of 50 to 72, 0 and 100 well away from it.
    for (int code : {0, 49, 73, 100}) {
        CFigur f;
        f.b_Aktiv = false;
        MonsterAufstellen(f, 200.0f, 120.0f, code);
        EXPECT_FALSE(f.b_Aktiv) << code;
        EXPECT_EQ(f.p_Feld, nullptr) << code;
        EXPECT_EQ(f.m_Sprite.p_Material, nullptr) << code;
    }
}

TEST_F(Monster, ThePlayScreensFactoryFillsTheSlotItIsGiven)
{
    auto welt = std::make_unique<GameWorld>();
    // All slots start inactive, so whatever is active at the end was filled by the calls below.
    for (CFigur& m : welt->m_Monster) m.b_Aktiv = false;

    welt->SetMonster(3, 320, 400, 50);
    const CFigur& frosch = welt->m_Monster[3];
    EXPECT_TRUE(frosch.b_Aktiv);
    EXPECT_EQ(frosch.i_Verhalten, 0x61);
    EXPECT_EQ(frosch.GetX(), 320.0f);
    EXPECT_EQ(frosch.GetY(), 410.0f);  // the 30-pixel frog stands on its cell's floor

    // Other codes, and slots the world does not have, change nothing.
    welt->SetMonster(4, 320, 400, 49);
    welt->SetMonster(5, 320, 400, 73);
    welt->SetMonster(-1, 320, 400, 51);
    // The first index past the last slot, as -1 is the one before the first.
    welt->SetMonster(SLOT_ANZAHL, 320, 400, 51);
    for (int i = 0; i < SLOT_ANZAHL; ++i) {
        if (i != 3) {
            EXPECT_FALSE(welt->m_Monster[i].b_Aktiv) << "slot " << i;
        }
    }
}

// Thirty seeds are enough only if each of the three shifts turns up among them; the last line
// checks that, so a factory that stopped drawing would fail here.
TEST_F(Monster, AStalactiteShowsOneOfThreeTwoFramePictures)
{
    bool gesehen[3] = {};
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        CFigur f;
        MonsterAufstellen(f, 200.0f, 120.0f, 71);
        const int k = f.m_Status[4].i_Erstes;
        // These two must be assertions that stop the test: k is used as an index into gesehen
        // right after.
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 2);
        gesehen[k] = true;
        // One shift serves all three states, so they show the same two frames: k = 2 gives frames
        // 2 and 3 in each.
        for (int s : {4, 14, 15}) {
            EXPECT_EQ(f.m_Status[s].i_Erstes, k);
            EXPECT_EQ(f.m_Status[s].i_Letztes, k + 1);
        }
    }
    EXPECT_TRUE(gesehen[0] && gesehen[1] && gesehen[2]);
}

// ---- A room with one of each kind --------------------------------------------------------------

// Playfield rows 0 .. 13, columns 2 .. 17. '#' fixed stone, '=' plain stone, '.' empty; a letter
// is the monster of code 50 + (letter - 'a'), set up at its cell's corner.
constexpr const char* kRaum[] = {
    "................",  //
    ".i....b.........",  // drop under the ceiling, bat
    "...........c....",  // mosquito
    "...g............",  // eye
    "......f.........",  // bubble, over the gap
    ".a..d......l.m..",  // frog, second spider, ghost, tornado on the ledge
    "######..==####..",  //
    "..v........j....",  // stalactite under the ledge, spider under the plain stones
    "................",  //
    "....e......t....",  // second ghost, death ghost
    "........o.......",  // lightning
    "................",  //
    "...p.......w....",  // world-2 bubble, world-3 ghost
    "h.k.n....qrs.u..",  // fire, steam, acid, steam left and right, world-2 steam, spikes
};

// Builds the room from kRaum, runs it for 200 frames, then checks who has moved and saves the last
// frame as a picture.
TEST_F(Monster, ARoomWithOneOfEachKindAtWork)
{
    Sprite hintergrund, steine;
    ASSERT_TRUE(hintergrund.LoadSprite2DGrid(640, 560, "bilder/hintergrund_welt1.png", 0xFFFF00FF, 5));
    hintergrund.SetPosition(80, 0);
    ASSERT_TRUE(steine.LoadSprite2D(40, 40, "bilder/steine.png", 0xFFFF00FF));

    // Fixes the factory's draws, so that each run sets up the same monsters.
    std::srand(5);
    // One figure for each code; the index is the code minus MONSTER_ERSTER, which is also the
    // letter minus 'a'.
    CFigur figuren[MONSTER_LETZTER - MONSTER_ERSTER + 1];
    for (int y = 0; y <= FELD_ZEILE_LETZTE; ++y) {
        // Each row must be as wide as the playfield, 17 - 2 + 1 = 16 characters, or the letters
        // would land in the wrong columns.
        ASSERT_EQ(std::string(kRaum[y]).size(), std::size_t(FELD_SPALTE_LETZTE - FELD_SPALTE_ERSTE + 1)) << y;
        for (int i = 0; kRaum[y][i] != '\0'; ++i) {
            const char c = kRaum[y][i];
            // The text starts at the first playfield column, not at 0: the 'a' at index 1 of row 5
            // becomes column 3, code 50.
            const int x = FELD_SPALTE_ERSTE + i;
            if (c == '#') Setze(x, y, 1);
            if (c == '=') Setze(x, y, STEIN);
            if (c >= 'a' && c <= 'w') {
                CFigur& f = figuren[c - 'a'];
                MonsterAufstellen(f, float(x * FELD_ZELLE), float(y * FELD_ZELLE), MONSTER_ERSTER + (c - 'a'));
                // Each figure gets the playfield before its first step.
                f.SetFeldZeiger(&m_Feld);
            }
        }
    }
    for (const CFigur& f : figuren) ASSERT_TRUE(f.b_Aktiv);

    // 200 frames at 60 per second, the way the play screen makes them: the stones' and the
    // figures' steps, then background, stones and figures drawn.
    constexpr float kDt = 1.0f / 60.0f;
    for (int frame = 0; frame < 200; ++frame) {
        // Moves the clock by the same sixtieth of a second, in milliseconds, that kDt gives the
        // figures in seconds. The two must agree, or timed things such as frame intervals would
        // run at another pace than the movement.
        Warte(1000.0 / 60.0);
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        g_pd3dDevice->BeginScene();
        m_Feld.Weiter();
        for (CFigur& f : figuren) f.Schritt(kDt);
        // Background first and figures last: many kinds are drawn translucent, with alpha from
        // 0x40 to 0xCC, and need what lies behind them to be there already.
        hintergrund.DrawGrid();
        m_Feld.Zeichnen(steine);
        for (CFigur& f : figuren) f.Draw();
        g_pd3dDevice->EndScene();
    }

    // Every kind that moves and does not return has left its start; the standing ones stay.
    for (int i = 0; i < int(std::size(figuren)); ++i) {
        const CFigur& f = figuren[i];
        // Both are needed: the steam of code 66 has a flag set but speed 0, and so stays where it
        // is.
        const bool bewegt = f.f_Speed > 0.0f && f.i_Verhalten != 0;
        // The place of a returning kind after 200 frames says nothing certain about whether it
        // moved, so it is left out.
        if ((f.i_Verhalten & BEW_WIEDERKEHR) != 0) continue;
        EXPECT_TRUE(f.b_Aktiv) << "code " << MONSTER_ERSTER + i;
        const bool amStart = f.GetX() == f.f_StartX && f.GetY() == f.f_StartY;
        // One comparison for both cases: a moving kind must not be at its start, a standing one
        // must be there exactly, which works with floats because its coordinates stay untouched.
        EXPECT_EQ(amStart, !bewegt) << "code " << MONSTER_ERSTER + i;
    }

    // The back buffer, opaque, as a picture to look at.
    IDirect3DSurface9* flaeche = nullptr;
    // GetRenderTarget adds a reference to the surface, which the Release further down gives back.
    ASSERT_EQ(g_pd3dDevice->GetRenderTarget(0, &flaeche), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(flaeche->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    std::vector<std::uint32_t> pixel(800 * 600);
    for (int y = 0; y < 600; ++y) {
        // Pitch is the length of a row in bytes and may be more than 800 * 4, so the row is found
        // with a byte pointer before it is read as pixels.
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(locked.pBits) +
                                                                   y * locked.Pitch);
        // Alpha is forced to full, since the drawing may leave other values there and the PNG
        // would then be see-through in places.
        for (int x = 0; x < 800; ++x) pixel[y * 800 + x] = zeile[x] | 0xFF000000u;
    }
    flaeche->UnlockRect();
    flaeche->Release();
    // SDL uses the memory of pixel without copying it, so the vector has to outlive the surface;
    // SDL_FreeSurface leaves that memory alone. The format matches 32-bit values with alpha in the
    // top byte.
    SDL_Surface* bild = SDL_CreateRGBSurfaceWithFormatFrom(pixel.data(), 800, 600, 32, 800 * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(bild, nullptr);
    const fs::path datei = fs::temp_directory_path() / "tromsel_monster_raum.png";
    // Only an expectation, so that after a failed save the surface is still freed. The name is
    // fixed, so each run replaces the picture of the one before.
    EXPECT_EQ(IMG_SavePNG(bild, datei.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(bild);
    std::printf("monster room picture: %s\n", datei.string().c_str());
}

}  // namespace
