// The screens' keys without a mouse: the menu cursor walking the bands, a key click in the
// pictures, the intro and the ending.
#include "screens/extro.h"
#include "screens/intro.h"
#include "screens/title_menu.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenKeys, MenuCursorWalksFromBandCentreToBandCentre)
{
    struct Case {
        int from, richtung, to;
    };
    const Case cases[] = {
        {0, +1, 195},   {195, +1, 390}, {390, +1, 530}, {530, +1, 615}, {615, +1, 615},  // the last stays
        {799, -1, 615}, {615, -1, 530}, {530, -1, 390}, {390, -1, 195}, {195, -1, 195},  // the first stays
        {300, +1, 390}, {300, -1, 195}, {0, -1, 0},                                      // between and before
    };
    TitleMenu menu;
    for (const Case& c : cases) {
        SetCursorPos(c.from, 450);
        menu.NaechsterBereich(c.richtung);
        POINT p{};
        GetCursorPos(&p);
        EXPECT_EQ(p.x, c.to) << c.from << " " << c.richtung;
        EXPECT_EQ(p.y, 450) << "the height stays";
        EXPECT_EQ(menu.m_Cursor[0], static_cast<float>(c.to)) << "the spotlight follows";
    }
    // Every centre lies inside its band, so that a key click there chooses it.
    for (const KlickBereich& b : {kNeuesSpiel, kWeiterspielen, kInfo, kBeenden}) {
        SetCursorPos(b.links, 0);
        menu.NaechsterBereich(+1);
        POINT p{};
        GetCursorPos(&p);
        EXPECT_GT(p.x, b.links);
        EXPECT_LT(p.x, b.rechts);
    }
}

TEST(ScreenKeys, AKeyClickOnAPictureFadesItOutToTheMenuOnce)
{
    TitleMenu menu;
    menu.TastenKlick();
    EXPECT_EQ(menu.UpdateGameOver(), StateGameOver);
    EXPECT_FALSE(menu.b_Einblenden) << "the click starts the fade-out";
    EXPECT_EQ(menu.i_NextState, StateMenu);
    int updates = 1;
    while (menu.UpdateGameOver() == StateGameOver && updates < 1000) ++updates;
    EXPECT_EQ(updates, 1) << "faded in by one step, out again by one";
    EXPECT_TRUE(menu.b_Einblenden);
    // The click was taken: the next arrival waits again.
    for (int i = 0; i < 300; ++i) EXPECT_EQ(menu.UpdateInfo(), StateInfo);
    EXPECT_EQ(menu.i_Alpha, 254u);
}

TEST(ScreenKeys, IntroAndEndingTakeAKeyClickOnlyWhileShown)
{
    Intro intro;
    intro.TastenKlick();
    EXPECT_TRUE(intro.b_Laeuft) << "not loaded: nothing to leave";
    intro.b_Geladen = true;
    intro.TastenKlick();
    EXPECT_FALSE(intro.b_Laeuft);
    Extro extro;
    extro.TastenKlick();
    EXPECT_TRUE(extro.b_Laeuft);
    extro.b_Geladen = true;
    extro.TastenKlick();
    EXPECT_FALSE(extro.b_Laeuft);
    intro.b_Geladen = extro.b_Geladen = false;  // nothing was loaded to free
}

}  // namespace
