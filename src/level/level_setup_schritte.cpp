// The steps of a level's full build that its record cannot say: the meadow's music, and the
// final level's falling coins, the monsters around the chest and its door.
#include "level/level_setup.h"

#include "scene/figur.h"
#include "scene/game_world.h"
#include "sound/sound.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kPfadPunkte = 100;
constexpr int kMuenzSlots = 10;  // the coins lie in the first item slots
constexpr int kMuenzRunden = 100;
constexpr LONGLONG kMuenzTakt = 100;  // ms per path point

// A coin drops from somewhere above the screen, swaying to one side; the higher it starts,
// the faster it falls.
void Muenzpfad(D3DXVECTOR3 (&pfad)[kPfadPunkte])
{
    const int x0 = 80 + std::rand() % 560;
    const int y0 = -40 - std::rand() % 560;
    const float richtung = std::rand() % 2 == 0 ? 1.0f : -1.0f;
    const float fall = y0 < -300 ? 12.0f : 8.0f;
    pfad[0] = D3DXVECTOR3(float(x0), float(y0), 0.0f);
    for (int i = 1; i < kPfadPunkte; ++i) {
        const float schwung = 10.0f * richtung * float(std::sin(double(i / 5)));
        pfad[i] = D3DXVECTOR3(pfad[i - 1].x + schwung, pfad[i - 1].y + fall, 0.0f);
    }
}

// The monsters of the top row start again at the chest; speed and life time may get
// rand() mod streuung on top, drawn in that order.
struct Neustart {
    int slot;
    float x, y;
    int speed, speedStreuung;
    int nachStatus;
    LONGLONG leben;
    int lebenStreuung;
    int verhalten;
};
constexpr int kAufAb = BEW_SENKRECHT;
constexpr int kVierWege = BEW_WAAGRECHT | BEW_SENKRECHT;
constexpr int kSchraegZurueck = BEW_WIEDERKEHR | BEW_SCHRAEG;
constexpr int kBrechendZurueck = BEW_WIEDERKEHR | BEW_BRECHER | BEW_SCHRAEG;
constexpr LONGLONG kEwig = 100000000;
// clang-format off
constexpr Neustart kNeustarts[] = {
    {1, 400, 500, 50, 100, 6, kEwig, 0, kAufAb},
    {2, 400, 500, 140, 80, 7, 8000, 5000, kBrechendZurueck},
    {3, 350, 500, 50, 100, 6, kEwig, 0, kAufAb},
    {4, 400, 500, 40, 40, 8, 8000, 5000, kSchraegZurueck},
    {5, 430, 500, 50, 150, 6, kEwig, 0, kVierWege},
    {6, 400, 500, 80, 80, 8, 8000, 5000, kSchraegZurueck},
    {7, 400, 500, 140, 80, 8, 8000, 8000, kBrechendZurueck},
    {8, 400, 500, 80, 80, 7, 5000, 15000, kSchraegZurueck},
    {9, 400, 500, 80, 80, 7, 5000, 15000, kSchraegZurueck},
};
// clang-format on

int MitStreuung(int wert, int streuung) { return streuung > 0 ? wert + std::rand() % streuung : wert; }

}  // namespace

void Level40Musik(GameWorld& welt) { SpieleSample(welt.s_Musik); }

void Level45Schatz(GameWorld& welt)
{
    // Every coin gets its own copy of the path.
    for (int i = 0; i < kMuenzSlots; ++i) {
        CBonus& muenze = welt.m_Bonus[i];
        if (muenze.i_Typ != BONUS_GELD) continue;
        Muenzpfad(welt.m_Pfad);
        muenze.SetPathAnimation(false, kMuenzRunden, welt.m_Pfad, kPfadPunkte, kMuenzTakt);
    }

    for (const Neustart& n : kNeustarts) {
        const int speed = MitStreuung(n.speed, n.speedStreuung);
        const LONGLONG leben = n.leben + MitStreuung(0, n.lebenStreuung);
        CFigur& figur = welt.m_Monster[n.slot];
        figur.Init(n.x, n.y, float(speed), n.nachStatus, leben, n.verhalten);
        figur.b_Aktiv = true;
    }

    // The level has no key: its door opens only with both big items (test mode holds them).
    if (welt.b_Unverwundbar) {
        welt.b_BigKey = true;
        welt.b_BigSchloss = true;
    }
    if (welt.b_BigKey && welt.b_BigSchloss) {
        for (CBonus& tuer : welt.m_Bonus)
            if (tuer.i_Typ == BONUS_TUER) tuer.Anim(false);
    }
}
