// Tromsel's three sheets: with his wand, without it, and with its tip shining in the caves.
#include "figures.h"

#include <cmath>

namespace fig {

using namespace draw;

namespace {

// Sparkles circling him while he shimmers into the level; phase 0 .. 1 is one loop.
void appearing(cairo_t* cr, double phase, Wand w)
{
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * phase);
    glow(cr, 18.5, 22, 17, pal::magic, 0.25 + 0.2 * pulse);
    cairo_push_group(cr);
    tromsel(cr, {.facing = 0, .wand = w});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55 + 0.35 * pulse);
    for (int k = 0; k < 5; ++k) {
        const double a = 2 * kPi * (phase + k / 5.0);
        const double x = 18.5 + std::cos(a) * 13, y = 21 + std::sin(a) * 14;
        const double s = 2.5 + 2.0 * (0.5 + 0.5 * std::sin(a * 2 + k));
        sparkle(cr, x, y, s, k % 2 ? pal::goldLight : pal::white);
    }
    // A rising twinkle in the middle marks the spot.
    sparkle(cr, 18.5, 30 - 24 * phase, 3.2 * (1 - phase) + 1, pal::white);
}

void heroFrame(cairo_t* cr, int n, Wand w)
{
    HeroPose p;
    p.wand = w;
    if (n <= 7) {  // walking right; 0 is also standing
        p.walking = n > 0 && n < 7;
        p.step = n / 7.0;
    } else if (n <= 14) {  // walking left
        p.facing = -1;
        p.walking = n > 8 && n < 14;
        p.step = (n - 8) / 6.0;
    } else if (n == 15) {
        p.facing = -1;
    } else if (n <= 23) {  // unused: copies of the two standing poses
        p.facing = n % 2 ? -1 : 1;
    } else if (n <= 31) {  // cheering: hopping for joy, wand waving
        const double t = (n - 24) / 7.0;
        p.facing = 0;
        p.armsUp = true;
        p.mouthOpen = true;
        p.lift = 4.0 * std::sin(kPi * t);
        p.squash = t < 0.01 ? 0.9 : 1.0;
        p.wave = std::sin(2 * kPi * t);
    } else if (n <= 33) {  // arms up / jumping
        p.facing = n == 32 ? 1 : -1;
        p.armsUp = true;
        p.lift = 1.5;
    } else if (n <= 35) {  // falling, front view
        p.facing = 0;
        p.armsUp = true;
        p.mouthOpen = true;
        p.lift = 1.0;
        p.wave = 0.4;
    } else if (n <= 37) {  // ducking
        p.facing = n == 36 ? 1 : -1;
        p.squash = 0.7;
    } else if (n <= 39) {
        p.exhausted = true;
    } else {  // 40 .. 48 appearing, the loop runs over 40 .. 46
        appearing(cr, (n - 40) / 7.0, w);
        return;
    }
    tromsel(cr, p);
}

Picture heroSheet(const char* path, Wand w)
{
    return sheet(
        path, 37, 37, 10, 5, [w](cairo_t* cr, int n) { heroFrame(cr, n, w); }, 49);
}

}  // namespace

PictureList heroPictures()
{
    return {heroSheet("bilder/tromsel_walk.png", Wand::Plain),
            heroSheet("bilder/tromsel_walk_nozauber.png", Wand::None),
            heroSheet("bilder/tromsel_walk_Licht.png", Wand::Bright)};
}

}  // namespace fig
