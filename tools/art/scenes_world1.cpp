// Backdrops of world 1 (the castle cellars) and of the first level (the meadow).
#include <cmath>
#include <tuple>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

// The painters below lay everything out for this canvas, so it has to agree with the 640 by 560
// that world1_pictures passes along with them.
constexpr double kW = 640, kH = 560;

// Stands on y = bottom. The sides are pulled towards 0.56 w but reach 0.525 w at mid-height, so
// with w = 50 the belly lies 26.25 either side of cx and the ends 21.
void barrel(cairo_t* cr, double cx, double bottom, double w, double h, double line)
{
    const double top = bottom - h;
    auto body = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, cx - w * 0.42, top);
        cairo_curve_to(c, cx - w * 0.56, top + h * 0.3, cx - w * 0.56, top + h * 0.7, cx - w * 0.42, bottom);
        cairo_line_to(c, cx + w * 0.42, bottom);
        cairo_curve_to(c, cx + w * 0.56, top + h * 0.7, cx + w * 0.56, top + h * 0.3, cx + w * 0.42, top);
        cairo_close_path(c);
    };
    shape(cr, body,
          Paint::linear(cx - w / 2, 0, cx + w / 2, 0,
                        {{0, lighten(pal::w1Wood, 0.15)}, {0.4, pal::w1Wood}, {1, darken(pal::w1WoodDark, 0.3)}}),
          line);
    for (double t : {0.18, 0.82}) {
        strokeLine(cr, {{cx - w * 0.5, top + h * t}, {cx, top + h * t + 3}, {cx + w * 0.5, top + h * t}}, line * 2.2,
                   hex(0x4A4A50), 1, true);
    }
    ellipse(cr, cx, top, w * 0.42, h * 0.07, vertical(pal::w1Wood, pal::w1WoodDark, top - 4, top + 4), line);
}

// Fills a quarter circle below the corner (x, y): i = 0 runs level and i = 4 straight down. dirX
// is 1 for a web spreading right and -1 for one spreading left.
void cobweb(cairo_t* cr, double x, double y, double size, int dirX)
{
    std::vector<Pt> ends;
    for (int i = 0; i <= 4; ++i) {
        const double a = i / 4.0 * kPi / 2;
        ends.push_back({x + dirX * std::cos(a) * size, y + std::sin(a) * size});
        strokeLine(cr, {{x, y}, ends.back()}, 1.0, pal::w3Fog, 0.45);
    }
    for (double k : {0.3, 0.55, 0.8}) {
        std::vector<Pt> ring;
        for (const Pt& e : ends) ring.push_back({x + (e.x - x) * k, y + (e.y - y) * k});
        strokeLine(cr, ring, 1.0, pal::w3Fog, 0.4, true);
    }
}

void cellar(cairo_t* cr)
{
    sd::bricks(cr, 0, 0, kW, kH, 34, 15, mix(pal::w1Brick, pal::w1Vault, 0.45), darken(pal::w1Mortar, 0.1), 0.35, 11);
    // Three deep vaults; the posts between them carry the ceiling beam.
    for (double cx : {110.0, 320.0, 530.0}) {
        sd::arch(cr, cx, kH, 168, 400, darken(pal::w1Vault, 0.1), mix(pal::w1Brick, pal::w1BrickDark, 0.5), kOutline);
        // Deeper in the dark: faint barrels and a glimmer of light.
        glow(cr, cx, kH - 150, 90, pal::fire, 0.12);
        cobweb(cr, cx - 84, kH - 316, 46, 1);
    }
    // Each vault keeps something else: barrels, a great cask, crates and sacks.
    barrel(cr, 75, kH - 8, 46, 62, kOutline);
    barrel(cr, 128, kH - 4, 50, 68, kOutline);
    // This bottom at kH - 70 meets the left barrel's top (8 + 62) and dips 2 below the right one's
    // (4 + 68), so a change to the lower two has to be carried over here.
    barrel(cr, 102, kH - 70, 44, 56, kOutline);
    // Largest disc first, since a later one covers the middle of those before it; r = 50 alone
    // takes the darker wood. The lowest point, kH - 74 + 62 = kH - 12, touches the stand drawn
    // next.
    for (double r : {62.0, 50.0, 34.0, 12.0})
        ellipse(cr, 320, kH - 74, r, r,
                shade(r > 40 && r < 60 ? darken(pal::w1Wood, 0.15) : pal::w1Wood, 258, kH - 136, 124, 124), kOutline);
    cairo_new_path(cr);
    cairo_rectangle(cr, 262, kH - 12, 116, 12);
    fillStroke(cr, vertical(pal::w1WoodDark, darken(pal::w1WoodDark, 0.3), kH - 12, kH), kOutline);
    // The third crate ends at kH - 104 + 48 = kH - 56, the top of the first, and so rests on it.
    // Naming std::tuple in the first entry lets the type of the list be deduced.
    for (const auto& [x, y, s] : {std::tuple{478.0, kH - 56, 56.0}, {536.0, kH - 50, 50.0}, {500.0, kH - 104, 48.0}}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y, s, s);
        fillStroke(cr, shade(mix(pal::w1Wood, pal::gold, 0.15), x, y, s, s), kOutline);
        strokeLine(cr, {{x + 4, y + 4}, {x + s - 4, y + s - 4}}, 4, pal::w1WoodDark);
        strokeLine(cr, {{x + s - 4, y + 4}, {x + 4, y + s - 4}}, 4, pal::w1WoodDark);
    }
    smooth(cr, {{590, kH}, {584, kH - 40}, {600, kH - 62}, {616, kH - 40}, {612, kH}},
           shade(hex(0xC8B080), 580, kH - 62, 40, 62), kOutline);
    for (double px : {215.0, 425.0}) {
        cairo_new_path(cr);
        // Starts at y = 20 and runs past the bottom of the picture; the beam, drawn afterwards
        // down to y = 24, covers the upper end.
        cairo_rectangle(cr, px - 12, 20, 24, kH);
        fillStroke(cr, Paint::linear(px - 12, 0, px + 12, 0, {{0, lighten(pal::w1Wood, 0.1)}, {1, pal::w1WoodDark}}),
                   kOutline);
        for (int side : {-1, 1}) strokeLine(cr, {{px + side * 12, 110}, {px + side * 62, 26}}, 12, pal::w1WoodDark);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, -4, -4, kW + 8, 28);
    fillStroke(cr, vertical(pal::w1Wood, pal::w1WoodDark, 0, 24), kOutline);
    // Warm pools of light from the fire bowls and damp puddles on the floor.
    for (double gx : {215.0, 425.0}) glow(cr, gx, 170, 120, pal::fire, 0.16);
    for (double px : {60.0, 300.0, 590.0}) {
        ellipse(cr, px, kH - 12, 38, 6, Paint(pal::w0Sky, 0.18), 0);
        ellipse(cr, px - 8, kH - 13, 14, 2, Paint(pal::white, 0.2), 0);
    }
    // Stays last, because it has to tint everything painted above.
    sd::veil(cr, kW, kH, pal::w1Vault, 0.28);
}

void flower(cairo_t* cr, double x, double y, double r, Rgb c)
{
    // Neighbouring petals sit 1.18 r apart and are 1.5 r wide, so they overlap without gaps. The
    // whole flower reaches 1.75 r from its centre.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        ellipse(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, r * 0.75, c, 0);
    }
    ellipse(cr, x, y, r * 0.6, r * 0.6, pal::gold, 0);
}

// The trunk's foot is at ground and the crown tops out (150 + 45) * s above it, 156 for s = 0.8.
// The outline width does not scale with s.
void tree(cairo_t* cr, double x, double ground, double s)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 9 * s, ground - 90 * s, 18 * s, 90 * s);
    fillStroke(cr, Paint::linear(x - 9 * s, 0, x + 9 * s, 0, {{0, pal::w1Wood}, {1, pal::w1WoodDark}}), kOutline);
    for (const auto& [dx, dy, r] : {std::tuple{-30.0, -110.0, 42.0}, {28.0, -118.0, 44.0}, {0.0, -150.0, 50.0}}) {
        ellipse(cr, x + dx * s, ground + dy * s, r * s, r * s * 0.9,
                shade(mix(pal::w0Grass, hex(0x2E7A30), 0.4), x + (dx - r) * s, ground + (dy - r) * s, 2 * r * s,
                      2 * r * s),
                kOutline);
    }
}

void meadow(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillStroke(cr, vertical(darken(pal::w0Sky, 0.1), lighten(pal::w0Sky, 0.55), 0, 330), 0);
    glow(cr, 540, 80, 150, pal::goldLight, 0.55);
    ellipse(cr, 540, 80, 36, 36, shade(pal::energyYellow, 504, 44, 72, 72, 0.5, 0.1), 0);
    sd::cloud(cr, 140, 90, 200, 45, pal::white, 0.85);
    sd::cloud(cr, 380, 150, 160, 35, pal::white, 0.75);
    // Far hills with the castle, hazy with distance.
    smooth(cr, {{-20, 320}, {120, 250}, {260, 290}, {420, 230}, {560, 270}, {680, 250}, {680, 600}, {-20, 600}},
           vertical(mix(pal::w0Grass, pal::w0Sky, 0.55), mix(pal::w0Grass, pal::w0Sky, 0.3), 230, 400), 0);
    sd::castle(cr, 390, 262, 0.55, mix(hex(0xB8B0A8), pal::w0Sky, 0.35), mix(pal::heroCap, pal::w0Sky, 0.35), 0);
    // The near meadow rolls gently; a sandy path winds towards the castle.
    smooth(cr, {{-20, 380}, {160, 340}, {340, 370}, {520, 330}, {680, 360}, {680, 600}, {-20, 600}},
           vertical(lighten(pal::w0Grass, 0.15), darken(pal::w0Grass, 0.15), 330, 560), kOutline);
    // Narrowing from 130 at the foot to 16 at the far end gives the path its depth. The foot lies
    // at y = 562, just below the picture.
    smooth(cr, {{250, 562}, {330, 470}, {430, 410}, {470, 352}, {486, 352}, {470, 412}, {400, 480}, {380, 562}},
           vertical(hex(0xE8D08A), hex(0xC8A660), 350, 560), 0);
    tree(cr, 70, 420, 1.0);
    tree(cr, 600, 400, 0.8);
    // One generator feeds the flowers and then the grass, so changing the number of draws in the
    // first loop also moves the tufts of the second.
    Rng rng(5);
    const Rgb colours[] = {pal::white, pal::brausePink, pal::brauseLemon, pal::magic, pal::heroCap};
    for (int i = 0; i < 140; ++i) {
        const double y = rng.range(380, 555);
        const double x = rng.range(0, kW);
        // Comes after both draws, and the colour follows i, so leaving out a flower does not
        // disturb the later ones.
        if (x > 230 && x < 420 && y > 440) continue;  // keep the path clear
        // Lower in the picture means nearer: r grows from 1.5 at y = 380 to about 4.4 at y = 555.
        flower(cr, x, y, 1.5 + (y - 380) / 60, colours[i % 5]);
    }
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, kW), y = rng.range(390, 560);
        strokeLine(cr, {{x, y}, {x + rng.range(-3, 3), y - rng.range(6, 12)}}, 1.5, darken(pal::w0Grass, 0.25), 0.7);
    }
    sd::veil(cr, kW, kH, pal::w0Sky, 0.12);
}

}  // namespace

PictureList world1_pictures()
{
    return {single("bilder/hintergrund_welt1.png", 640, 560, cellar),
            single("bilder/hintergrund_welt0.png", 640, 560, meadow)};
}
