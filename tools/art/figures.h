// The figure pictures (HUD, hero, effects, items, monsters, decorations): one list per file,
// and the parts several of them share (flames, keys, coins, the hero himself).
#pragma once

#include "art.h"
#include "draw.h"

namespace fig {

PictureList hudPictures();
PictureList heroPictures();
PictureList effectPictures();
PictureList itemPictures();
PictureList monsterPictures();
PictureList decorationPictures();

// A flickering flame standing on (cx, baseY), w wide and h tall; phase 0 .. 1 runs one
// flicker cycle and comes back to its start.
void flame(cairo_t* cr, double cx, double baseY, double w, double h, double phase, double line);
// A burning ball of radius r flying towards `angle` (radians, 0 = right, y down), its tail
// streaming behind; phase 0 .. 1 animates the tail.
void fireball(cairo_t* cr, double cx, double cy, double r, double angle, double phase, double line);
// An upright golden key (bow on top) of total length len centred on (cx, cy); turn 0 .. 1
// is a half turn about its long axis, seen as the key narrowing and showing its back.
void key(cairo_t* cr, double cx, double cy, double len, double turn, double line);
// A big padlock of height h centred on (cx, cy), turning like the key.
void padlock(cairo_t* cr, double cx, double cy, double h, double turn, double line);
// A red heart of width w centred on (cx, cy).
void heart(cairo_t* cr, double cx, double cy, double w, double line);
// Digits in gold with a dark outline (HUD and rising score numbers), centred on (cx, cy),
// shrunk if needed to fit maxWidth.
void goldNumber(cairo_t* cr, const std::string& digits, double cx, double cy, double size, double outline,
                double maxWidth);
// A cloud of round puffs under one shared outline (dust, steam, fog).
struct Puff {
    double x, y, r;
};
void puffs(cairo_t* cr, const std::vector<Puff>& all, Rgb color, double line, double alpha = 1.0);

// Tromsel in his 37 x 37 frame, feet on the bottom row.
enum class Wand { None, Plain, Bright };
struct HeroPose {
    int facing = 1;   // 1 right, -1 left, 0 towards the viewer
    double step = 0;  // walk cycle 0 .. 1 (0 = feet together)
    bool walking = false;
    double lift = 0;      // px off the ground (jumps)
    double squash = 1;    // vertical scale about the feet (ducking < 1)
    bool armsUp = false;  // jumping, cheering, falling
    double wave = 0;      // -1 .. 1: the raised wand sways
    bool exhausted = false;
    bool mouthOpen = false;
    Wand wand = Wand::Plain;
};
void tromsel(cairo_t* cr, const HeroPose& pose);
// The Schimmerkeule alone: a short club from (x, y) along `angle`, len long; glow 0 .. 1
// sets how brightly its head shimmers (bright = his own light in the caves).
void wand(cairo_t* cr, double x, double y, double angle, double len, double glow, double line);
// The wide light around a brightly shining wand head, drawn behind its bearer.
void wandHalo(cairo_t* cr, double x, double y, double angle, double len);

}  // namespace fig
