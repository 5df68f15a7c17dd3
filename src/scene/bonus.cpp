/*
 * Turns level codes into items and runs the slot that animates, draws and hit-tests each one.
 * FindeBonusArt finds the table row, SetArt settles its random choices, and Setze fills the slot
 * through SetBild and SetPosition. SetBild stores three frame numbers that divide the picture into
 * two parts; Anim starts either part from them, so it needs SetBild first. The items without a
 * level code call Setze directly. b_Aktiv gates animation, drawing and collision alike.
 */
#include "scene/bonus.h"

#include "scene/tromsel.h"

#include <cstdlib>

namespace {

constexpr int kKollisionRechteck = 6;

// One picture serves three wands: codes 41, 42 and 45 play frames 0 to 5, 5 to 9 and 10 to 14 of
// it.
constexpr const char* kZauberstab = "bilder/Bouns_Zauberstab_20x20.png";

// Every item a level code can make. Doors and save points have a second part; the rest loop.
// clang-format off
constexpr BonusArt kArten[] = {
    // code, picture, second picture, frame width, height,
    //   frames of the parts, frame pairs, interval, its spread, ping-pong, dx, dy, type, value, colour, glow
    {30, "bilder/Bouns_tur_42x40.png",        nullptr,                     42, 40,
     0,  0,  7,  0, 50,  0,   false, 0,  0,  BONUS_TUER,        -1,  0,          false},
    {31, "bilder/Bouns_Key_40x40.png",        nullptr,                     40, 40,
     0,  16, 16, 0, 100, 0,   true,  0,  0,  BONUS_SCHLUESSEL,  -1,  0,          false},
    {32, "bilder/Bouns_Diamant.png",          "bilder/Bouns_Diamant2.png", 16, 16,
     0,  3,  3,  0, 100, 0,   true,  12, 12, BONUS_GELD,        200, 0,          false},
    {33, "bilder/Bouns_Vase_40x40.png",       nullptr,                     40, 40,
     0,  1,  1,  3, 100, 0,   true,  0,  0,  BONUS_GELD,        400, 0,          false},
    {34, "bilder/Bouns_Münze_30x30.png",      nullptr,                     30, 30,
     0,  16, 16, 0, 40,  20,  true,  5,  5,  BONUS_GELD,        100, 0,          false},
    {35, "bilder/Bouns_Energie_32x32.png",    nullptr,                     32, 32,
     0,  4,  4,  0, 100, 0,   true,  4,  10, BONUS_ENERGIE,     200, 0,          false},
    {36, "bilder/Bouns_trans_32x32.png",      nullptr,                     32, 32,
     0,  4,  4,  0, 100, 0,   true,  4,  10, BONUS_TRANSPARENT, 50,  0,          false},
    {37, "bilder/Bouns_Save_40x40.png",       nullptr,                     40, 40,
     0,  4,  9,  0, 100, 0,   true,  0,  0,  BONUS_SAVE,        -1,  0,          false},
    {38, "bilder/Bouns_Gift_20x40.png",       nullptr,                     20, 40,
     0,  3,  3,  0, 500, 0,   false, 10, 0,  BONUS_GIFT,        -1,  0,          false},
    {39, "bilder/Bouns_Time_40x40.png",       nullptr,                     40, 40,
     0,  19, 19, 0, 50,  0,   true,  0,  0,  BONUS_ZEIT,        50,  0,          false},
    {40, "bilder/Bouns_Feuerball_25x35.png",  nullptr,                     25, 35,
     0,  14, 14, 0, 50,  0,   false, 2,  15, BONUS_FEUERBALL,   -1,  0,          false},
    {41, kZauberstab,                         nullptr,                     20, 20,
     0,  5,  5,  0, 50,  0,   false, 10, 20, BONUS_ZAUBERSTAB,  -1,  0,          false},
    {42, kZauberstab,                         nullptr,                     20, 20,
     5,  9,  9,  0, 50,  0,   false, 10, 20, BONUS_STAB_WEG,    -1,  0,          false},
    {43, "bilder/Bouns_Gift_20x40.png",       nullptr,                     20, 40,
     0,  3,  3,  0, 500, 0,   false, 10, 0,  BONUS_GIFT,        -1,  0,          false},
    {44, "bilder/Bouns_Sack_40x40.png",       nullptr,                     40, 40,
     0,  9,  9,  0, 400, 200, true,  0,  0,  BONUS_GELD,        300, 0,          false},
    {45, kZauberstab,                         nullptr,                     20, 20,
     10, 14, 14, 0, 50,  0,   false, 10, 20, BONUS_LICHTSTAB,   -1,  0,          false},
    {46, "bilder/Bouns_was_40x40.png",        nullptr,                     40, 40,
     0,  6,  6,  0, 100, 0,   true,  0,  0,  BONUS_WAS,         -1,  0,          false},
    {47, "bilder/Bouns_BigKey_40x40.png",     nullptr,                     40, 40,
     0,  16, 16, 0, 50,  0,   true,  0,  0,  BONUS_BIGKEY,      -1,  0xFFFFFFFF, true},
    {48, "bilder/Bouns_BigSchloss_40x40.png", nullptr,                     40, 40,
     0,  16, 16, 0, 50,  0,   true,  0,  0,  BONUS_BIGSCHLOSS,  -1,  0,          true},
    {49, "bilder/Bouns_BLevel_23x31.png",     nullptr,                     23, 31,
     0,  4,  4,  0, 100, 0,   false, 8,  5,  BONUS_BLEVEL,      0,   0xFFFFFFFF, false},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table, so it stays valid and nobody frees it. Callers must
// check for null, as GameWorld::SetBonus does.
const BonusArt* FindeBonusArt(int code)
{
    for (const BonusArt& art : kArten)
        if (art.code == code) return &art;
    return nullptr;
}

CBonus::CBonus() = default;

// The first part is erstes to mitte, the second mitte + 1 to letztes; mitte equal to letztes means
// there is no second part.
bool CBonus::SetBild(UINT width, UINT height, const char* file, D3DCOLOR colorKey, int erstes, int mitte, int letztes,
                     LONGLONG intervall, bool pingPong)
{
    i_Bild1 = erstes;
    i_Bild2 = mitte;
    i_Bild3 = letztes;
    t_Intervall = intervall;
    b_PingPong = pingPong;
    // On a failed load the new frame numbers are already stored, but Anim has not run and b_Anfang
    // keeps its old value.
    if (!LoadSprite2D(width, height, file, colorKey)) return false;
    return Anim(true);
}

bool CBonus::Anim(bool ersterTeil)
{
    // Set even when the part stands still: BonusNehmen reads it to save only on a save point's
    // first touch.
    b_Anfang = ersterTeil;
    // A part without frames of its own stands still on its end frame.
    const int still = ersterTeil ? i_Bild1 : i_Bild3;
    // The door has frames 0, 0, 7: its first part stands on frame 0, its second runs 1 to 7. With
    // 0, 16, 16 the second part would start at 17, past its end, so it stops on 16 instead.
    if (still == i_Bild2) {
        StopAnimation();
        return SetFrame(static_cast<UINT>(still));
    }
    const int von = ersterTeil ? i_Bild1 : i_Bild2 + 1;
    const int bis = ersterTeil ? i_Bild2 : i_Bild3;
    return SetAnimation(b_PingPong, BONUS_WIEDERHOLUNGEN, static_cast<UINT>(von), static_cast<UINT>(bis), t_Intervall);
}

// The home place is kept apart from the sprite's own: BonusNehmen sets the star by the home, the
// rising number by f_PosX and f_PosY.
bool CBonus::SetPosition(float x, float y)
{
    f_HeimX = x;
    f_HeimY = y;
    return Sprite::SetPosition(x, y);
}

void CBonus::Animieren()
{
    // Tests the whole frame range, not the current part: a closed door still gets here, though its
    // animation is stopped.
    if (b_Aktiv && i_Bild1 != i_Bild3) Animate();
}

bool CBonus::Draw()
{
    // An inactive slot counts as drawn, so a caller sees no error.
    if (!b_Aktiv) return true;
    return Sprite::Draw();
}

bool CBonus::TrifftHeld(const CTromsel& held) const
{
    if (!b_Aktiv) return false;
    // The cast makes the lookup of TestKollision start in Sprite, not in CTromsel.
    return static_cast<const Sprite&>(held).TestKollision(*this, kKollisionRechteck);
}

// Leaves i_Wert alone, so a reused slot keeps its last value unless the caller sets one
// afterwards.
void CBonus::Setze(const char* file, UINT width, UINT height, int erstes, int mitte, int letztes, LONGLONG intervall,
                   bool pingPong, float x, float y, int typ)
{
    b_Aktiv = true;
    SetBild(width, height, file, BONUS_FARBSCHLUESSEL, erstes, mitte, letztes, intervall, pingPong);
    // Must follow SetBild, because loading a picture puts the sprite at (0, 0).
    SetPosition(x, y);
    i_Typ = typ;
}

void CBonus::SetArt(const BonusArt& art, float x, float y)
{
    // Without a second picture rand() is not called, so such kinds use up no random number here.
    const char* datei = art.datei2 && std::rand() % 2 != 0 ? art.datei2 : art.datei;
    int bild1 = art.bild1, bild2 = art.bild2, bild3 = art.bild3;
    // The vase has 3 pairs: a draw of 1 gives frames 2 and 3. The last two numbers are equal, so
    // there is no second part.
    if (art.bildPaare > 0) {
        bild1 = 2 * (std::rand() % art.bildPaare);
        bild2 = bild3 = bild1 + 1;
    }
    // A coin gets 40 plus 0 to 19, so neighbouring coins drift out of step. The test also keeps
    // the modulo from dividing by zero.
    const LONGLONG intervall = art.intervall + (art.intervallStreuung > 0 ? std::rand() % art.intervallStreuung : 0);
    // The offset becomes part of the home position: a code 32 diamond in the cell at (80, 40) has
    // its home at (92, 52).
    Setze(datei, art.breite, art.hoehe, bild1, bild2, bild3, intervall, art.pingPong, x + static_cast<float>(art.dx),
          y + static_cast<float>(art.dy), art.typ);
    // Zero is a real value and is stored, as for code 49; only a negative one leaves the slot's
    // value.
    if (art.wert >= 0) i_Wert = art.wert;
    if (art.farbe != 0) SetColor(art.farbe);
}

// A full slot of its own with its own type, so touching it uses up the glow apart from the key or
// lock.
void CBonus::SetGlanz(float x, float y)
{
    Setze("bilder/Bouns_Energie_40x40.png", 40, 40, 0, 16, 16, 50, true, x, y, BONUS_GLANZ);
    // Alpha 0x40 is 64 of 255, about a quarter opaque, so the item below shows through.
    SetColor(0x40FFFFFF);
}

void CBonus::SetLichtschalter(float x, float y)
{
    // Frames 0 and 1 alternate until the touch; Anim(false) then leaves just frame 2.
    Setze("bilder/Effekt_Licht_40x40.png", 40, 40, 0, 1, 2, 100, true, x, y, BONUS_LICHTSCHALTER);
}

void CBonus::SetDiamant41(float x, float y)
{
    Setze("bilder/bouns/Bonus_Diamant_29x29.png", 29, 29, 0, 4, 4, 200, true, x, y, BONUS_GELD);
    // Set after Setze, which gives no value; at 200, BonusNehmen picks the second number picture.
    i_Wert = 200;
}
