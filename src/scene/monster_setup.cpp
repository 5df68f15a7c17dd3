#include "scene/monster_setup.h"

#include "scene/figur_setup.h"
#include "scene/game_world.h"

#include <cstdlib>
#include <optional>

namespace {

// One status entry of a kind; the interval gets rand() mod zufall on top when zufall is set.
struct MonsterZustand {
    std::int16_t status;
    int erstes;
    int letztes;
    int intervall;
    int zufall;
};

constexpr int kZustaendeMax = 6;
constexpr int kLange = 10000000;  // "for ever": about 2.8 hours

struct MonsterArt {
    const char* bild;
    UINT breite, hoehe;
    std::optional<D3DCOLOR> farbe;
    bool kollision;
    int bildZufall;  // every entry's frames shift by rand() mod bildZufall, drawn first
    MonsterZustand zustand[kZustaendeMax];  // ends at the first status 0
    int dx, dy;                             // start point relative to the cell corner
    int speed, speedZufall;
    int nachStatus;
    int leben, lebenZufall;
    int verhalten;
};

constexpr std::optional<D3DCOLOR> kEigen;  // the picture's own colours

// One row per code from 50 on.
constexpr MonsterArt kArten[] = {
    // 50 frog: hops left and right, falls, and a long fall squashes it
    {"bilder/Monster_Frosch_40x30.png", 40, 30, kEigen, false, 0,
     {{3, 14, 28, 50, 0}, {4, 0, 13, 50, 0}, {14, 0, 1, 300, 0}, {15, 32, 36, 30, 0}, {13, 30, 32, 50, 0}},
     0, 10, 100, 0, 3, kLange, 0, 0x61},
    // 51 bat: flies left and right through anything but stone, breaking what it can
    {"bilder/Monster_Fledermaus_40x40.png", 40, 40, kEigen, true, 0,
     {{3, 7, 14, 80, 0}, {4, 0, 7, 80, 0}, {14, 14, 20, 80, 0}, {15, 21, 28, 80, 0}},
     0, 0, 50, 50, 3, kLange, 0, 0x09},
    // 52 mosquito
    {"bilder/Monster_Mücke_40x35.png", 40, 35, kEigen, true, 0,
     {{3, 0, 6, 20, 0}, {4, 7, 12, 20, 0}, {14, 12, 18, 20, 0}, {15, 12, 18, 20, 0}},
     0, 0, 100, 50, 3, kLange, 0, 0x01},
    // 53 second spider: crawls and falls
    {"bilder/Monster_Spinne2_40x40.png", 40, 40, kEigen, false, 0,
     {{3, 0, 3, 100, 0}, {4, 12, 15, 100, 0}, {14, 15, 18, 300, 0}, {15, 15, 18, 100, 0}, {13, 0, 3, 100, 0}},
     0, 0, 100, 60, 3, kLange, 0, 0x41},
    // 54 second ghost: bounces diagonally
    {"bilder/Monster_Geist2_40x40.png", 40, 40, 0x90FFFFFF, false, 0,
     {{7, 0, 3, 100, 0}, {9, 0, 3, 100, 0}, {8, 0, 3, 100, 0}, {10, 0, 3, 100, 0}, {14, 0, 3, 300, 0},
      {15, 0, 3, 100, 0}},
     0, 0, 80, 80, 8, kLange, 0, 0x04},
    // 55 bubble: up and down
    {"bilder/Monster_Blase_40x40.png", 40, 40, 0x90FFFFFF, false, 0,
     {{5, 0, 1, 50, 0}, {6, 0, 1, 50, 0}, {14, 0, 1, 50, 0}, {15, 0, 1, 50, 0}},
     0, 0, 50, 100, 5, kLange, 0, 0x02},
    // 56 eye: turns at random among the four directions
    {"bilder/Monster_Auge_19x19.png", 19, 19, 0xFFFFFFFF, false, 0,
     {{4, 0, 8, 50, 0}, {3, 8, 16, 50, 0}, {5, 16, 24, 50, 0}, {6, 24, 32, 50, 0}, {14, 3, 4, 50, 0},
      {15, 3, 4, 50, 0}},
     0, 0, 50, 150, 5, kLange, 0, 0x03},
    // 57 fire: burns where it stands
    {"bilder/Monster_Feuer_40x40.png", 40, 40, 0xFFFFFFFF, false, 0,
     {{4, 0, 3, 50, 0}, {14, 0, 3, 50, 0}},
     0, 0, 0, 0, 4, kLange, 0, 0x08},
    // 58 green drop: falls from the ceiling, splashes, forms again
    {"bilder/Monster_Tropfengrun_17x20.png", 17, 20, 0xA0FFFFFF, false, 0,
     {{13, 5, 5, 50, 250}, {14, 0, 5, 50, 250}, {15, 5, 9, 50, 250}},
     -5, 0, 100, 0, 13, 4000, 1000, 0xE0},
    // 59 spider on its thread: up and down
    {"bilder/Monster_Spinne_40x40.png", 40, 40, kEigen, false, 0,
     {{5, 0, 4, 40, 0}, {6, 4, 8, 40, 0}, {14, 0, 4, 100, 0}, {15, 0, 4, 100, 0}},
     0, 0, 100, 0, 5, kLange, 0, 0x02},
    // 60 steam rising from the floor
    {"bilder/Monster_dampf_40x40.png", 40, 40, 0xA0FFFFFF, false, 0,
     {{4, 0, 9, 40, 100}, {14, 0, 9, 100, 0}, {15, 0, 9, 100, 0}},
     0, 0, 0, 0, 4, kLange, 0, 0x08},
    // 61 ghost: glides and falls
    {"bilder/Monster_Geist_40x40.png", 40, 40, 0xA0FFFFFF, false, 0,
     {{3, 0, 3, 50, 0}, {4, 3, 6, 50, 0}, {14, 6, 9, 300, 0}, {15, 6, 9, 100, 0}},
     0, 0, 100, 0, 3, kLange, 0, 0x41},
    // 62 tornado: rolls for 20 s, breaking stones, then starts again
    {"bilder/Monster_Tornardo.png", 40, 40, kEigen, false, 0,
     {{3, 4, 8, 100, 0}, {4, 4, 8, 100, 0}, {13, 4, 8, 100, 0}, {14, 0, 3, 200, 0}, {15, 0, 3, 200, 0}},
     0, 0, 200, 0, 3, 20000, 0, 0xC9},
    // 63 acid pool, four cells wide (the picture's name says 80 high, its frames are 40)
    {"bilder/welt2/Monster_Säure_160x80.png", 160, 40, 0x80FFFFFF, false, 0,
     {{4, 0, 5, 100, 0}, {14, 0, 5, 100, 0}, {15, 0, 5, 100, 0}},
     0, 0, 0, 0, 4, kLange, 0, 0x00},
    // 64 lightning: bounces diagonally, breaks stones, comes back
    {"bilder/welt2/Monster_Blitz_40x40.png", 40, 40, 0xCCFFFFFF, false, 0,
     {{7, 0, 3, 50, 0}, {9, 3, 6, 50, 0}, {8, 3, 6, 100, 0}, {10, 0, 3, 100, 0}, {14, 6, 12, 200, 0},
      {15, 10, 11, 50, 0}},
     0, 0, 140, 80, 8, 8000, 5000, 0x8C},
    // 65 world-2 bubble: rises, bursts at the first stone, comes back
    {"bilder/welt2/Monster_Blase_40x40.png", 40, 40, 0x90FFFFFF, false, 0,
     {{5, 0, 3, 50, 0}, {6, 0, 3, 50, 0}, {14, 3, 6, 100, 0}, {15, 6, 9, 50, 0}},
     0, 10, 50, 100, 6, 3000, 5000, 0x92},
    // 66 steam jet to the left
    {"bilder/Monster_dampfl_40x40.png", 40, 40, 0xA0FFFFFF, false, 0,
     {{4, 0, 9, 100, 50}, {14, 0, 9, 240, 0}, {15, 0, 9, 300, 0}},
     0, 0, 0, 0, 4, kLange, 0, 0x01},
    // 67 steam jet to the right
    {"bilder/Monster_dampfr_40x40.png", 40, 40, 0xA0FFFFFF, false, 0,
     {{4, 0, 9, 100, 50}, {14, 0, 9, 250, 0}, {15, 0, 9, 300, 0}},
     0, 0, 0, 0, 4, kLange, 0, 0x01},
    // 68 world-2 steam from a vent
    {"bilder/welt2/Monster_Dampf_25x38.png", 25, 38, 0x40FFFFFF, false, 0,
     {{4, 0, 5, 100, 50}, {14, 0, 5, 250, 0}, {15, 0, 5, 300, 0}},
     0, -2, 0, 0, 4, kLange, 0, 0x01},
    // 69 death ghost: bounces diagonally
    {"bilder/welt3/Monster_GeistTod_40x50.png", 40, 50, 0x90FFFFFF, false, 0,
     {{7, 0, 6, 100, 0}, {9, 0, 6, 100, 0}, {8, 0, 6, 100, 0}, {10, 0, 6, 100, 0}, {14, 0, 6, 300, 0},
      {15, 0, 6, 100, 0}},
     0, 0, 40, 40, 8, kLange, 0, 0x04},
    // 70 spikes in the bottom half of three cells
    {"bilder/welt3/Monster_Spiess_120x20.png", 120, 20, 0xFFFFFFFF, false, 0,
     {{4, 0, 16, 150, 50}, {14, 0, 16, 150, 50}, {15, 0, 16, 150, 50}},
     0, 20, 0, 0, 4, kLange, 0, 0x00},
    // 71 stalactite: one of three, chosen once
    {"bilder/welt3/Monster_Tropfstein_40x20.png", 40, 20, 0xFFFFFFFF, false, 3,
     {{4, 0, 1, 150, 0}, {14, 0, 1, 300, 0}, {15, 0, 1, 300, 0}},
     0, 0, 0, 0, 4, kLange, 0, 0x00},
    // 72 world-3 ghost: rises until it meets stone, breaking it, and comes back
    {"bilder/welt3/Monster_Geist_61x50.png", 61, 50, 0x90FFFFFF, false, 0,
     {{5, 0, 3, 50, 0}, {6, 7, 9, 190, 0}, {14, 0, 7, 500, 0}, {15, 10, 14, 50, 0}},
     0, 10, 50, 100, 6, 8000, 5000, 0x9A},
};
static_assert(std::size(kArten) == MONSTER_LETZTER - MONSTER_ERSTER + 1);

int Zufall(int n) { return n > 0 ? std::rand() % n : 0; }

}  // namespace

void MonsterAufstellen(CFigur& figur, float x, float y, int code)
{
    if (code < MONSTER_ERSTER || code > MONSTER_LETZTER) return;
    const MonsterArt& art = kArten[code - MONSTER_ERSTER];

    // The random draws in their fixed order: frame shift, intervals, life time, speed.
    const int k = Zufall(art.bildZufall);
    FigurZustand zustaende[kZustaendeMax];
    int anzahl = 0;
    for (const MonsterZustand& z : art.zustand) {
        if (z.status == 0) break;
        zustaende[anzahl++] = {z.status, z.erstes + k, z.letztes + k, z.intervall + Zufall(z.zufall)};
    }
    const int leben = art.leben + Zufall(art.lebenZufall);
    const int speed = art.speed + Zufall(art.speedZufall);

    FigurAufstellen(figur, {.c_Bild = art.bild,
                            .i_Breite = art.breite,
                            .i_Hoehe = art.hoehe,
                            .i_Farbe = art.farbe,
                            .b_Kollision = art.kollision,
                            .m_Zustaende = {zustaende, std::size_t(anzahl)},
                            .f_X = x + float(art.dx),
                            .f_Y = y + float(art.dy),
                            .f_Speed = float(speed),
                            .i_NachStatus = art.nachStatus,
                            .t_Lebensdauer = leben,
                            .i_Verhalten = art.verhalten});
}

void GameWorld::SetMonster(int slot, int x, int y, int code)
{
    // Level data never places more monsters than there are slots; nothing else checks it.
    if (slot < 0 || slot >= SLOT_ANZAHL) return;
    MonsterAufstellen(m_Monster[slot], float(x), float(y), code);
}
