#include "scene/monster_setup.h"

#include "scene/figur_setup.h"
#include "scene/game_world.h"

#include <cstdlib>
#include <optional>

namespace {

// One status entry of a kind; the interval gets rand() mod zufall on top when zufall is set.
struct MonsterZustand {
    std::int16_t status = 0;
    int erstes = 0;
    int letztes = 0;
    int intervall = 0;
    int zufall = 0;
};

constexpr int kZustaendeMax = 6;
constexpr int kLange = 10000000;  // "for ever": about 2.8 hours

struct MonsterArt {
    const char* bild = nullptr;
    UINT breite = 0, hoehe = 0;
    std::optional<D3DCOLOR> farbe = std::nullopt;  // none: the picture's own colours
    bool kollision = false;
    int bildZufall = 0;                          // every entry's frames shift by rand() mod bildZufall, drawn first
    MonsterZustand zustand[kZustaendeMax] = {};  // ends at the first status 0
    int dx = 0, dy = 0;                          // start point relative to the cell corner
    int speed = 0, speedZufall = 0;
    int nachStatus = 0;
    int leben = 0, lebenZufall = 0;
    int verhalten = 0;  // BEW_...
};

// One row per code from 50 on.
// clang-format off
constexpr MonsterArt kArten[] = {
    // 50 frog: hops left and right, falls, and a long fall squashes it
    {.bild = "bilder/Monster_Frosch_40x30.png",
     .breite = 40, .hoehe = 30,
     .zustand = {{FIGUR_RECHTS, 14, 28, 50}, {FIGUR_LINKS, 0, 13, 50}, {FIGUR_ERSCHEINT, 0, 1, 300},
                 {FIGUR_STIRBT, 32, 36, 30}, {FIGUR_FAELLT, 30, 32, 50}},
     .dy = 10,
     .speed = 100,
     .nachStatus = FIGUR_RECHTS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT | BEW_FALLTOD | BEW_SCHWERKRAFT},
    // 51 bat: flies left and right through anything but stone, breaking what it can
    {.bild = "bilder/Monster_Fledermaus_40x40.png",
     .breite = 40, .hoehe = 40,
     .kollision = true,
     .zustand = {{FIGUR_RECHTS, 7, 14, 80}, {FIGUR_LINKS, 0, 7, 80},
                 {FIGUR_ERSCHEINT, 14, 20, 80}, {FIGUR_STIRBT, 21, 28, 80}},
     .speed = 50,
     .speedZufall = 50,
     .nachStatus = FIGUR_RECHTS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT | BEW_BRECHER},
    // 52 mosquito
    {.bild = "bilder/Monster_Mücke_40x35.png",
     .breite = 40, .hoehe = 35,
     .kollision = true,
     .zustand = {{FIGUR_RECHTS, 0, 6, 20}, {FIGUR_LINKS, 7, 12, 20},
                 {FIGUR_ERSCHEINT, 12, 18, 20}, {FIGUR_STIRBT, 12, 18, 20}},
     .speed = 100,
     .speedZufall = 50,
     .nachStatus = FIGUR_RECHTS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT},
    // 53 second spider: crawls and falls
    {.bild = "bilder/Monster_Spinne2_40x40.png",
     .breite = 40, .hoehe = 40,
     .zustand = {{FIGUR_RECHTS, 0, 3, 100}, {FIGUR_LINKS, 12, 15, 100}, {FIGUR_ERSCHEINT, 15, 18, 300},
                 {FIGUR_STIRBT, 15, 18, 100}, {FIGUR_FAELLT, 0, 3, 100}},
     .speed = 100,
     .speedZufall = 60,
     .nachStatus = FIGUR_RECHTS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT | BEW_SCHWERKRAFT},
    // 54 second ghost: bounces diagonally
    {.bild = "bilder/Monster_Geist2_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0x90FFFFFF,
     .zustand = {{FIGUR_HOCH_RECHTS, 0, 3, 100}, {FIGUR_RUNTER_RECHTS, 0, 3, 100}, {FIGUR_HOCH_LINKS, 0, 3, 100},
                 {FIGUR_RUNTER_LINKS, 0, 3, 100}, {FIGUR_ERSCHEINT, 0, 3, 300}, {FIGUR_STIRBT, 0, 3, 100}},
     .speed = 80,
     .speedZufall = 80,
     .nachStatus = FIGUR_HOCH_LINKS,
     .leben = kLange,
     .verhalten = BEW_SCHRAEG},
    // 55 bubble: up and down
    {.bild = "bilder/Monster_Blase_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0x90FFFFFF,
     .zustand = {{FIGUR_RUNTER, 0, 1, 50}, {FIGUR_HOCH, 0, 1, 50},
                 {FIGUR_ERSCHEINT, 0, 1, 50}, {FIGUR_STIRBT, 0, 1, 50}},
     .speed = 50,
     .speedZufall = 100,
     .nachStatus = FIGUR_RUNTER,
     .leben = kLange,
     .verhalten = BEW_SENKRECHT},
    // 56 eye: turns at random among the four directions
    {.bild = "bilder/Monster_Auge_19x19.png",
     .breite = 19, .hoehe = 19,
     .farbe = 0xFFFFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 8, 50}, {FIGUR_RECHTS, 8, 16, 50}, {FIGUR_RUNTER, 16, 24, 50},
                 {FIGUR_HOCH, 24, 32, 50}, {FIGUR_ERSCHEINT, 3, 4, 50}, {FIGUR_STIRBT, 3, 4, 50}},
     .speed = 50,
     .speedZufall = 150,
     .nachStatus = FIGUR_RUNTER,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT | BEW_SENKRECHT},
    // 57 fire: burns where it stands
    {.bild = "bilder/Monster_Feuer_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0xFFFFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 3, 50}, {FIGUR_ERSCHEINT, 0, 3, 50}},
     .nachStatus = FIGUR_LINKS,
     .leben = kLange,
     .verhalten = BEW_BRECHER},
    // 58 green drop: falls from the ceiling, splashes, forms again
    {.bild = "bilder/Monster_Tropfengrun_17x20.png",
     .breite = 17, .hoehe = 20,
     .farbe = 0xA0FFFFFF,
     .zustand = {{FIGUR_FAELLT, 5, 5, 50, 250}, {FIGUR_ERSCHEINT, 0, 5, 50, 250}, {FIGUR_STIRBT, 5, 9, 50, 250}},
     .dx = -5,
     .speed = 100,
     .nachStatus = FIGUR_FAELLT,
     .leben = 4000,
     .lebenZufall = 1000,
     .verhalten = BEW_FALLTOD | BEW_SCHWERKRAFT | BEW_WIEDERKEHR},
    // 59 spider on its thread: up and down
    {.bild = "bilder/Monster_Spinne_40x40.png",
     .breite = 40, .hoehe = 40,
     .zustand = {{FIGUR_RUNTER, 0, 4, 40}, {FIGUR_HOCH, 4, 8, 40},
                 {FIGUR_ERSCHEINT, 0, 4, 100}, {FIGUR_STIRBT, 0, 4, 100}},
     .speed = 100,
     .nachStatus = FIGUR_RUNTER,
     .leben = kLange,
     .verhalten = BEW_SENKRECHT},
    // 60 steam rising from the floor
    {.bild = "bilder/Monster_dampf_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0xA0FFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 9, 40, 100}, {FIGUR_ERSCHEINT, 0, 9, 100}, {FIGUR_STIRBT, 0, 9, 100}},
     .nachStatus = FIGUR_LINKS,
     .leben = kLange,
     .verhalten = BEW_BRECHER},
    // 61 ghost: glides and falls
    {.bild = "bilder/Monster_Geist_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0xA0FFFFFF,
     .zustand = {{FIGUR_RECHTS, 0, 3, 50}, {FIGUR_LINKS, 3, 6, 50},
                 {FIGUR_ERSCHEINT, 6, 9, 300}, {FIGUR_STIRBT, 6, 9, 100}},
     .speed = 100,
     .nachStatus = FIGUR_RECHTS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT | BEW_SCHWERKRAFT},
    // 62 tornado: rolls for 20 s, breaking stones, then starts again
    {.bild = "bilder/Monster_Tornardo.png",
     .breite = 40, .hoehe = 40,
     .zustand = {{FIGUR_RECHTS, 4, 8, 100}, {FIGUR_LINKS, 4, 8, 100}, {FIGUR_FAELLT, 4, 8, 100},
                 {FIGUR_ERSCHEINT, 0, 3, 200}, {FIGUR_STIRBT, 0, 3, 200}},
     .speed = 200,
     .nachStatus = FIGUR_RECHTS,
     .leben = 20000,
     .verhalten = BEW_WAAGRECHT | BEW_BRECHER | BEW_SCHWERKRAFT | BEW_WIEDERKEHR},
    // 63 acid pool, four cells wide (the picture's name says 80 high, its frames are 40)
    {.bild = "bilder/welt2/Monster_Säure_160x80.png",
     .breite = 160, .hoehe = 40,
     .farbe = 0x80FFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 5, 100}, {FIGUR_ERSCHEINT, 0, 5, 100}, {FIGUR_STIRBT, 0, 5, 100}},
     .nachStatus = FIGUR_LINKS,
     .leben = kLange},
    // 64 lightning: bounces diagonally, breaks stones, comes back
    {.bild = "bilder/welt2/Monster_Blitz_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0xCCFFFFFF,
     .zustand = {{FIGUR_HOCH_RECHTS, 0, 3, 50}, {FIGUR_RUNTER_RECHTS, 3, 6, 50}, {FIGUR_HOCH_LINKS, 3, 6, 100},
                 {FIGUR_RUNTER_LINKS, 0, 3, 100}, {FIGUR_ERSCHEINT, 6, 12, 200}, {FIGUR_STIRBT, 10, 11, 50}},
     .speed = 140,
     .speedZufall = 80,
     .nachStatus = FIGUR_HOCH_LINKS,
     .leben = 8000,
     .lebenZufall = 5000,
     .verhalten = BEW_SCHRAEG | BEW_BRECHER | BEW_WIEDERKEHR},
    // 65 world-2 bubble: rises, bursts at the first stone, comes back
    {.bild = "bilder/welt2/Monster_Blase_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0x90FFFFFF,
     .zustand = {{FIGUR_RUNTER, 0, 3, 50}, {FIGUR_HOCH, 0, 3, 50},
                 {FIGUR_ERSCHEINT, 3, 6, 100}, {FIGUR_STIRBT, 6, 9, 50}},
     .dy = 10,
     .speed = 50,
     .speedZufall = 100,
     .nachStatus = FIGUR_HOCH,
     .leben = 3000,
     .lebenZufall = 5000,
     .verhalten = BEW_SENKRECHT | BEW_WANDTOD | BEW_WIEDERKEHR},
    // 66 steam jet to the left
    {.bild = "bilder/Monster_dampfl_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0xA0FFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 9, 100, 50}, {FIGUR_ERSCHEINT, 0, 9, 240}, {FIGUR_STIRBT, 0, 9, 300}},
     .nachStatus = FIGUR_LINKS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT},
    // 67 steam jet to the right
    {.bild = "bilder/Monster_dampfr_40x40.png",
     .breite = 40, .hoehe = 40,
     .farbe = 0xA0FFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 9, 100, 50}, {FIGUR_ERSCHEINT, 0, 9, 250}, {FIGUR_STIRBT, 0, 9, 300}},
     .nachStatus = FIGUR_LINKS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT},
    // 68 world-2 steam from a vent
    {.bild = "bilder/welt2/Monster_Dampf_25x38.png",
     .breite = 25, .hoehe = 38,
     .farbe = 0x40FFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 5, 100, 50}, {FIGUR_ERSCHEINT, 0, 5, 250}, {FIGUR_STIRBT, 0, 5, 300}},
     .dy = -2,
     .nachStatus = FIGUR_LINKS,
     .leben = kLange,
     .verhalten = BEW_WAAGRECHT},
    // 69 death ghost: bounces diagonally
    {.bild = "bilder/welt3/Monster_GeistTod_40x50.png",
     .breite = 40, .hoehe = 50,
     .farbe = 0x90FFFFFF,
     .zustand = {{FIGUR_HOCH_RECHTS, 0, 6, 100}, {FIGUR_RUNTER_RECHTS, 0, 6, 100}, {FIGUR_HOCH_LINKS, 0, 6, 100},
                 {FIGUR_RUNTER_LINKS, 0, 6, 100}, {FIGUR_ERSCHEINT, 0, 6, 300}, {FIGUR_STIRBT, 0, 6, 100}},
     .speed = 40,
     .speedZufall = 40,
     .nachStatus = FIGUR_HOCH_LINKS,
     .leben = kLange,
     .verhalten = BEW_SCHRAEG},
    // 70 spikes in the bottom half of three cells
    {.bild = "bilder/welt3/Monster_Spiess_120x20.png",
     .breite = 120, .hoehe = 20,
     .farbe = 0xFFFFFFFF,
     .zustand = {{FIGUR_LINKS, 0, 16, 150, 50}, {FIGUR_ERSCHEINT, 0, 16, 150, 50}, {FIGUR_STIRBT, 0, 16, 150, 50}},
     .dy = 20,
     .nachStatus = FIGUR_LINKS,
     .leben = kLange},
    // 71 stalactite: one of three, chosen once
    {.bild = "bilder/welt3/Monster_Tropfstein_40x20.png",
     .breite = 40, .hoehe = 20,
     .farbe = 0xFFFFFFFF,
     .bildZufall = 3,
     .zustand = {{FIGUR_LINKS, 0, 1, 150}, {FIGUR_ERSCHEINT, 0, 1, 300}, {FIGUR_STIRBT, 0, 1, 300}},
     .nachStatus = FIGUR_LINKS,
     .leben = kLange},
    // 72 world-3 ghost: rises until it meets stone, breaking it, and comes back
    {.bild = "bilder/welt3/Monster_Geist_61x50.png",
     .breite = 61, .hoehe = 50,
     .farbe = 0x90FFFFFF,
     .zustand = {{FIGUR_RUNTER, 0, 3, 50}, {FIGUR_HOCH, 7, 9, 190},
                 {FIGUR_ERSCHEINT, 0, 7, 500}, {FIGUR_STIRBT, 10, 14, 50}},
     .dy = 10,
     .speed = 50,
     .speedZufall = 100,
     .nachStatus = FIGUR_HOCH,
     .leben = 8000,
     .lebenZufall = 5000,
     .verhalten = BEW_SENKRECHT | BEW_BRECHER | BEW_WANDTOD | BEW_WIEDERKEHR},
};
// clang-format on
static_assert(std::size(kArten) == MONSTER_LETZTER - MONSTER_ERSTER + 1);

int Zufall(int n) { return n > 0 ? std::rand() % n : 0; }

// The kind's looks and behaviour at the cell corner (x, y), its frames drawn (shift, then the
// intervals); speed, status after appearing and life time are left to the caller.
FigurAufbau Aussehen(const MonsterArt& art, float x, float y, FigurZustand (&zustaende)[kZustaendeMax])
{
    const int k = Zufall(art.bildZufall);
    int anzahl = 0;
    for (const MonsterZustand& z : art.zustand) {
        if (z.status == 0) break;
        zustaende[anzahl++] = {z.status, z.erstes + k, z.letztes + k, z.intervall + Zufall(z.zufall)};
    }
    return {.c_Bild = art.bild,
            .i_Breite = art.breite,
            .i_Hoehe = art.hoehe,
            .i_Farbe = art.farbe,
            .b_Kollision = art.kollision,
            .m_Zustaende = {zustaende, std::size_t(anzahl)},
            .f_X = x + float(art.dx),
            .f_Y = y + float(art.dy),
            .i_Verhalten = art.verhalten};
}

bool IstArt(int code) { return code >= MONSTER_ERSTER && code <= MONSTER_LETZTER; }

}  // namespace

void MonsterAufstellen(CFigur& figur, float x, float y, int code)
{
    if (!IstArt(code)) return;
    const MonsterArt& art = kArten[code - MONSTER_ERSTER];

    // The random draws in their fixed order: frame shift, intervals, life time, speed.
    FigurZustand zustaende[kZustaendeMax];
    FigurAufbau aufbau = Aussehen(art, x, y, zustaende);
    aufbau.t_Lebensdauer = art.leben + Zufall(art.lebenZufall);
    aufbau.f_Speed = float(art.speed + Zufall(art.speedZufall));
    aufbau.i_NachStatus = art.nachStatus;
    FigurAufstellen(figur, aufbau);
}

void MonsterAufstellen(CFigur& figur, int code, const FigurAufbau& start)
{
    if (!IstArt(code)) return;
    FigurZustand zustaende[kZustaendeMax];
    FigurAufbau aufbau = Aussehen(kArten[code - MONSTER_ERSTER], start.f_X, start.f_Y, zustaende);
    aufbau.f_Speed = start.f_Speed;
    aufbau.i_NachStatus = start.i_NachStatus;
    aufbau.t_Lebensdauer = start.t_Lebensdauer;
    FigurAufstellen(figur, aufbau);
}

void GameWorld::SetMonster(int slot, int x, int y, int code)
{
    // Level data never places more monsters than there are slots; nothing else checks it.
    if (slot < 0 || slot >= SLOT_ANZAHL) return;
    MonsterAufstellen(m_Monster[slot], float(x), float(y), code);
}
