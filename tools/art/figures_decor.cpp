// Decorations of level 1 (fire bowls) and level 40 (a fluttering leaf, small campfires).
#include "figures.h"

#include <cmath>

namespace fig {

using namespace draw;

namespace {

void fireBowl(cairo_t* cr, int n)
{
    // Small flames licking over a flat iron bowl; frames 0 .. 1 shown, 2 continues.
    const double phase = n / 3.0;
    for (int k = 0; k < 3; ++k) flame(cr, 6 + k * 4, 6.5, 4.5, 5.5 + (k == 1 ? 1.0 : 0.0), phase + k * 0.3, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 1, 5.5);
    cairo_line_to(cr, 19, 5.5);
    cairo_curve_to(cr, 18, 9, 14, 9.5, 10, 9.5);
    cairo_curve_to(cr, 6, 9.5, 2, 9, 1, 5.5);
    cairo_close_path(cr);
    fillStroke(cr, vertical(hex(0x8A8E98), hex(0x3A3E48), 5.5, 9.5), kOutlineSmall);
    strokeLine(cr, {{1.5, 5.8}, {18.5, 5.8}}, 1.0, pal::w2Brass);
}

void leaf(cairo_t* cr, int n)
{
    // A leaf tipping to and fro in the breeze: frames 0 .. 2, back and forth.
    const double t = n / 3.0;
    const double angle = -0.5 + 0.45 * n;
    const double flip = std::cos(kPi * t * 0.8);  // turns a little, showing its pale back
    const Rgb green = flip > 0.3 ? pal::w0Grass : mix(pal::w0Grass, hex(0xC8E89A), 0.5);
    cairo_save(cr);
    cairo_translate(cr, 12.5, 12.5 + std::sin(kPi * t) * 1.5);
    cairo_rotate(cr, angle);
    cairo_scale(cr, 1, std::max(0.45, std::fabs(flip)));
    strokeLine(cr, {{0, 9}, {0, 11.5}}, 1.3, darken(green, 0.45));
    std::vector<Pt> pts = {{0, -10.5}, {5, -6}, {6.5, 0}, {4, 6}, {0, 9}, {-4, 6}, {-6.5, 0}, {-5, -6}};
    smooth(cr, pts, shade(green, -6.5, -10.5, 13, 19.5, 0.35, 0.3), kOutlineSmall, darken(green, 0.6));
    strokeLine(cr, {{0, 8.5}, {0, -8.5}}, 0.8, darken(green, 0.35));
    for (int k = 0; k < 3; ++k) {
        const double y = 4 - k * 4;
        strokeLine(cr, {{0, y}, {3.8, y - 2.8}}, 0.6, darken(green, 0.3));
        strokeLine(cr, {{0, y}, {-3.8, y - 2.8}}, 0.6, darken(green, 0.3));
    }
    cairo_restore(cr);
}

void smallFire(cairo_t* cr, int n)
{
    // A little campfire on two sticks, flickering through frames 0 .. 4 and back.
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 10, 27.5);
        cairo_rotate(cr, s * 0.3);
        roundRect(cr, -8.5, -1.6, 17, 3.2, 1.6, vertical(pal::w1Wood, pal::w1WoodDark, -1.6, 1.6), 1.0);
        ellipse(cr, s * 7.5, 0, 1.2, 1.5, hex(0xD8B080), 0.6);
        cairo_restore(cr);
    }
    flame(cr, 10, 26.5, 10, 17 + (n % 2) * 1.5, n / 5.0, kOutlineSmall);
    sparkle(cr, 10 + 3 * std::sin(n * 1.3), 7 - n * 0.6, 1.4, pal::fireCore, 0.9);
}

}  // namespace

PictureList decorationPictures()
{
    return {
        sheet("bilder/effekt_Schale_20x10.png", 20, 10, 3, 1, fireBowl),
        sheet("bilder/effekt_Blatt_25x25.png", 25, 25, 4, 1, leaf),
        sheet("bilder/Monster_Feuer_20x30.png", 20, 30, 6, 1, smallFire),
    };
}

}  // namespace fig
