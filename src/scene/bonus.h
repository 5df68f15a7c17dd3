// CBonus: one item slot. A sprite with two animation parts (a door closed, then open), a home
// position, a value and the type code that decides what touching it does.
#pragma once

#include "sprite/sprite.h"

class CTromsel;

// Item type codes the play screen itself looks at.
constexpr int BONUS_GELD = 0;
constexpr int BONUS_TUER = 1;
constexpr int BONUS_SCHLUESSEL = 2;
constexpr int BONUS_FEUERBALL = 16;

class CBonus : public Sprite {
public:
    CBonus();

    bool SetBild(UINT width, UINT height, const char* file, D3DCOLOR colorKey, int erstes, int mitte, int letztes,
                 LONGLONG intervall, bool pingPong);
    // true: the first part (a door closed); false: the second (the door open).
    bool Anim(bool ersterTeil);
    bool SetPosition(float x, float y);
    bool Draw();
    bool TrifftHeld(const CTromsel& held) const;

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
};
