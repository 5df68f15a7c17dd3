// Effects: landing dust, rising score numbers, sparkle bursts and the wand's magic.
#include "figures.h"

#include <cmath>

namespace fig {

using namespace draw;

namespace {

// Dust at the feet: puffs swell out sideways and up over frames 0 .. 11, then thin away.
// The sheet sits at (hero x + 5, hero y + 20): his feet meet the floor at local (13.5, 17).
void dust(cairo_t* cr, int n)
{
    constexpr double kFeetX = 13.5, kFloorY = 18;
    const double t = n / 11.0;
    const double grow = smoothstep(std::min(1.0, t * 1.4));
    const double fade = n <= 8 ? 1.0 : std::max(0.0, 1 - (n - 8) / 4.5);
    Rng rng(36);
    std::vector<Puff> cloud;
    for (int k = 0; k < 9; ++k) {
        const double side = (k % 2 ? 1 : -1) * (k / 8.0);
        const double x = kFeetX + side * (side < 0 ? 8 : 12) * grow + rng.range(-1, 1);
        // Puffs roll out along the floor and curl up a little at both ends.
        const double r = (1.4 + rng.range(2.2, 4.4) * grow) * (0.8 + 0.3 * std::fabs(side));
        const double y = kFloorY - r * 0.5 - (1 + 4 * std::fabs(side)) * grow - rng.range(0, 2) * grow;
        cloud.push_back({x, y, r});
    }
    puffs(cr, cloud, hex(0xDDCDB2), 0.8);
    // Thin away by erasing towards the end.
    if (fade < 1) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_paint_with_alpha(cr, fade);
        cairo_restore(cr);
    }
}

// A score number; a twinkle runs across it in frames 1 .. 8 and fades in 9, 10.
void scoreNumber(cairo_t* cr, int n, const char* value)
{
    goldNumber(cr, value, 15, 10, 16, 1.4, 29);
    if (n == 0) return;
    const double t = (n - 1) / 7.0;
    const double x = 4 + 22 * std::min(1.0, t);
    const double s = n <= 8 ? 3.5 + 2.5 * std::sin(kPi * std::min(1.0, t)) : 3.5 * (11 - n) / 3.0;
    sparkle(cr, x, 6 + 3 * std::sin(t * 5), s, pal::white);
}

// A star flash: rays and a bright star that grow, then fade; size s is the tip radius.
void starFlash(cairo_t* cr, double cx, double cy, double s, double alpha, double spin, int rays)
{
    if (s <= 0 || alpha <= 0) return;
    glow(cr, cx, cy, s * 1.3, pal::goldLight, 0.7 * alpha);
    for (int k = 0; k < rays; ++k) {
        const double a = spin + k * 2 * kPi / rays;
        const double r0 = s * 0.35, r1 = s * (k % 2 ? 0.8 : 1.05);
        strokeLine(cr, {{cx + std::cos(a) * r0, cy + std::sin(a) * r0}, {cx + std::cos(a) * r1, cy + std::sin(a) * r1}},
                   std::max(0.8, s * 0.07), pal::goldLight, alpha);
    }
    cairo_new_path(cr);
    pathStar(cr, cx, cy, s * 0.6, s * 0.25, 5, spin);
    cairo_save(cr);
    cairo_push_group(cr);
    fillStroke(cr, Paint::radial(cx, cy, cx, cy, s * 0.6, {{0, pal::white}, {0.5, pal::goldLight}, {1, pal::gold}}),
               std::max(0.8, s * 0.06), pal::goldDark);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    sparkle(cr, cx, cy, s * 0.45, pal::white, alpha);
}

void smallStar(cairo_t* cr, int n)
{
    // 0 is tiny (it also shows once at the end); 1 .. 3 grow, 4 .. 5 fade, 6 .. 7 die away.
    static const double kSize[] = {5, 10, 15, 18, 17, 13, 8, 4};
    static const double kAlpha[] = {0.9, 1, 1, 1, 0.8, 0.55, 0.3, 0.15};
    starFlash(cr, 20, 20, kSize[n], kAlpha[n], n * 0.15, 8);
    for (int k = 0; k < 4 && n >= 2; ++k) {
        const double a = k * kPi / 2 + 0.4, d = 6 + n * 2.2;
        sparkle(cr, 20 + std::cos(a) * d, 20 + std::sin(a) * d, 2.5 * kAlpha[n], pal::goldLight, kAlpha[n]);
    }
}

void bigStar(cairo_t* cr, int n)
{
    const double t = n / 7.0;
    const double size = 8 + 25 * std::sin(kPi * std::min(1.0, t * 1.15));
    const double alpha = n <= 4 ? 1.0 : std::max(0.1, 1 - (n - 4) / 4.0);
    starFlash(cr, 40, 40, size, alpha, n * 0.12, 12);
    Rng rng(80);
    for (int k = 0; k < 10; ++k) {
        const double a = rng.range(0, 2 * kPi), v = rng.range(0.6, 1.0);
        const double d = 6 + 32 * v * smoothstep(t * 1.2);
        sparkle(cr, 40 + std::cos(a) * d, 40 + std::sin(a) * d, (2 + 2.5 * v) * alpha,
                k % 3 ? pal::goldLight : pal::magic, alpha);
    }
}

// ---- the wand's magic, one row per use -----------------------------------------------

// Row 0: sparks converging on the cell as a stone grows; the centre stays open.
void makeStone(cairo_t* cr, int i)
{
    const double t = i / 4.0;
    const double r = 19 - 8 * t;
    for (int k = 0; k < 10; ++k) {
        const double a = k * 2 * kPi / 10 + t * 1.3;
        const double x = 20 + std::cos(a) * r, y = 20 + std::sin(a) * r;
        // Each spark drags a short trail back along its path.
        const double ta = a - 0.45;
        strokeLine(cr, {{20 + std::cos(ta) * (r + 3), 20 + std::sin(ta) * (r + 3)}, {x, y}}, 1.4,
                   k % 2 ? pal::magic : pal::goldLight, 0.7, true);
        sparkle(cr, x, y, 2.6 + 1.2 * std::sin(k + i * 1.7), k % 2 ? pal::magic : pal::goldLight);
    }
}

struct Burst {
    Rgb chip, chipDark, dust;
    bool sparks, rivets, pixels;
};

// Rows 1 .. 4: pieces flying out of the cell; the main action sits in the first three frames.
void removeStone(cairo_t* cr, int i, const Burst& b, std::uint64_t seed)
{
    const double t = (i + 0.6) / 4.6;
    const double spread = smoothstep(t * 1.1);
    const double alpha = i <= 2 ? 1.0 : 1.0 - (i - 2) * 0.35;
    Rng rng(seed);
    if (b.pixels) {
        static const unsigned kC64[] = {0xFFFFFF, 0x883932, 0x67B6BD, 0x8B3F96, 0x55A049, 0x40318D,
                                        0xBFCE72, 0x8B5429, 0xB86962, 0xA0A0A0, 0x94E089, 0x7869C4};
        cairo_save(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        for (int k = 0; k < 22; ++k) {
            const double a = rng.range(0, 2 * kPi), v = rng.range(0.3, 1.0);
            const double d = 3 + 18 * v * spread;
            const double x = std::floor((20 + std::cos(a) * d) / 4) * 4,
                         y = std::floor((20 + std::sin(a) * d + 6 * spread * spread) / 4) * 4;
            const double s = (k % 3 == 0 ? 8 : 4) * (i >= 3 ? 0.5 : 1);
            source(cr, hex(kC64[rng.integer(0, 11)]), alpha);
            cairo_rectangle(cr, x, y, s, s);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        return;
    }
    // A puff of dust behind the pieces.
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + 0.3, d = 4 + 9 * spread;
        const double r = 4 + 6 * spread;
        ellipse(cr, 20 + std::cos(a) * d, 20 + std::sin(a) * d, r, r, Paint(b.dust, 0.55 * alpha * (1 - 0.5 * spread)),
                0);
    }
    for (int k = 0; k < 12; ++k) {
        const double a = rng.range(0, 2 * kPi), v = rng.range(0.4, 1.0);
        const double d = 4 + 20 * v * spread;
        const double x = 20 + std::cos(a) * d, y = 20 + std::sin(a) * d + 7 * spread * spread;
        const double s = rng.range(2.2, 4.2) * (1 - 0.35 * spread);
        const double rot = rng.range(0, 2 * kPi) + i * 0.9;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rot);
        cairo_push_group(cr);
        if (b.rivets && k % 3 == 0) {
            ellipse(cr, 0, 0, s * 0.7, s * 0.7, shade(b.chip, -s, -s, 2 * s, 2 * s, 0.6, 0.4), 0.8);
        } else {
            polygon(cr, {{-s, -s * 0.6}, {s * 0.8, -s * 0.8}, {s, s * 0.5}, {-s * 0.4, s * 0.9}},
                    shade(k % 2 ? b.chip : b.chipDark, -s, -s, 2 * s, 2 * s, 0.35, 0.3), 0.9);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    if (b.sparks) {
        for (int k = 0; k < 8; ++k) {
            const double a = rng.range(0, 2 * kPi), d0 = 3 + 12 * spread, d1 = d0 + 6;
            strokeLine(cr,
                       {{20 + std::cos(a) * d0, 20 + std::sin(a) * d0}, {20 + std::cos(a) * d1, 20 + std::sin(a) * d1}},
                       1.3, k % 2 ? pal::w2Spark : pal::fireCore, alpha);
        }
    }
}

void wandMagic(cairo_t* cr, int n)
{
    static const Burst kBursts[] = {
        {pal::w1Brick, pal::w1BrickDark, hex(0xC49A7A), false, false, false},  // world 1
        {pal::w2Steel, pal::w2Brass, hex(0xA8B8C8), true, true, false},        // world 2
        {pal::w3Rock, pal::w3RockDark, hex(0xB0BCCC), false, false, false},    // world 3
        {pal::c64Border, pal::c64Screen, pal::c64Border, false, false, true},  // the 8-bit world
    };
    const int row = n / 5, i = n % 5;
    if (row == 0)
        makeStone(cr, i);
    else
        removeStone(cr, i, kBursts[row - 1], 100 + row);
}

}  // namespace

PictureList effectPictures()
{
    PictureList list = {
        sheet("bilder/effekt_wolke.png", 36, 33, 13, 1, dust),
        sheet("bilder/effekt_stern_40x40.png", 40, 40, 8, 1, smallStar),
        sheet("bilder/effekt_stern_80x80.png", 80, 80, 3, 3, bigStar),
        sheet("bilder/effekt_steinweg_40x40.png", 40, 40, 5, 5, wandMagic),
    };
    // The file name of the 400 number says 5; the value it shows is 400.
    const std::pair<const char*, const char*> numbers[] = {{"bilder/effekt_zahlen1_30x20.png", "100"},
                                                           {"bilder/effekt_zahlen2_30x20.png", "200"},
                                                           {"bilder/effekt_zahlen3_30x20.png", "300"},
                                                           {"bilder/effekt_zahlen5_30x20.png", "400"}};
    for (const auto& [path, value] : numbers) {
        const std::string v = value;
        list.push_back(sheet(path, 30, 20, 11, 1, [v](cairo_t* cr, int n) { scoreNumber(cr, n, v.c_str()); }));
    }
    return list;
}

}  // namespace fig
