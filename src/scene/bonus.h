// CBonus: one item slot. A sprite with two animation parts (a door closed, then open), a home
// position, a value and the type code that decides what touching it does.
#pragma once

#include "sprite/sprite.h"

class CTromsel;

// Item type codes: what touching the item does.
constexpr int BONUS_GELD = 0;
constexpr int BONUS_TUER = 1;
constexpr int BONUS_SCHLUESSEL = 2;
constexpr int BONUS_FEUERBALL = 16;
constexpr int BONUS_ENERGIE = 32;
constexpr int BONUS_TRANSPARENT = 64;
constexpr int BONUS_LICHTSCHALTER = 128;
constexpr int BONUS_BIGKEY = 129;
constexpr int BONUS_BIGSCHLOSS = 130;
constexpr int BONUS_GLANZ = 131;  // the halo over the big key or lock
constexpr int BONUS_ZEIT = 132;
constexpr int BONUS_ZAUBERSTAB = 133;
constexpr int BONUS_STAB_WEG = 134;
constexpr int BONUS_GIFT = 135;
constexpr int BONUS_SAVE = 136;
constexpr int BONUS_WAS = 137;  // the surprise
constexpr int BONUS_LICHTSTAB = 138;
constexpr int BONUS_BLEVEL = 139;  // entrance to a bonus level

// Level codes of items: 35 .. 39 (small energy .. time) are what a surprise turns into.
constexpr int CODE_ENERGIE = 35;

constexpr D3DCOLOR BONUS_FARBSCHLUESSEL = 0xFFFF00FF;
constexpr int BONUS_WIEDERHOLUNGEN = 100000;  // an item's animation runs as good as for ever

// One item kind of the level codes: its picture and how it is placed, typed and valued.
struct BonusArt {
    int code;
    const char* datei;
    const char* datei2;  // picked instead of datei on an odd rand(), or null
    UINT breite, hoehe;
    int bild1, bild2, bild3;  // part 1: bild1 .. bild2, part 2: bild2 + 1 .. bild3
    int bildPaare;            // > 0: part 1 is one frame pair 2k, 2k + 1, k = rand() mod bildPaare
    LONGLONG intervall;
    int intervallStreuung;  // > 0: rand() mod this is added to the interval
    bool pingPong;
    int dx, dy;  // placement in the cell
    int typ;
    int wert;        // < 0: the slot keeps its value
    D3DCOLOR farbe;  // 0: the picture's own colours
    bool glanz;      // the next slot gets the glow (big key, big lock)
};

// The kind of a level code, or null outside the items' codes.
const BonusArt* FindeBonusArt(int code);

class CBonus : public Sprite {
public:
    CBonus();

    bool SetBild(UINT width, UINT height, const char* file, D3DCOLOR colorKey, int erstes, int mitte, int letztes,
                 LONGLONG intervall, bool pingPong);
    // true: the first part (a door closed); false: the second (the door open).
    bool Anim(bool ersterTeil);
    bool SetPosition(float x, float y);
    // An active item's frames turn once a frame; Draw shows an active one.
    void Animieren();
    bool Draw();
    bool TrifftHeld(const CTromsel& held) const;

    // Makes the slot the kind at pixel (x, y) of its cell, active.
    void SetArt(const BonusArt& art, float x, float y);
    // The glow drawn over a big key or lock, in the slot after it.
    void SetGlanz(float x, float y);
    // Items some levels place themselves: the light switch, the big diamonds of level 41.
    void SetLichtschalter(float x, float y);
    void SetDiamant41(float x, float y);

    float f_HeimX = 0.0f;
    float f_HeimY = 0.0f;
    int i_Wert = 100;
    bool b_Aktiv = false;
    bool b_Anfang = false;
    int i_Bild1 = 0;
    int i_Bild2 = 0;
    int i_Bild3 = 0;
    LONGLONG t_Intervall = 100;
    bool b_PingPong = false;
    int i_Typ = 0;

private:
    // Active first, then picture, place and type: a failed picture still leaves a live slot.
    void Setze(const char* file, UINT width, UINT height, int erstes, int mitte, int letztes, LONGLONG intervall,
               bool pingPong, float x, float y, int typ);
};
