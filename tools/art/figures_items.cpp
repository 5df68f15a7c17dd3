// Items: door, keys, money, potions, the save stone, surprises and the light switch sheet.
#include "figures.h"

#include <cmath>

namespace fig {

using namespace draw;

namespace {

// Draws the pick-up and scenery pictures frame by frame with cairo. itemPictures() ties each PNG
// name to a cell size, a grid and a drawing function, which gets a context and the frame number n.
// The pose and light of a frame come from n alone, so frames share no changing state and can be
// drawn in any order. Coordinates are pixels inside one cell with y growing downward, and parts
// are painted from back to front, so the order of calls decides what covers what. Moves, turns and
// clips sit between cairo_save and cairo_restore, so they end with the part that needs them.
constexpr double kLine = 1.5;  // items sit inside a 40 px cell

// ---- door --------------------------------------------------------------------------

void archPath(cairo_t* cr, double x0, double x1, double top, double bottom)
{
    // The radius is half the width, so the half circle meets both jambs without a step: x0 = 7, x1
    // = 35 and top = 3 give 14, centred on (21, 17). The angles from kPi to 2 * kPi run over the
    // top because y grows downward. The outline is only added to the current path, so a caller
    // that clips with it has to start a new path first.
    const double r = (x1 - x0) / 2;
    cairo_move_to(cr, x0, bottom);
    cairo_line_to(cr, x0, top + r);
    cairo_arc(cr, x0 + r, top + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
}

// Frame 0 is the closed door and returns early; later frames show the open one. Both start with
// the stone arch, because the doorway is painted over its middle.
void door(cairo_t* cr, int n)
{
    const double x0 = 7, x1 = 35, top = 3, bottom = 40;
    // Stone arch around the doorway.
    shape(
        cr, [&](cairo_t* c) { archPath(c, x0 - 5, x1 + 5, top - 2, bottom); },
        shade(hex(0x9A8F86), x0 - 5, top, 38, 37, 0.3, 0.35), kLine);
    // Joints between the stones, one every 30 degrees from the left side over the top to the
    // right. They fan out from (21, 17), the centre of the doorway's half circle, and start at
    // radius 14.5, just clear of its 14.
    for (int k = 0; k < 7; ++k) {
        const double a = kPi + k * kPi / 6;
        strokeLine(cr,
                   {{21 + std::cos(a) * 14.5, top + 14 + std::sin(a) * 14.5},
                    {21 + std::cos(a) * 19, top + 14 + std::sin(a) * 19}},
                   0.8, darken(hex(0x9A8F86), 0.5), 0.8);
    }
    if (n == 0) {
        // Closed: planks, iron bands and a lock.
        shape(
            cr, [&](cairo_t* c) { archPath(c, x0, x1, top, bottom); },
            Paint::linear(x0, 0, x1, 0, {{0, lighten(pal::w1Wood, 0.2)}, {0.5, pal::w1Wood}, {1, pal::w1WoodDark}}),
            kLine);
        for (double px : {14.0, 21.0, 28.0}) strokeLine(cr, {{px, top + 3}, {px, bottom}}, 0.9, pal::w1WoodDark);
        for (double by : {13.0, 30.0}) {
            roundRect(cr, x0 + 0.5, by, x1 - x0 - 1, 3, 1, shade(hex(0x5A5E66), x0, by, 28, 3), 0.9);
            for (double rx : {10.0, 21.0, 32.0}) ellipse(cr, rx, by + 1.5, 0.8, 0.8, hex(0xC8CCD4), 0);
        }
        roundRect(cr, 25, 20, 7, 8, 1.5, shade(pal::gold, 25, 20, 7, 8), 1.0);
        ellipse(cr, 28.5, 23, 1.1, 1.1, pal::outline, 0);
        strokeLine(cr, {{28.5, 23.5}, {28.5, 26}}, 1.0, pal::outline);
        return;
    }
    // Open: a warm, flickering light inside; the leaf folded against the left jamb.
    const double phase = (n - 1) / 5.0;
    // Two sines of different speed make the flicker uneven. phase goes from 0 at frame 1 to 1 at
    // frame 6, one full cycle. The sum stays between 0.05 and 0.95, so the brightness, glow size
    // and opacity built from it stay positive.
    const double flick = 0.5 + 0.25 * std::sin(2 * kPi * phase) + 0.2 * std::sin(4 * kPi * phase + 1.0);
    shape(
        cr, [&](cairo_t* c) { archPath(c, x0, x1, top, bottom); },
        Paint::radial(21, 24, 21, 26, 22,
                      {{0, lighten(pal::fireCore, 0.4 * flick)}, {0.5, pal::fire}, {1, darken(pal::fire, 0.45)}}),
        kLine);
    // The clip holds the wandering glow and the rays inside the doorway. The path is cleared first
    // because cairo_save does not put it aside, and a leftover outline would become part of the
    // clip.
    cairo_save(cr);
    cairo_new_path(cr);
    archPath(cr, x0, x1, top, bottom);
    cairo_clip(cr);
    glow(cr, 21 + 2 * std::sin(2 * kPi * phase), 24, 12 + 4 * flick, pal::white, 0.6);
    // Rays on the floor from the doorway.
    polygon(cr, {{12, 40}, {30, 40}, {26, 30}, {16, 30}}, Paint(pal::fireCore, 0.35 + 0.2 * flick), 0);
    cairo_restore(cr);
    // The open leaf, seen edge-on from the hinge side.
    polygon(cr, {{x0 - 1, top + 8}, {x0 + 4, top + 5}, {x0 + 4, bottom}, {x0 - 1, bottom}},
            vertical(pal::w1Wood, pal::w1WoodDark, top, bottom), kLine);
    // Circles once per light cycle. It comes after the restore, so the doorway's clip no longer
    // cuts it.
    sparkle(cr, 21 + 6 * std::cos(2 * kPi * phase), 16 + 4 * std::sin(2 * kPi * phase), 2.5, pal::white, 0.9);
}

// ---- money and gems ------------------------------------------------------------------

void gem(cairo_t* cr, int n, Rgb color)
{
    // A brilliant cut seen from the side: crown on top, pointed pavilion below.
    const double cx = 8, top = 3, girdle = 7, tip = 14.5;
    // The facet lines below are built from the same cx, top, girdle and tip and follow when these
    // change. The shading box and the glint points are plain cell coordinates and have to be moved
    // by hand.
    polygon(cr, {{cx - 4, top}, {cx + 4, top}, {cx + 7, girdle}, {cx, tip}, {cx - 7, girdle}},
            shade(color, 1, 3, 14, 12, 0.45, 0.35), kOutlineSmall);
    strokeLine(cr, {{cx - 7, girdle}, {cx + 7, girdle}}, 0.7, darken(color, 0.5));
    strokeLine(cr, {{cx - 2, top}, {cx - 3, girdle}, {cx, tip}, {cx + 3, girdle}, {cx + 2, top}}, 0.6,
               lighten(color, 0.5), 0.9);
    polygon(cr, {{cx - 3.5, top + 0.6}, {cx - 1, top + 0.6}, {cx - 2.5, girdle - 0.5}, {cx - 5.5, girdle - 0.5}},
            Paint(pal::white, 0.55), 0);
    // The glint wanders over the facets.
    static const Pt kGlint[] = {{5, 5}, {9, 4.5}, {11.5, 7.5}, {8, 10}};
    // n indexes kGlint directly, so a gem sheet may have no more frames than the table has points,
    // which is four.
    sparkle(cr, kGlint[n].x, kGlint[n].y, 3.2, pal::white);
}

// kind indexes kLooks and has to be 0 to 2. The sheet passes n / 2 and n % 2 == 1, so each vase
// takes two frames: n = 3 is kind 1 with the glint.
void vaseShape(cairo_t* cr, int kind, bool glint)
{
    struct Look {
        Rgb body, band;
        std::vector<Pt> right;  // right half outline, top to bottom
    };
    static const Look kLooks[] = {
        {hex(0x3C78C8), pal::gold, {{4, 6}, {4.5, 9}, {10, 16}, {13, 24}, {11, 32}, {7, 37}}},       // round belly
        {hex(0xC8462E), hex(0x2A1B14), {{6, 5}, {5, 10}, {8, 15}, {9, 26}, {8.5, 33}, {6, 37}}},     // tall amphora
        {hex(0x2E9C78), pal::goldLight, {{7, 10}, {8, 12}, {14, 18}, {15, 25}, {12, 33}, {6, 37}}},  // wide urn
    };
    const Look& l = kLooks[kind];
    std::vector<Pt> pts;
    // The table holds distances from the middle line x = 20. The right side is added going down
    // and the left side going back up, which gives one closed loop without a crossing: the first
    // vase runs from (24, 6) down to (27, 37), then from (13, 37) up to (16, 6).
    for (const Pt& p : l.right) pts.push_back({20 + p.x, p.y});
    for (auto it = l.right.rbegin(); it != l.right.rend(); ++it) pts.push_back({20 - it->x, it->y});
    softShadow(
        cr, [&](cairo_t* c) { pathSmooth(c, pts, true); }, 1.5, 1, 1.5, 0.3);
    smooth(cr, pts, shade(l.body, 6, 5, 28, 33, 0.5, 0.4), kLine);
    // A painted band and the dark mouth.
    cairo_save(cr);
    // With the body outline as the clip, the band can be a plain rectangle across the whole cell
    // and still end at the edge of each vase, however wide it is.
    cairo_new_path(cr);
    pathSmooth(cr, pts, true);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 21, 40, 3);
    source(cr, l.band, 0.9);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) ellipse(cr, 11 + k * 4.5, 27.5, 1.1, 1.1, Paint(l.band, 0.9), 0);
    cairo_restore(cr);
    // The mouth takes its height and half width from the first outline point, so it fits the rim
    // of each shape. The first vase gets y = 6 and half width 4.
    ellipse(cr, 20, l.right[0].y, l.right[0].x, 1.5, darken(l.body, 0.6), kLine * 0.8);
    gloss(cr, 14, 17, 2.5, 5, 0.75);
    if (glint) sparkle(cr, 14, 13, 5, pal::white);
}

// c is the cosine of the turning angle, a sixteenth of a turn per frame, so n = 16 repeats n = 0.
// Its size gives the visible width and its sign the face that shows. For n = 2, c is about 0.71,
// rx about 8.8 and thick about 1.6.
void coin(cairo_t* cr, int n)
{
    const double c = std::cos(2 * kPi * n / 16.0);
    // Without the lower bound of 1.6 the coin would shrink to nothing at n = 4 and n = 12, where
    // it stands edge-on.
    const double rx = std::max(1.6, 12.5 * std::fabs(c)), ry = 12.5;
    const double thick = 2.2 * std::sqrt(1 - c * c);
    const double cx = 15, cy = 15;
    // The rim shows as the coin turns edge-on.
    if (thick > 0.2) ellipse(cr, cx + thick * (c < 0 ? -1 : 1) * 0.5, cy, rx, ry, pal::goldDark, kOutlineSmall);
    // The face covers most of the rim ellipse, which was shifted by half the thickness, so only a
    // crescent of rim is left on one side. The back of the coin, c below 0, is mixed darker.
    ellipse(cr, cx, cy, rx, ry,
            shade(c < 0 ? mix(pal::gold, pal::goldDark, 0.35) : pal::gold, cx - rx, cy - ry, 2 * rx, 2 * ry, 0.5, 0.35),
            kOutlineSmall);
    // Ring and star are laid out for a coin seen from the front and squeezed sideways by the
    // scale, with a negative factor mirroring them on the back. The test drops them at n = 4 and n
    // = 12, where they would be too narrow to read.
    if (rx > 4) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx / 12.5 * (c < 0 ? -1 : 1), 1);
        cairo_new_path(cr);
        pathEllipse(cr, 0, 0, 9.5, 9.5);
        source(cr, pal::goldDark, 0.8);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // A little star stamped on the face.
        cairo_new_path(cr);
        pathStar(cr, 0, 0, 6.5, 2.8, 5);
        fillStroke(cr, Paint(pal::goldLight), 0.8, pal::goldDark);
        cairo_restore(cr);
    }
    gloss(cr, cx - rx * 0.4, cy - 6, std::max(1.0, rx * 0.25), 3, 0.8);
    if (n == 4 || n == 12) sparkle(cr, cx + 4, cy - 8, 4, pal::white);
}

// ---- small pick-ups -----------------------------------------------------------------

void heartItem(cairo_t* cr, int n)
{
    // The size runs 1, 1.12, 1, 0.88, 1 over the five frames, so the last one joins the first. The
    // sparkle at n = 1 falls on the largest beat.
    const double beat = 1 + 0.12 * std::sin(2 * kPi * n / 4.0);
    ellipse(cr, 16.5, 30, 8, 1.6, Paint(pal::shadow, 0.25), 0);
    cairo_save(cr);
    // The origin is near the foot of the heart, so scaling makes it grow upward while the shadow,
    // drawn before, keeps its size.
    cairo_translate(cr, 16, 29.5);
    cairo_scale(cr, beat, beat);
    heart(cr, 0, -11, 24, kLine);
    cairo_restore(cr);
    if (n == 1) sparkle(cr, 9, 10, 3.5, pal::white);
}

void potion(cairo_t* cr, double cx, double bottom, double w, double h, Rgb glass, Rgb liquid, double level)
{
    const double neckW = w * 0.32, top = bottom - h;
    auto bottle = [&](cairo_t* c) {
        cairo_move_to(c, cx - neckW / 2, top + h * 0.08);
        cairo_line_to(c, cx - neckW / 2, top + h * 0.34);
        cairo_curve_to(c, cx - w / 2, top + h * 0.42, cx - w / 2, top + h * 0.55, cx - w / 2, top + h * 0.7);
        cairo_curve_to(c, cx - w / 2, bottom + 0.2, cx - w * 0.2, bottom, cx, bottom);
        cairo_curve_to(c, cx + w * 0.2, bottom, cx + w / 2, bottom + 0.2, cx + w / 2, top + h * 0.7);
        cairo_curve_to(c, cx + w / 2, top + h * 0.55, cx + w / 2, top + h * 0.42, cx + neckW / 2, top + h * 0.34);
        cairo_line_to(c, cx + neckW / 2, top + h * 0.08);
        cairo_close_path(c);
    };
    ellipse(cr, cx + 1, bottom, w * 0.5, 1.5, Paint(pal::shadow, 0.25), 0);
    shape(cr, bottle, Paint(lighten(glass, 0.6), 0.9), 0);
    // The liquid is a rectangle wider than the bottle and reaching below it; the clip gives it the
    // shape of the glass.
    cairo_save(cr);
    cairo_new_path(cr);
    bottle(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w, bottom - h * level, 2 * w, h);
    shade(liquid, cx - w / 2, bottom - h * level, w, h * level, 0.35, 0.35).apply(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline is stroked in a second pass with a fully transparent fill. Stroked together with
    // the glass, its inner half would be covered by the liquid.
    shape(cr, bottle, Paint(glass, 0.0), kLine);
    roundRect(cr, cx - neckW / 2 - 1, top, neckW + 2, h * 0.12, 1, shade(pal::w1Wood, cx - 3, top, 6, 4), 1.0);
    gloss(cr, cx - w * 0.25, bottom - h * 0.42, w * 0.1, h * 0.16, 0.85);
}

void seeThrough(cairo_t* cr, int n)
{
    const double t = n / 4.0;
    potion(cr, 16, 30, 17, 25, hex(0xBFE6FF), hex(0x8FD0FF), 0.55);
    // A ghostly wisp curling up from the bottle.
    for (int k = 0; k < 3; ++k) {
        // The three puffs are a third of a cycle apart. fmod sends a puff back to the neck when p
        // reaches 1, and since its opacity has faded towards 0 by then, the jump does not show.
        // Frame 4 has the same puffs as frame 0.
        const double p = std::fmod(t + k / 3.0, 1.0);
        const double x = 16 + 5 * std::sin(2 * kPi * p + k), y = 8 - 7 * p;
        ellipse(cr, x, y, 2.5 + 2 * p, 1.8 + 1.2 * p, Paint(pal::white, 0.75 * (1 - p)), 0);
    }
    sparkle(cr, 10 + 12 * t, 18, 2.5, pal::white, 0.9);
}

void saveStone(cairo_t* cr, int n)
{
    // The sheet holds two runs of five frames: 0 to 4 the grey stone, 5 to 9 the green one after
    // use. t goes from 0 to 1 in each, so n = 7 is the used stone at t = 0.5.
    const bool used = n >= 5;
    const double t = (n % 5) / 4.0;
    const Rgb crystal = used ? hex(0x5EE87A) : hex(0x8A9CB4);
    // Stone plinth, the crystal on top, its glow pulsing.
    polygon(cr, {{9, 39}, {31, 39}, {28, 32}, {12, 32}}, shade(hex(0x8C8074), 9, 32, 22, 7, 0.3, 0.35), kLine);
    if (used)
        glow(cr, 20, 20, 18, crystal, 0.45 + 0.3 * t);
    else
        glow(cr, 20, 20, 12, crystal, 0.15 + 0.1 * t);
    polygon(cr, {{20, 4}, {27, 15}, {25, 32}, {15, 32}, {13, 15}}, shade(crystal, 13, 4, 14, 28, 0.55, 0.35), kLine);
    strokeLine(cr, {{20, 4}, {20, 32}}, 0.8, lighten(crystal, 0.5), 0.8);
    strokeLine(cr, {{13, 15}, {20, 19}, {27, 15}}, 0.8, darken(crystal, 0.35), 0.8);
    gloss(cr, 17, 13, 1.5, 4, 0.7);
    if (used) {
        sparkle(cr, 12 + 16 * t, 8 + 4 * std::sin(kPi * t), 3.5, pal::white);
        sparkle(cr, 28 - 14 * t, 24, 2.5, lighten(crystal, 0.6));
    }
}

void poison(cairo_t* cr, int n)
{
    potion(cr, 10, 38, 16, 26, hex(0x9EDC6A), hex(0x4CB83A), 0.62);
    // Skull on the label.
    ellipse(cr, 10, 28, 3.2, 2.9, pal::white, 0.9);
    polygon(cr, {{8, 30}, {12, 30}, {11.5, 32}, {8.5, 32}}, pal::white, 0.9);
    ellipse(cr, 8.8, 28, 0.9, 1.0, pal::outline, 0);
    ellipse(cr, 11.2, 28, 0.9, 1.0, pal::outline, 0);
    // Bubbles rising out of the neck, one set per frame.
    Rng rng(20 + n);
    for (int k = 0; k < 3; ++k) {
        // Bubbles are 3.2 apart and odd frames lift them by half of that, so two alternating
        // heights read as a steady rise. The seed depends on n, which gives each frame its own
        // sideways scatter.
        const double y = 10 - k * 3.2 - (n % 2) * 1.6;
        const double r = 1.2 + 0.5 * k;
        ellipse(cr, 10 + rng.range(-2.5, 2.5), y, r, r, Paint(hex(0x9EF07A), 0.85), 0.7, darken(pal::w2Acid, 0.4));
    }
}

void hourglass(cairo_t* cr, int n)
{
    // Frames 0 .. 3 turn it over (the run-out sand swings to the top), 4 .. 18 let it run.
    const bool turning = n < 4;
    // run is the share of sand that has fallen: 0 at n = 4, 0.5 at n = 11 and 1 at n = 18.
    const double run = turning ? 0.0 : (n - 4) / 14.0;
    cairo_save(cr);
    cairo_translate(cr, 20, 20);
    // While turning, all the sand is drawn in the lower bulb and the rotation carries it up. At n
    // = 4 the glass is drawn upright again with the sand in the upper bulb; its outline looks the
    // same after half a turn, so dropping the rotation there does not show.
    if (turning) cairo_rotate(cr, kPi * smoothstep(n / 4.0));
    const double top = -15, bottom = 15;
    const Rgb sand = hex(0xF0C060);
    auto glass = [&](cairo_t* c) {
        cairo_move_to(c, -9, top + 3);
        cairo_curve_to(c, -9, -5, -1.5, -2, -1.5, 0);
        cairo_curve_to(c, -1.5, 2, -9, 5, -9, bottom - 3);
        cairo_line_to(c, 9, bottom - 3);
        cairo_curve_to(c, 9, 5, 1.5, 2, 1.5, 0);
        cairo_curve_to(c, 1.5, -2, 9, -5, 9, top + 3);
        cairo_close_path(c);
    };
    shape(cr, glass, Paint(hex(0xDDF2FF), 0.8), 0);
    cairo_save(cr);
    cairo_new_path(cr);
    glass(cr);
    cairo_clip(cr);
    // Sand: the upper heap sinks while the lower one grows.
    const double upper = turning ? 0.0 : 1 - run, lower = turning ? 1.0 : run;
    // The bottom of this block stays at the neck, y = 0, and only its top sinks: from -12 when
    // full to -6.5 at half. The bulb's clip trims the sides.
    if (upper > 0) {
        cairo_new_path(cr);
        cairo_rectangle(cr, -10, -1 - 11 * upper, 20, 11 * upper + 1);
        source(cr, sand);
        cairo_fill(cr);
    }
    // The heap is a low roof whose peak rises twice as fast as its edges. At lower = 0.5 the edges
    // are at y = 9.5 and the peak at 7.
    if (lower > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, -10, bottom - 3);
        cairo_line_to(cr, -10, bottom - 3 - 5 * lower);
        cairo_line_to(cr, 0, bottom - 3 - 10 * lower);
        cairo_line_to(cr, 10, bottom - 3 - 5 * lower);
        cairo_line_to(cr, 10, bottom - 3);
        cairo_close_path(cr);
        source(cr, sand);
        cairo_fill(cr);
    }
    // The falling stream ends at the peak of the heap, so it shortens as the heap grows, and it
    // stops once run reaches 1.
    if (!turning && run < 1) strokeLine(cr, {{0, -1}, {0, bottom - 3 - 10 * lower}}, 1.0, sand);
    cairo_restore(cr);
    // The glass outline comes after the restore, since the clip would cut off its outer half, and
    // after the sand, which would otherwise cover the inner half.
    shape(cr, glass, Paint(pal::white, 0), 1.2);
    gloss(cr, -5, -9, 1.2, 3, 0.8);
    for (double y : {top, bottom - 3.0}) roundRect(cr, -12, y, 24, 3, 1.2, shade(pal::w1Wood, -12, y, 24, 3), 1.2);
    for (double x : {-10.5, 10.5}) strokeLine(cr, {{x, top + 2}, {x, bottom - 2}}, 1.6, pal::w1WoodDark);
    cairo_restore(cr);
}

void flamePickup(cairo_t* cr, int n)
{
    // One flicker cycle over frames 0 .. 12; the centre at x 18, the foot hidden below y 25.
    flame(cr, 18, 28, 12, 22, n / 13.0, kOutlineSmall);
}

void wandItem(cairo_t* cr, int n)
{
    // The row selects the state and the column the moment: n = 0 to 4 is the plain wand, 5 to 9
    // the broken one, 10 to 14 the bright one. The 5 has to match the column count of the sheet.
    const int row = n / 5, i = n % 5;
    const double t = i / 4.0;
    if (row == 1) {
        // Broken: handle and dull head piece lying apart, a red cross over them.
        polygon(cr, {{1.5, 15.5}, {1.5, 17.5}, {8.5, 17.2}, {9.2, 15.6}, {8, 16.2}}, shade(pal::wandWood, 1, 15, 8, 3),
                1.0);
        wand(cr, 10.5, 16.2, -0.25, 6.5, 0.0, 1.0);
        // The cross pulses between half and full opacity: strongest in the second frame of the
        // row, weakest in the fourth.
        const double a = 0.75 + 0.25 * std::sin(2 * kPi * t);
        for (const auto& [from, to] : {std::pair<Pt, Pt>{{5, 3}, {15, 13}}, std::pair<Pt, Pt>{{15, 3}, {5, 13}}}) {
            // Each bar is stroked twice, a wide dark line and then a narrower red one, which
            // leaves a dark border of 0.65 on either side.
            strokeLine(cr, {from, to}, 3.0, pal::outline, a);
            strokeLine(cr, {from, to}, 1.7, pal::energyRed, a);
        }
        return;
    }
    const bool bright = row == 2;
    // The halo has to come before the wand, so that it lies behind the wood.
    if (bright) wandHalo(cr, 4, 17, -0.8, 12);
    wand(cr, 4, 17, -0.8, 12, bright ? 0.8 + 0.2 * std::sin(2 * kPi * t) : 0.3, 1.0);
    const double a = 2 * kPi * t;
    sparkle(cr, 13 + 4 * std::cos(a), 7 + 4 * std::sin(a), bright ? 3 : 2.5, pal::white);
    // The factor stays between 0 and 1, so this second sparkle shrinks to nothing at the middle
    // frame and never gets a negative size.
    if (!bright) sparkle(cr, 7 + 2 * std::sin(a), 9, 1.6 * (0.5 + 0.5 * std::cos(a)), pal::goldLight);
}

void sack(cairo_t* cr, int n)
{
    // A full swing takes nine steps, so frame 9 repeats frame 0. The tilt stays within 0.12
    // radians, about 7 degrees.
    const double tilt = 0.12 * std::sin(2 * kPi * n / 9.0);
    ellipse(cr, 21, 38.5, 12, 2, Paint(pal::shadow, 0.25), 0);
    cairo_save(cr);
    // The origin is the middle of the sack's base, so it rocks on the ground. Coins, cord and sign
    // are drawn in the same turned space and lean along; the shadow was drawn before and stays
    // flat.
    cairo_translate(cr, 20, 38);
    cairo_rotate(cr, tilt);
    const Rgb cloth = hex(0xB08A58);
    std::vector<Pt> body = {{-6, -26}, {-3, -21}, {-12, -13}, {-14, -4}, {-9, 0},
                            {9, 0},    {14, -4},  {12, -13},  {3, -21},  {6, -26}};
    smooth(cr, body, shade(cloth, -14, -26, 28, 26, 0.35, 0.4), kLine);
    // Gold coins peeking out of the open neck.
    for (int k = 0; k < 3; ++k)
        ellipse(cr, -3 + k * 3, -26 - (k == 1 ? 1.5 : 0), 2.6, 1.8, shade(pal::gold, -6, -29, 10, 4), 0.9);
    strokeLine(cr, {{-5, -21}, {0, -20}, {5, -21}}, 2.2, pal::w1WoodDark, 1, true);
    // A stamped coin sign on the cloth.
    TextStyle st;
    st.size = 11;
    st.outline = 0;
    st.fill = Paint(darken(cloth, 0.45));
    text(cr, "$", 0, -9, st);
    strokeLine(cr, {{-10, -7}, {-8, -2}}, 0.8, darken(cloth, 0.4), 0.8);
    cairo_restore(cr);
    if (n == 3) sparkle(cr, 17, 10, 4, pal::white);
}

void surprise(cairo_t* cr, int n)
{
    const double t = n / 6.0;
    // One hop per run: on the ground at n = 0 and n = 6, 3.5 pixels up at n = 3.
    const double hop = 3.5 * std::fabs(std::sin(kPi * t));
    // Only the first frame is squashed. The width is scaled by 2 - squash, so 0.92 in height goes
    // with 1.08 in width and the box seems to keep its volume.
    const double squash = n == 0 ? 0.92 : 1.0;
    glow(cr, 20, 20, 19, pal::magic, 0.25 + 0.25 * std::sin(kPi * t));
    // The shadow narrows as the box rises, from 12 to 8.5 at the top of the hop, while staying on
    // the ground.
    ellipse(cr, 20.5, 38.3, 12 - hop, 1.8, Paint(pal::shadow, 0.25), 0);
    cairo_save(cr);
    cairo_translate(cr, 20, 38 - hop);
    cairo_scale(cr, 2 - squash, squash);
    roundRect(cr, -13, -26, 26, 26, 4, shade(pal::magic, -13, -26, 26, 26, 0.45, 0.35), kLine);
    // Ribbon bands.
    cairo_new_path(cr);
    // The ribbon is painted before the question mark, which has to lie over it.
    cairo_rectangle(cr, -2, -26, 4, 26);
    source(cr, pal::gold);
    cairo_fill(cr);
    TextStyle st;
    st.font = "DejaVu Sans Bold";
    st.size = 21;
    st.outline = 1.6;
    st.fill = vertical(pal::white, pal::goldLight, -22, -4);
    text(cr, "?", 0, -13, st);
    cairo_restore(cr);
    sparkle(cr, 7 + 26 * t, 6 - hop, 3, pal::white);
}

void treasureGlow(cairo_t* cr, int n)
{
    // The burst grows and turns slightly with p instead of coming back to its start; the radius
    // begins at 14 and reaches 19 at n = 15.
    const double p = n / 15.0;
    const double r = 14 + 5 * p;
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6 + p * 0.4;
        // Long and short rays alternate. r1 is also the outer radius of the ray's gradient, so a
        // ray fades to nothing at its tip whatever its length.
        const double r0 = 6, r1 = r + (k % 2 ? 1 : 5);
        polygon(cr,
                {{20 + std::cos(a - 0.12) * r0, 20 + std::sin(a - 0.12) * r0},
                 {20 + std::cos(a) * r1, 20 + std::sin(a) * r1},
                 {20 + std::cos(a + 0.12) * r0, 20 + std::sin(a + 0.12) * r0}},
                Paint::radial(20, 20, 20, 20, r1, {{0, pal::goldLight, 0.9}, {1, pal::goldLight, 0}}), 0);
    }
    // Both glows come last, to cover the blunt inner ends of the rays at radius 6.
    glow(cr, 20, 20, r, pal::goldLight, 0.9);
    glow(cr, 20, 20, r * 0.5, pal::white, 0.9);
}

void bonusPortal(cairo_t* cr, int n)
{
    const double phase = n / 3.0;
    auto arch = [](cairo_t* c) { archPath(c, 3, 20, 3, 31); };
    shape(cr, arch, shade(hex(0x7A5CC8), 3, 3, 17, 28, 0.3, 0.45), kLine);
    // cairo_paint fills everything the clip allows, so without this inner arch the gradient would
    // cover the whole cell, frame included.
    cairo_save(cr);
    cairo_new_path(cr);
    archPath(cr, 5, 18, 5, 31);
    cairo_clip(cr);
    Paint::radial(11.5, 17, 11.5, 18, 12, {{0, pal::white}, {0.4, pal::magic}, {1, pal::c64Screen}}).apply(cr);
    cairo_paint(cr);
    // A spiral of sparks turning a third of a circle per frame.
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<Pt> pts;
        for (int k = 0; k <= 8; ++k) {
            const double a = 2 * kPi * (phase + arm / 3.0) + k * 0.55;
            const double d = 1 + k * 0.85;
            pts.push_back({11.5 + std::cos(a) * d, 18 + std::sin(a) * d * 1.3});
        }
        // The arms are a third of a circle apart and each frame turns them by the same third, so
        // every arm lands where its neighbour was. The single gold arm is what makes the turning
        // visible. Frame 3 looks like frame 0 again.
        strokeLine(cr, pts, 1.3, arm == 0 ? pal::goldLight : pal::brausePink, 0.9, true);
    }
    cairo_restore(cr);
    sparkle(cr, 11.5 + 5 * std::cos(2 * kPi * phase), 8, 2.5, pal::white);
}

// ---- light switch and lamp (one sheet, two spellings) --------------------------------

void lightSheet(cairo_t* cr, int n)
{
    if (n < 4) {
        // Frames 0 and 1 are the switch turned off, 2 and 3 turned on; the even frame of each pair
        // has the brighter lamp.
        const bool on = n >= 2, blink = n % 2 == 0;
        roundRect(cr, 11, 6, 18, 28, 3, shade(hex(0xC8C0B0), 11, 6, 18, 28, 0.35, 0.35), kLine);
        roundRect(cr, 15, 12, 10, 16, 2, hex(0x3A3430), 1.0);
        // The lever up for on, down for off.
        const double ly = on ? 14.5 : 20.5;
        roundRect(cr, 16.5, ly, 7, 5, 1.5, shade(hex(0xE8E4DC), 16.5, ly, 7, 5), 1.0);
        const Rgb lamp = on ? hex(0x5EE87A) : pal::energyRed;
        // The red lamp drops to a quarter of its light and so blinks clearly, while the green one
        // only dims to three quarters.
        const double lit = on ? (blink ? 1.0 : 0.75) : (blink ? 1.0 : 0.25);
        glow(cr, 20, 9, 6, lamp, 0.8 * lit);
        ellipse(cr, 20, 9, 2, 2, mix(darken(lamp, 0.5), lighten(lamp, 0.3), lit), 0.9);
        // Screws.
        for (double sy : {8.0, 31.0}) ellipse(cr, 14, sy, 1, 1, hex(0x6A6460), 0);
        return;
    }
    // A hanging lamp: cord from the top edge, metal shade, bulb.
    const bool lit = n >= 5;
    // Frame 4 is the dark lamp, 5 the lit one at rest, 6 and 7 the lit one swinging left and
    // right. The cord stays fixed at x = 20 on the top edge, and the offset moves its lower end
    // together with bulb, shade and rays.
    const double sway = n >= 6 ? (n == 6 ? -0.8 : 0.8) : 0;
    if (lit) {
        glow(cr, 20 + sway, 27, 19, pal::wandGlow, 0.55 + (n == 7 ? 0.1 : 0));
        for (int k = 0; k < 7; ++k) {
            // The angles run from 27 to 153 degrees, which is downward here, so the rays leave
            // only below the shade.
            const double a = kPi * (0.15 + k * 0.7 / 6);
            strokeLine(cr,
                       {{20 + sway + std::cos(a) * 9, 26 + std::sin(a) * 9},
                        {20 + sway + std::cos(a) * 16, 26 + std::sin(a) * 16}},
                       1.3, pal::wandGlow, 0.8);
        }
    }
    strokeLine(cr, {{20, 0}, {20 + sway, 14}}, 1.4, pal::outline);
    ellipse(cr, 20 + sway, 27, 5, 5.5,
            lit ? Paint::radial(19 + sway, 26, 20 + sway, 27, 6,
                                {{0, pal::white}, {0.5, pal::wandGlow}, {1, pal::gold}})
                : shade(hex(0x6A6A58), 15, 22, 10, 11, 0.3, 0.3),
            1.2);
    // The shade is drawn after the bulb and hides its upper part, so the bulb seems to sit inside
    // it.
    polygon(cr, {{14 + sway, 24}, {26 + sway, 24}, {23 + sway, 14}, {17 + sway, 14}},
            shade(pal::w2Steel, 14, 14, 12, 10, 0.45, 0.4), 1.2);
    strokeLine(cr, {{14.5 + sway, 23.6}, {25.5 + sway, 23.6}}, 1.4, pal::w2Brass);
}

}  // namespace

// The two numbers after the cell size are columns and rows. Several drawing functions have their
// frame count built in, such as n / 16.0 in the coin, the four glint points of the gem or n / 5 in
// the wand, so a changed grid needs a matching change there.
PictureList itemPictures()
{
    return {
        sheet("bilder/Bouns_tur_42x40.png", 42, 40, 8, 1, door),
        sheet("bilder/Bouns_Key_40x40.png", 40, 40, 17, 1,
              [](cairo_t* cr, int n) { key(cr, 20, 20, 32, n / 16.0, kLine); }),
        sheet("bilder/Bouns_Diamant.png", 16, 16, 4, 1, [](cairo_t* cr, int n) { gem(cr, n, hex(0x4AA8FF)); }),
        sheet("bilder/Bouns_Diamant2.png", 16, 16, 4, 1, [](cairo_t* cr, int n) { gem(cr, n, hex(0xF0384A)); }),
        sheet("bilder/Bouns_Vase_40x40.png", 40, 40, 6, 1,
              [](cairo_t* cr, int n) { vaseShape(cr, n / 2, n % 2 == 1); }),
        sheet("bilder/Bouns_Münze_30x30.png", 30, 30, 17, 1, coin),
        sheet("bilder/Bouns_Energie_32x32.png", 32, 32, 5, 1, heartItem),
        sheet("bilder/Bouns_trans_32x32.png", 32, 32, 5, 1, seeThrough),
        sheet("bilder/Bouns_Save_40x40.png", 40, 40, 10, 1, saveStone),
        sheet("bilder/Bouns_Gift_20x40.png", 20, 40, 4, 1, poison),
        sheet("bilder/Bouns_Time_40x40.png", 40, 40, 10, 2, hourglass),
        sheet("bilder/Bouns_Feuerball_25x35.png", 25, 35, 15, 1, flamePickup),
        sheet("bilder/Bouns_Zauberstab_20x20.png", 20, 20, 5, 3, wandItem),
        sheet("bilder/Bouns_Sack_40x40.png", 40, 40, 10, 1, sack),
        sheet("bilder/Bouns_was_40x40.png", 40, 40, 7, 1, surprise),
        sheet("bilder/Bouns_BigKey_40x40.png", 40, 40, 17, 1,
              [](cairo_t* cr, int n) {
                  // The glow goes first, to shine from behind the key; the same order holds for
                  // the padlock below.
                  glow(cr, 20, 20, 18, pal::goldLight, 0.35);
                  key(cr, 20, 20, 38, n / 16.0, kLine);
              }),
        sheet("bilder/Bouns_BigSchloss_40x40.png", 40, 40, 17, 1,
              [](cairo_t* cr, int n) {
                  glow(cr, 20, 20, 18, pal::goldLight, 0.35);
                  padlock(cr, 20, 20, 32, n / 16.0, kLine);
              }),
        sheet("bilder/Bouns_Energie_40x40.png", 40, 40, 17, 1, treasureGlow),
        sheet("bilder/Bouns_BLevel_23x31.png", 23, 31, 5, 1, bonusPortal),
        sheet("bilder/Effekt_Licht_40x40.png", 40, 40, 8, 1, lightSheet),
    };
}

}  // namespace fig
