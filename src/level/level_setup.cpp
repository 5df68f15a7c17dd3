// The level table: what every level's build sets up besides its layout.
#include "level/level_setup.h"

#include "level/layout.h"
#include "level/level_picture.h"
#include "level/spielfeld_slots.h"

namespace {

constexpr const char* kKabel = "bilder/welt2/Effekt_Kabel_80x80.png";
constexpr const char* kLampe = "bilder/welt2/Effekt_lampe_300x200.png";
constexpr const char* kDing = "bilder/welt2/EDing_120x160.png";
constexpr const char* kPlasma = "bilder/welt2/EPlamsa_80x80.png";
constexpr const char* kFackel = "bilder/welt3/Effekt_Fackel_28x32.png";
constexpr const char* kNebel = "bilder/welt3/Monster_Nebel_160x40.png";
constexpr const char* kBlitz = "bilder/welt2/Monster_blitz_210x135.png";
constexpr const char* kFeuerball = "bilder/Monster_Feuerball_35x35.png";

// 10,000,000 ms are about 2 hours 47 minutes.
constexpr LONGLONG kEwig = 10000000;  // ms: a figure that never dies of age
// D3DCOLOR holds alpha in its top byte: 0xCC is 204 of 255, so the white is about 80 % opaque.
constexpr D3DCOLOR kBlitzFarbe = 0xCCFFFFFF;

// A monster of a layout kind at a set place, speed and direction, at the cell corner (x, y) as a
// layout would place it; living for ever unless given a life (for a kind that comes back, also
// its wait before it does).
constexpr LevelFigur Monster(int slot, int art, float x, float y, float speed, int richtung, LONGLONG leben = kEwig)
{
    // Picture, size, colour and behaviour are not named and keep their defaults, and the state
    // list is empty: the kind in the last member identifies the figure. Feuerball and Blitz do the
    // reverse.
    return {slot,
            {.m_Zustaende = {}, .f_X = x, .f_Y = y, .f_Speed = speed, .i_NachStatus = richtung, .t_Lebensdauer = leben},
            0,
            art};
}

// Decorations, by the slot they dress. A lamp (slot 9) keeps its picture and holds frame 4,
// dark, until its switch is touched.
constexpr Dekoration Lampe(float x, float y) { return {EFFEKT_LICHT, nullptr, 0, 0, false, 10000000, 4, 4, 10, x, y}; }
// Shows the two frames from erstes on, so Kabel(10, 6, ...) uses 6 and 7. A piece is 80 pixels
// square, and the runs below join because their pieces lie 80 apart in x or in y.
constexpr Dekoration Kabel(int slot, UINT erstes, float x, float y)
{
    return {slot, kKabel, 80, 80, true, -1, erstes, erstes + 1, 1000, x, y};
}
constexpr Dekoration Fackel(int slot, float x, float y) { return {slot, kFackel, 28, 32, true, -1, 0, 3, 100, x, y}; }

// Lights. The level lights are bright discs with a linear fall-off.
constexpr LichtSetzen Hell(LichtWahl licht, float x, float y, float range, Schalter s)
{
    // Colour, place and range are given even when s is Aus: levels 15, 16 and 24 describe the
    // lamp's light in full, at the lamp's own place, but start it dark.
    return {licht, true, 450, 450, 450, 100, 100, 100, x, y, range, s};
}
constexpr LichtSetzen Gruen(float x, float y, float range)
{
    return {LichtWahl::Licht0, true, 0, 5, 0, 0, 100, 0, x, y, range, Schalter::An};
}
// Passes false where the lights above pass true, and zeros for colours, place and range: such an
// entry carries a switch state and nothing else, not a black light at (0, 0).
constexpr LichtSetzen Schalte(LichtWahl licht, Schalter s) { return {licht, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, s}; }
// Goes together with HeldBild::NachLicht: in kLevels the levels whose lights hold this entry are
// exactly those with that hero picture, 26 to 34 and 45. Change one and the other has to follow.
constexpr LichtSetzen kHeldWieLicht = Schalte(LichtWahl::Held, Schalter::WieHeldLicht);
constexpr LichtSetzen kHeldAus = Schalte(LichtWahl::Held, Schalter::Aus);
constexpr LichtSetzen kLevelAus = Schalte(LichtWahl::Level, Schalter::Aus);
constexpr LevelLichtSpiel Pendeln(float x, float y) { return {LichtSpiel::Lampe, 0, x, y}; }
constexpr LevelLichtSpiel Flamme(int streuung, float x, float y) { return {LichtSpiel::Flackern, streuung, x, y}; }

// Level 1: two bowls of fire light the crosses.
constexpr Dekoration kDeko1[] = {
    {10, "bilder/effekt_Schale_20x10.png", 20, 10, true, -1, 0, 2, 50, 170, 310},
    {11, "bilder/effekt_Schale_20x10.png", 20, 10, true, -1, 0, 2, 50, 610, 310},
};
constexpr LichtSetzen kLicht1[] = {
    {LichtWahl::Level, true, 45, 45, 45, 100, 100, 100, 170, 310, 250, Schalter::An},
    {LichtWahl::Held, true, 45, 45, 45, 100, 100, 100, 610, 310, 250, Schalter::An},
};

// Level 12: the great spider and its three fireballs, which fly off, burst on the walls
// through any stone and come back.
constexpr FigurZustand kSpinne12[] = {{3, 0, 4, 300}, {14, 0, 4, 300}, {15, 0, 4, 100}};
// The first number of an entry is its state. The lists reach the figures as spans, which own
// nothing, so the arrays have to stay at namespace scope.
constexpr FigurZustand kFeuerball12a[] = {{7, 0, 15, 100}, {14, 0, 1, 10}, {15, 0, 1, 1}};
constexpr FigurZustand kFeuerball12b[] = {{7, 0, 15, 120}, {14, 0, 1, 100}, {15, 0, 1, 1}};
constexpr FigurZustand kFeuerball12c[] = {{3, 0, 15, 80}, {14, 0, 1, 20}, {15, 0, 1, 1}};
// What the three balls have in common. Feuerball adds the flight axis with |, so these are bits,
// and each ball brings one of BEW_SCHRAEG, BEW_SENKRECHT and BEW_WAAGRECHT.
constexpr int kFeuerballFlug = BEW_WIEDERKEHR | BEW_WANDTOD | BEW_BRECHER;
// richtung is a BEW_ bit here and goes into i_Verhalten; in Monster the parameter of the same name
// is a FIGUR_ value and goes into i_NachStatus. Mixing them up would still compile, since both are
// int.
constexpr LevelFigur Feuerball(int slot, std::span<const FigurZustand> zustaende, float x, float y, float speed,
                               int nachStatus, LONGLONG leben, int richtung)
{
    return {slot,
            {.c_Bild = kFeuerball,
             .i_Breite = 35,
             .i_Hoehe = 35,
             .i_Farbe = std::nullopt,
             .m_Zustaende = zustaende,
             .f_X = x,
             .f_Y = y,
             .f_Speed = speed,
             .i_NachStatus = nachStatus,
             .t_Lebensdauer = leben,
             .i_Verhalten = kFeuerballFlug | richtung}};
}
// The balls start at the spider's place plus (30, 50), (35, 50) and (35, 70), well within its size
// of 130, so they seem to come out of it. Move the spider and their places have to move along.
constexpr LevelFigur kFiguren12[] = {
    {9,
     {.c_Bild = "bilder/Monster_Spinne_130x130.png",
      .i_Breite = 130,
      .i_Hoehe = 130,
      .i_Farbe = std::nullopt,
      .m_Zustaende = kSpinne12,
      .f_X = 300,
      .f_Y = 450,
      .f_Speed = 160,
      .i_NachStatus = 3,
      .t_Lebensdauer = kEwig,
      .i_Verhalten = 0}},
    Feuerball(8, kFeuerball12a, 330, 500, 100, 7, 8000, BEW_SCHRAEG),
    Feuerball(6, kFeuerball12b, 335, 500, 120, 6, 12000, BEW_SENKRECHT),
    Feuerball(7, kFeuerball12c, 335, 520, 150, 3, 7000, BEW_WAAGRECHT),
};

constexpr Dekoration kDeko13[] = {{7, "bilder/welt2/Effekt_Anzeige_32x40.png", 32, 40, true, -1, 0, 3, 100, 380, 320}};

constexpr Dekoration kDeko14[] = {{7, kLampe, 300, 150, true, -1, 2, 10, 100, 220, 120}};
constexpr LichtSetzen kLicht14[] = {Hell(LichtWahl::Level, 350, 120, 400, Schalter::An), kHeldAus};

// The switch and the lamp both have slot 9 in this level: bonuses and decorations are numbered
// apart. Level 41 likewise uses 6 and 7 in both tables.
constexpr DirektBonus kBoni15[] = {{9, DirektArt::Lichtschalter, 215, 340}};
// The cable leads from the lamp to the switch: down X 330 through Y 160, 240 and 320, then left to
// (250, 320), next to the switch at (215, 340). Moving either end means laying the pieces anew.
constexpr Dekoration kDeko15[] = {
    Lampe(350, 120), Kabel(10, 6, 330, 160), Kabel(11, 6, 330, 240), Kabel(12, 10, 330, 320), Kabel(13, 4, 250, 320),
};
constexpr LichtSetzen kLicht15[] = {Hell(LichtWahl::Level, 350, 120, 400, Schalter::Aus), kHeldAus};

constexpr DirektBonus kBoni16[] = {{9, DirektArt::Lichtschalter, 85, 160}};
constexpr Dekoration kDeko16[] = {
    Lampe(350, 160),
    Kabel(10, 4, 120, 140),
    Kabel(11, 4, 200, 140),
    Kabel(12, 4, 280, 140),
};
constexpr LichtSetzen kLicht16[] = {Hell(LichtWahl::Level, 350, 160, 400, Schalter::Aus), kHeldAus};

// Lightning over the machines of world 2.
constexpr FigurZustand kBlitzLangsam[] = {{3, 0, 3, 120}, {14, 0, 3, 100}, {15, 0, 3, 1}};
constexpr FigurZustand kBlitzSchnell[] = {{3, 0, 3, 100}, {14, 0, 3, 10}, {15, 0, 3, 1}};
constexpr LevelFigur Blitz(int slot, std::span<const FigurZustand> zustaende, float x, float y, float speed,
                           LONGLONG leben)
{
    return {slot,
            {.c_Bild = kBlitz,
             .i_Breite = 210,
             .i_Hoehe = 135,
             .i_Farbe = kBlitzFarbe,
             .m_Zustaende = zustaende,
             .f_X = x,
             .f_Y = y,
             .f_Speed = speed,
             .i_NachStatus = 3,
             .t_Lebensdauer = leben,
             .i_Verhalten = 0}};
}
// Hangs over the machine of kDeko17. With x and y as the upper left corner, its middle is 510 +
// 105 = 615 against the machine's 550 + 60 = 610, and its foot, 280 + 135 = 415, overlaps the
// machine's top at 400.
constexpr LevelFigur kBlitz17 = Blitz(9, kBlitzLangsam, 510, 280, 120, 12000);

constexpr Dekoration kDeko17[] = {{11, kDing, 120, 160, true, -1, 0, 1, 200, 550, 400}};
constexpr LevelFigur kFiguren17[] = {kBlitz17};

// The left machine's end frame 0 makes it count on past its frames: it shows twice, then
// stands dark.
constexpr Dekoration kDeko18[] = {
    {10, kDing, 120, 160, true, -1, 0, 0, 200, 120, 400},
    {11, kDing, 120, 160, true, -1, 0, 1, 200, 560, 400},
    {12, "bilder/welt2/Effekt_Besen_80x80.png", 80, 160, true, -1, 0, 3, 200, 480, 400},
    {13, kPlasma, 80, 40, true, -1, 0, 1, 200, 455, 480, 0x60FFFFFF},
};
// The quick bolt belongs to the left machine at X 120, the slow one to the right machine at X 560;
// speed and life differ too.
constexpr LevelFigur kFiguren18[] = {
    Blitz(8, kBlitzSchnell, 80, 280, 100, 8000),
    Blitz(9, kBlitzLangsam, 520, 280, 120, 12000),
};

constexpr DirektBonus kBoni20[] = {{9, DirektArt::Lichtschalter, 380, 410}};
constexpr Dekoration kDeko20[] = {{7, kLampe, 300, 150, true, -1, 2, 10, 100, 220, 0}};
constexpr LichtSetzen kLicht20[] = {kHeldAus, Schalte(LichtWahl::Licht0, Schalter::Aus)};

// Level 25: each gallery's mosquito flies at a set speed from a set place, so its rhythm can be
// learnt.
constexpr LevelFigur kFiguren25[] = {
    Monster(2, MONSTER_MUECKE, 232, 80, 143, FIGUR_LINKS),
    Monster(3, MONSTER_MUECKE, 198, 240, 149, FIGUR_LINKS),
    Monster(4, MONSTER_MUECKE, 320, 400, 140, FIGUR_RECHTS),
};

// Level 24 leaves the floor open under its machine: the pocket is closed off above.
constexpr Bodenluecke kTasche24 = {3, 8};
constexpr DirektBonus kBoni24[] = {{9, DirektArt::Lichtschalter, 660, 500}};
// From the switch at (660, 500) the cable climbs X 640, turns left at Y 340 and ends at (480,
// 340), by the lamp.
constexpr Dekoration kDeko24[] = {
    {7, "bilder/welt2/Monster_Maschine_280x280.png", 280, 280, false, -1, 0, 2, 100, 80, 280},
    {10, kPlasma, 80, 40, true, -1, 0, 1, 200, 240, 280, 0x60FFFFFF},
    Kabel(11, 2, 640, 420),
    Kabel(12, 14, 640, 340),
    Kabel(13, 4, 560, 340),
    Kabel(14, 4, 480, 340),
    Lampe(460, 360),
};
constexpr LevelFigur kFiguren24[] = {Blitz(8, kBlitzSchnell, 60, 170, 100, 8000)};
constexpr LichtSetzen kLicht24[] = {Hell(LichtWahl::Level, 460, 360, 350, Schalter::Aus), kHeldAus,
                                    Gruen(550, 560, 100)};

// World 3: caves lit by torches, and by the hero's own light when he carries the glowing wand.
constexpr LichtSetzen Fackellicht(float x, float y)
{
    // Orange where Hell is white: much red, some green and no blue. The range is fixed at 300 and
    // the light starts on.
    return {LichtWahl::Level, true, 450, 100, 0, 100, 30, 0, x, y, 300, Schalter::An};
}
// The torch, its light in kLicht31 and the Flamme in the table repeat the same place, (400, 300).
// Level 27 does this with (300, 200), so moving a torch takes three changes.
constexpr Dekoration kDeko31[] = {Fackel(11, 400, 300)};
constexpr LichtSetzen kLicht31[] = {Fackellicht(400, 300), kHeldWieLicht};
constexpr Dekoration kDeko27[] = {Fackel(11, 300, 200)};
constexpr LichtSetzen kLicht27[] = {Fackellicht(300, 200), kHeldWieLicht};

// Shared by levels 28, 32, 33 and 34: the level's own light is off, so the cave depends on the
// light the hero brings.
constexpr LichtSetzen kLichtDunkel[] = {kLevelAus, kHeldWieLicht};

constexpr Dekoration kDeko29[] = {Fackel(11, 400, 400)};
// This torch has the white light of Hell, and the level has no Flamme in the table, so nothing
// here makes it flicker. Level 26 is built the same way, with a range of 200.
constexpr LichtSetzen kLicht29[] = {Hell(LichtWahl::Level, 400, 400, 300, Schalter::An), kHeldWieLicht};

// The escaped a-umlaut keeps the source plain ASCII, but the picture's file name has to contain
// that letter. Alpha 0x80 makes the strip about half transparent.
constexpr Dekoration kDeko30[] = {
    {11, "bilder/welt3/Effekt_S\u00e4ure_20x160.png", 20, 160, false, -1, 0, 3, 100, 228, 370, 0x80FFFFFF},
    {12, "bilder/welt3/Effekt_leuchter_50x65.png", 50, 65, true, -1, 0, 2, 100, 380, 120},
};
constexpr LichtSetzen kLicht30[] = {Hell(LichtWahl::Level, 380, 150, 300, Schalter::An), Gruen(380, 540, 100),
                                    kHeldWieLicht};

constexpr Dekoration kDeko26[] = {
    {11, kNebel, 160, 40, true, -1, 0, 3, 100, 80, 520, 0xA0FFFFFF},
    Fackel(12, 200, 200),
};
constexpr LichtSetzen kLicht26[] = {Hell(LichtWahl::Level, 200, 200, 200, Schalter::An), kHeldWieLicht};

// Three banks of fog, 160 pixels wide, at X 160, 320 and 480 join without a gap up to X 640. Alpha
// 0x50, 80 of 255, is half the 0xA0 of level 26.
constexpr Dekoration kDeko32[] = {
    {7, kNebel, 160, 40, true, -1, 0, 3, 500, 160, 520, 0x50FFFFFF},
    {6, kNebel, 160, 40, true, -1, 0, 3, 500, 320, 520, 0x50FFFFFF},
    {13, kNebel, 160, 40, true, -1, 0, 3, 500, 480, 520, 0x50FFFFFF},
};

// Level 32: each shaft's ghost rises at a set speed and comes back after a set time, so the
// shafts keep their rhythm from one game to the next and the way through them can be learnt.
constexpr LevelFigur kFiguren32[] = {
    Monster(3, MONSTER_HOEHLENGEIST, 80, 480, 99, FIGUR_HOCH, 8492),
    Monster(4, MONSTER_HOEHLENGEIST, 240, 480, 112, FIGUR_HOCH, 9421),
    Monster(5, MONSTER_HOEHLENGEIST, 360, 480, 140, FIGUR_HOCH, 8027),
    Monster(6, MONSTER_HOEHLENGEIST, 480, 480, 113, FIGUR_HOCH, 8059),
    Monster(7, MONSTER_HOEHLENGEIST, 600, 480, 90, FIGUR_HOCH, 11926),
};

// Level 40: the meadow, a leaf in the wind and two camp fires.
constexpr Dekoration kDeko40[] = {
    {10, "bilder/effekt_Blatt_25x25.png", 25, 25, true, -1, 0, 3, 200, 160, 270},
    {11, "bilder/Monster_Feuer_20x30.png", 20, 30, true, -1, 0, 5, 100, 455, 245},
    {12, "bilder/Monster_Feuer_20x30.png", 20, 30, true, -1, 0, 5, 100, 560, 245},
};

// Level 41: the soda factory, six big sugar diamonds on the belt and a bouncing ball.
constexpr DirektBonus kBoni41[] = {
    {4, DirektArt::Diamant41, 360, 312}, {5, DirektArt::Diamant41, 420, 312}, {6, DirektArt::Diamant41, 480, 312},
    {7, DirektArt::Diamant41, 540, 312}, {8, DirektArt::Diamant41, 600, 312}, {9, DirektArt::Diamant41, 660, 312},
};
// Four entries come before 14 and 15, where the other figures' lists have one; the ball starts in
// state 8, the third of them.
constexpr FigurZustand kKugel41[] = {{7, 0, 20, 100},  {9, 0, 20, 100},  {8, 0, 20, 100},
                                     {10, 0, 20, 100}, {14, 0, 20, 300}, {15, 0, 20, 100}};
constexpr LevelFigur kFiguren41[] = {
    {0,
     {.c_Bild = "bilder/bouns/Monster_Kugel_40x40.png",
      .i_Breite = 40,
      .i_Hoehe = 40,
      .i_Farbe = 0xFFFFFFFF,
      .m_Zustaende = kKugel41,
      .f_X = 600,
      .f_Y = 400,
      .f_Speed = 40,
      .i_NachStatus = 8,
      .t_Lebensdauer = kEwig,
      .i_Verhalten = BEW_SCHRAEG},
     20},
};
// The two belt pieces are 120 wide and join at X 360: slot 6 is the left one, from 240, and slot 7
// the right one, up to 480.
constexpr Dekoration kDeko41[] = {
    {7, "bilder/bouns/effekt_band_120x60.png", 120, 60, false, -1, 0, 7, 10, 360, 200},
    {6, "bilder/bouns/effekt_band_120x60.png", 120, 60, false, -1, 0, 7, 10, 240, 200},
    {12, "bilder/bouns/effekt_brausix_70x80.png", 70, 80, false, -1, 0, 19, 20, 300, 120},
};

// Level 45: the treasure chest in the red light; the prize banner waits for the treasure.
constexpr FigurZustand kTruhe45[] = {{4, 0, 7, 50}, {14, 0, 7, 50}, {15, 0, 7, 50}};
// With a speed of 0 the chest stays at its place, though it is a figure with states.
constexpr LevelFigur kFiguren45[] = {
    {0,
     {.c_Bild = "bilder/welt3/truhe_200x150.png",
      .i_Breite = 200,
      .i_Hoehe = 150,
      .i_Farbe = 0xFFFFFFFF,
      .m_Zustaende = kTruhe45,
      .f_X = 290,
      .f_Y = 408,
      .f_Speed = 0,
      .i_NachStatus = 4,
      .t_Lebensdauer = kEwig,
      .i_Verhalten = BEW_BRECHER}},
};
// The final false belongs to the waiting banner; the other decorations leave that member at its
// default. The members are given by position, so the colour before it has to be written out, as
// opaque white.
constexpr Dekoration kDeko45[] = {
    {EFFEKT_TRUHE, "bilder/welt3/truhe_200x150_2.png", 200, 150, true, -1, 0, 1, 100, 290, 410},
    {EFFEKT_PREIS, "bilder/welt3/Gewinn_400x200.png", 400, 200, true, -1, 0, 1, 100, 200, 100, 0xFFFFFFFF, false},
};
// The Level light is pure red; Licht0 adds a far weaker glow, 100 pixels lower and with the wider
// range, 300 against 200.
constexpr LichtSetzen kLicht45[] = {
    {LichtWahl::Level, true, 450, 0, 0, 100, 0, 0, 400, 400, 200, Schalter::An},
    {LichtWahl::Licht0, true, 5, 1, 1, 5, 1, 1, 400, 500, 300, Schalter::An},
    kHeldWieLicht,
};

// clang-format off
const LevelBeschreibung kLevels[] = {
    {.level = 1, .eingang = {520, 360, 420}, .deko = kDeko1, .lichter = kLicht1},
    {.level = 2},
    {.level = 3},
    {.level = 4},
    {.level = 5},
    {.level = 6},
    {.level = 7, .letzteSpalte = 21},
    {.level = 8},
    {.level = 9},
    {.level = 10},
    {.level = 11},
    {.level = 12, .figuren = kFiguren12},
    {.level = 13, .deko = kDeko13},
    {.level = 14, .auchVorschau = true, .deko = kDeko14, .lichter = kLicht14, .lichtSpiel = Pendeln(500, 300)},
    {.level = 15, .eingang = {360, 440, 410}, .boni = kBoni15, .deko = kDeko15, .lichter = kLicht15},
    {.level = 16, .boni = kBoni16, .deko = kDeko16, .lichter = kLicht16},
    {.level = 17, .deko = kDeko17, .figuren = kFiguren17},
    {.level = 18, .deko = kDeko18, .figuren = kFiguren18},
    {.level = 19},
    {.level = 20, .boni = kBoni20, .deko = kDeko20, .lichter = kLicht20, .lichtSpiel = Pendeln(500, 200)},
    {.level = 21, .lichtSpiel = Flamme(5, 380, 400)},
    {.level = 22, .lichtSpiel = Flamme(5, 380, 400)},
    {.level = 23},
    {.level = 24, .boden = kTasche24, .boni = kBoni24, .deko = kDeko24, .figuren = kFiguren24, .lichter = kLicht24},
    {.level = 25, .figuren = kFiguren25},
    {.level = 26, .held = HeldBild::NachLicht, .deko = kDeko26, .lichter = kLicht26},
    {.level = 27, .held = HeldBild::NachLicht, .deko = kDeko27, .lichter = kLicht27,
     .lichtSpiel = Flamme(15, 300, 200)},
    {.level = 28, .held = HeldBild::NachLicht, .eingang = {600, 40, 440}, .lichter = kLichtDunkel},
    {.level = 29, .held = HeldBild::NachLicht, .deko = kDeko29, .lichter = kLicht29},
    {.level = 30, .held = HeldBild::NachLicht, .deko = kDeko30, .lichter = kLicht30,
     .lichtSpiel = Flamme(10, 380, 120)},
    {.level = 31, .held = HeldBild::NachLicht, .deko = kDeko31, .lichter = kLicht31,
     .lichtSpiel = Flamme(15, 400, 300)},
    {.level = 32, .held = HeldBild::NachLicht, .deko = kDeko32, .figuren = kFiguren32, .lichter = kLichtDunkel},
    {.level = 33, .held = HeldBild::NachLicht, .eingang = {240, 520, 430}, .lichter = kLichtDunkel},
    {.level = 34, .held = HeldBild::NachLicht, .lichter = kLichtDunkel},
    {.level = 40, .held = HeldBild::OhneStab, .deko = kDeko40, .eigenerSchritt = Level40Musik},
    {.level = 41, .auchVorschau = true, .boni = kBoni41, .deko = kDeko41, .figuren = kFiguren41},
    {.level = 42, .auchVorschau = true},
    {.level = 43},
    {.level = 44, .auchVorschau = true},
    {.level = 45, .held = HeldBild::NachLicht, .deko = kDeko45, .figuren = kFiguren45, .lichter = kLicht45,
     .eigenerSchritt = Level45Schatz},
};
// clang-format on

}  // namespace

// Overwrites all of zellen, so the caller need not clear it. The fill comes first and the floor
// gap last, since the fill puts stone where the gap is to be.
void LevelZellen(const LevelFile& datei, const LevelBeschreibung& level, LevelCells& zellen)
{
    // The picture alone is the file's: a level made in memory may leave its frame unset.
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) {
            // The same shift as in MakeLevel: the picture's first cell is [2][3] and its last
            // [15][18], so datei.cells is indexed like the layout, without subtracting the frame.
            const bool bild = r >= 2 && r < 2 + kPictureRows && c >= 3 && c < 3 + kPictureColumns;
            zellen[r][c] = bild ? datei.cells[r][c] : STEIN_FEST;
        }
    // Opens the frame's row 16, right below the picture. For level 24 that clears columns 3 to 8,
    // under the picture's first six columns, while row 17 stays stone. Both ends are included, and
    // a range whose letzte is below erste opens nothing.
    for (int c = level.boden.erste; c <= level.boden.letzte; ++c) zellen[kLevelRows - 2][c] = FELD_LEER;
}

// Looks the number up in kLevels, whose entries last as long as the program, so the pointer stays
// valid and is not to be freed.
const LevelBeschreibung* FindeLevelBeschreibung(int level)
{
    for (const LevelBeschreibung& l : kLevels)
        if (l.level == level) return &l;
    // Reached for numbers without an entry, such as 0 or 35 to 39, so a caller has to test for
    // null before passing the entry on to LevelZellen.
    return nullptr;
}
