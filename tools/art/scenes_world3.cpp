// World 3: the deep caves, their ghosts and decorations, and the treasure vault.
#include <cmath>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

// Four prisms stand side by side on the line y; s scales them all and tilt, in radians, adds to
// each one's own angle. Cairo's y axis points down, so negative angles lean left and the group
// fans outwards.
void crystalCluster(cairo_t* cr, double x, double y, double s, double tilt)
{
    const double angles[] = {-0.5, -0.15, 0.2, 0.5};
    const double lengths[] = {0.6, 1.0, 0.8, 0.5};
    glow(cr, x, y - 20 * s, 45 * s, pal::w3Crystal, 0.3);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Moving to the foot before turning makes each prism pivot on its own foot. With s = 1 the
        // feet lie 10.5 and 3.5 px to either side of x.
        cairo_translate(cr, x + (i - 1.5) * 7 * s, y);
        cairo_rotate(cr, angles[i] + tilt);
        const double h = 40 * s * lengths[i], hw = 6 * s;
        polygon(cr, {{-hw, 0}, {-hw, -h * 0.75}, {0, -h}, {hw, -h * 0.75}, {hw, 0}},
                Paint::linear(
                    -hw, 0, hw, 0,
                    {{0, lighten(pal::w3Crystal, 0.5)}, {0.5, pal::w3Crystal}, {1, darken(pal::w3Crystal, 0.35)}}),
                kOutline);
        cairo_restore(cr);
    }
}

// w is the full width at the root, top + len the tip. The root begins 2 px above top, so its
// outline disappears into the ceiling or beyond the picture's edge.
void stalactite(cairo_t* cr, double x, double top, double w, double len, Rgb c, double line)
{
    smooth(cr,
           {{x - w / 2, top - 2},
            {x - w * 0.3, top + len * 0.4},
            {x, top + len},
            {x + w * 0.25, top + len * 0.45},
            {x + w / 2, top - 2}},
           Paint::linear(x - w / 2, 0, x + w / 2, 0, {{0, lighten(c, 0.25)}, {0.5, c}, {1, darken(c, 0.4)}}), line);
}

// ---- backdrop ---------------------------------------------------------------------------

void cave(cairo_t* cr)
{
    const double w = 640, h = 560;
    const Rgb rock = mix(pal::w3Rock, pal::w3Fog, 0.15);
    cairo_rectangle(cr, 0, 0, w, h);
    fillStroke(cr, vertical(mix(rock, pal::w3Cave, 0.2), mix(rock, pal::w3Cave, 0.5), 0, h), 0);
    // Layers of rock: far pillars, a great arch, near walls at the sides.
    Rng rng(17);
    // Pillars, strata lines and stalactites all draw from this one generator with its fixed seed.
    // An additional draw here would shift everything that follows.
    for (int i = 0; i < 7; ++i) {
        const double x = 40 + i * 95 + rng.range(-20, 20), pw = rng.range(40, 70);
        smooth(cr,
               {{x - pw, h + 10},
                {x - pw * 0.6, h * 0.5},
                {x - pw * 0.3, -10},
                {x + pw * 0.3, -10},
                {x + pw * 0.6, h * 0.55},
                {x + pw, h + 10}},
               vertical(mix(rock, pal::w3Fog, 0.25), mix(rock, pal::w3Cave, 0.3), 0, h), 0);
    }
    // One closed shape makes both walls and the vault. Its outer corners lie outside the 640 x 560
    // picture, so only the inner edge shows an outline, with its crown at (320, 90).
    smooth(cr,
           {{-30, h + 20},
            {-30, -20},
            {670, -20},
            {670, h + 20},
            {560, h + 20},
            {540, 260},
            {430, 120},
            {320, 90},
            {210, 120},
            {100, 260},
            {80, h + 20}},
           vertical(rock, darken(rock, 0.25), 0, h), kOutline);
    // Strata lines and crystals in the walls.
    for (int i = 0; i < 14; ++i) {
        const double y = rng.range(20, 540), x = rng.uniform() < 0.5 ? rng.range(0, 80) : rng.range(560, 640);
        strokeLine(cr, {{x - 30, y}, {x, y + rng.range(-6, 6)}, {x + 30, y + rng.range(-4, 4)}}, 1.5,
                   darken(rock, 0.35), 0.6, true);
    }
    crystalCluster(cr, 40, 520, 1.2, 0.1);
    crystalCluster(cr, 600, 470, 1.0, -0.1);
    crystalCluster(cr, 330, 545, 0.8, 0);
    crystalCluster(cr, 190, 150, 0.6, 0.4);
    // Stalactites hang from the vault.
    for (int i = 0; i < 12; ++i) {
        const double x = 20 + i * 54 + rng.range(-10, 10);
        // The roots follow the vault on a parabola: x = 320 gives 95, x = 430 gives 95 + 0.25 *
        // 160 = 135, and x near 100 about 255, close to the arch point (100, 260). Further out
        // they hang from the picture's upper edge. Change this together with the arch.
        const double top = x > 100 && x < 540 ? 95 + std::pow(std::fabs(x - 320) / 220, 2) * 160 : -4;
        stalactite(cr, x, top, rng.range(16, 28), rng.range(30, 70), darken(rock, 0.1), kOutline);
    }
    // Torchlight far back in the vault, behind a second, deeper arch.
    smooth(cr, {{230, h + 20}, {240, 300}, {320, 220}, {400, 300}, {410, h + 20}},
           vertical(mix(rock, pal::w3Cave, 0.45), mix(rock, pal::w3Cave, 0.2), 220, h), 0);
    glow(cr, 320, 330, 160, pal::w3Torch, 0.22);
    sd::cloud(cr, 320, 540, 520, 40, pal::w3Fog, 0.35);
    sd::veil(cr, w, h, pal::w3Fog, 0.1);
}

// ---- monsters ---------------------------------------------------------------------------

void reaper(cairo_t* cr, int f)
{
    const double bob = 1.5 * std::sin(f / 5.0 * 2 * kPi);  // loop 0 ... 4, inside the frame
    // Scythe, robe, face and hand are all placed from cy, so they bob as one. The hand's x of 27
    // is the middle of the shaft, which runs from x 30 to 24.
    const double cy = 24.5 + bob;
    // Scythe behind the robe.
    strokeLine(cr, {{30, cy - 18}, {24, cy + 22}}, 2.2, pal::wandWood);
    smooth(cr, {{30, cy - 18}, {20, cy - 22}, {8, cy - 16}, {4, cy - 8}, {12, cy - 15}, {22, cy - 17}},
           Paint::linear(4, 0, 30, 0, {{0, pal::white}, {1, pal::w3Fog}}), kOutlineSmall);
    // Hooded robe fraying into wisps.
    const double sway = 1.5 * std::sin(f / 5.0 * 2 * kPi + 1);
    // Only the three hem tips at 32, 20 and 8 take the sway. Its phase lead of one radian keeps
    // the hem from moving in step with the bobbing.
    smooth(cr,
           {{20, cy - 20},
            {29, cy - 10},
            {30, cy + 8},
            {32 + sway, cy + 22},
            {25, cy + 18},
            {20 + sway, cy + 24},
            {15, cy + 18},
            {8 + sway, cy + 22},
            {10, cy + 8},
            {11, cy - 10}},
           shade(hex(0x4A3A66), 8, cy - 20, 24, 44, 0.35, 0.4), kOutlineSmall);
    ellipse(cr, 20, cy - 8, 6.5, 7, Paint(pal::w3Cave), kOutlineSmall);
    for (double ex : {17.5, 22.5}) {
        glow(cr, ex, cy - 8, 4, pal::w2Acid, 0.9);
        ellipse(cr, ex, cy - 8, 1.2, 1.6, Paint(lighten(pal::w2Acid, 0.6)), 0);
    }
    // A bony hand on the shaft.
    ellipse(cr, 27, cy + 2, 2.5, 2, Paint(pal::white), kOutlineSmall);
}

void spikes(cairo_t* cr, int f)
{
    const double ph = f / 15.0 * 2 * kPi;  // loop 0 ... 14
    // A distance down from the top, so the spikes stand highest at 0, with even tips at y 1 and
    // odd ones at 2.5. At 4 they end at 5 and 6.5.
    const double rise = 2 + 2 * std::sin(ph);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 15, 120, 5);
    fillStroke(cr, vertical(hex(0x5A5A66), hex(0x2A2A30), 15, 20), kOutlineSmall);
    for (int i = 0; i < 10; ++i) {
        const double x = 6 + i * 12, top = 1 + rise + (i % 2) * 1.5;
        polygon(cr, {{x - 4.5, 16}, {x, top}, {x + 4.5, 16}},
                Paint::linear(x - 4.5, 0, x + 4.5, 0, {{0, hex(0xD8DCE6)}, {0.5, hex(0x9098A8)}, {1, hex(0x404450)}}),
                kOutlineSmall);
    }
    // A glint runs along the row.
    const double gx = 6 + 12 * std::fmod(f * 0.7, 10.0);
    sparkle(cr, gx, 4 + rise, 3.5, pal::white);
}

void dripstone(cairo_t* cr, int f)
{
    const Rgb c = pal::w3Rock;
    switch (f) {
        case 0: stalactite(cr, 20, 0, 26, 15, c, kOutline); break;
        case 1: stalactite(cr, 20, 0, 12, 19, c, kOutline); break;
        case 2:
            stalactite(cr, 14, 0, 16, 18, c, kOutline);
            stalactite(cr, 27, 0, 13, 12, c, kOutline);
            break;
        default: stalactite(cr, 20, 0, 20, 10, c, kOutline); break;
    }
    ellipse(cr, 20, 1, 18, 2, Paint(darken(c, 0.3), 0.6), 0);
}

void caveGhost(cairo_t* cr, int f)
{
    // 0 ... 6 forming out of mist (0 and 1 also show while it sinks, so it is never too
    // faint), 7 ... 9 risen with arms up, 10 ... 14 dissolving.
    double form = 1, armsUp = 0;
    if (f <= 6) form = 0.62 + 0.38 * f / 6.0;
    if (f >= 7 && f <= 9) armsUp = 1;
    // Falls from 1 - 1 / 5.5 = 0.82 at f = 10 to 0.09 at f = 14, so a trace of the ghost is left
    // in the last frame.
    if (f >= 10) form = 1 - (f - 9) / 5.5;
    const double bob = std::sin(f * 1.3) * 1.5;
    const double mist = 1 - form;
    // Painted outside the group below, so the mist does not fade with the ghost but swells as form
    // drops.
    sd::cloud(cr, 30.5, 44, 50 * (0.6 + mist), 10 + 8 * mist, pal::w3Fog, 0.5 + 0.4 * mist);
    // The figure is drawn opaque into a group and faded once as a whole at the end. With alpha on
    // each part, the arms would show through the body. The push must always be matched by the pop.
    cairo_push_group(cr);
    const double cx = 30.5, top = 6 + bob;
    const Rgb body = lighten(pal::w3Fog, 0.3);
    // Long arms reaching out (raised when it rises).
    for (int side : {-1, 1}) {
        const double handY = armsUp ? top + 2 : top + 26;
        // The same line twice, first wider in the outline colour, then in the body colour, leaves
        // a rim on both sides. The points of both calls must stay equal.
        strokeLine(cr,
                   {{cx + side * 8, top + 16}, {cx + side * 20, top + 14 + (armsUp ? -6 : 6)}, {cx + side * 27, handY}},
                   7 + 2 * kOutlineSmall, pal::outline, 1, true);
        strokeLine(cr,
                   {{cx + side * 8, top + 16}, {cx + side * 20, top + 14 + (armsUp ? -6 : 6)}, {cx + side * 27, handY}},
                   7, body, 1, true);
        for (int k = -1; k <= 1; ++k)
            strokeLine(cr, {{cx + side * 27, handY}, {cx + side * (30 + (k == 0)), handY + k * 3 + (armsUp ? -2 : 2)}},
                       2, pal::outline);
    }
    smooth(cr,
           {{cx, top},
            {cx + 12, top + 8},
            {cx + 13, top + 26},
            {cx + 10 + bob, top + 38},
            {cx + 4, top + 34},
            {cx - 2 - bob, top + 40},
            {cx - 8, top + 34},
            {cx - 13, top + 36},
            {cx - 13, top + 20},
            {cx - 11, top + 7}},
           shade(body, cx - 13, top, 26, 40, 0.3, 0.3), kOutlineSmall);
    for (double ex : {-4.5, 4.5}) ellipse(cr, cx + ex, top + 13, 3, 4, Paint(pal::pupil), 0);
    ellipse(cr, cx, top + 23, 3.5, armsUp ? 4 : 2.5, Paint(pal::pupil), 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, form);
}

// ---- decorations ------------------------------------------------------------------------

void torch(cairo_t* cr, int f)
{
    // A wall bracket and a wooden torch; the flame flickers 0 ... 2 and back.
    polygon(cr, {{9, 22}, {19, 22}, {17, 31}, {11, 31}}, vertical(hex(0x5A5A66), hex(0x2A2A30), 22, 31), kOutlineSmall);
    polygon(cr, {{11, 13}, {17, 13}, {16, 24}, {12, 24}}, vertical(pal::wandWood, pal::w1WoodDark, 13, 24),
            kOutlineSmall);
    fig::flame(cr, 14, 14, 12, 14, f / 4.0, kOutlineSmall);
}

void acidStream(cairo_t* cr, int f)
{
    // Two frames make one loop: the stream's bulges move half a wave per frame.
    const double ph = f / 2.0 * 2 * kPi;
    std::vector<Pt> left, right;
    // A bulge is 20 px long and sampled every 5 px, so the points hit zero, crest, zero and
    // trough. At y = 5 the half width is 3.7 in frame 0 and 1.5 in frame 1.
    for (int i = 0; i <= 32; ++i) {
        const double y = i * 5.0, half = 2.6 + 1.1 * std::sin(y / 20 * 2 * kPi - ph);
        left.push_back({10 - half, y});
        right.push_back({10 + half, y});
    }
    // Left side downwards, then right side upwards: without the reversal the outline would cross
    // itself.
    std::vector<Pt> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    polygon(cr, outline,
            Paint::linear(
                6, 0, 14, 0,
                {{0, darken(pal::w2Acid, 0.2)}, {0.4, lighten(pal::w2Acid, 0.35)}, {1, darken(pal::w2Acid, 0.35)}}),
            1.0);
    strokeLine(cr, {{9, 0}, {9, 150}}, 0.8, pal::white, 0.6);
    // Drops falling beside it and a splash where it lands.
    for (int i = 0; i < 3; ++i) {
        // Each frame lowers the drops by 26.5 px and fmod wraps them at 150: the third starts at
        // 136 and one frame later stands at 162.5 - 150 = 12.5.
        const double y = std::fmod(30 + i * 53 + f * 26.5, 150.0), x = i % 2 ? 16 : 4;
        ellipse(cr, x, y, 1.6, 2.6, Paint(lighten(pal::w2Acid, 0.2)), 0.8);
    }
    for (int i = 0; i < 4; ++i) {
        // The droplets spread up to 0.9 radians to either side of straight up. Every frame but 0
        // turns the fan by the same 0.25.
        const double a = -kPi / 2 + (i - 1.5) * 0.6 + (f ? 0.25 : 0);
        ellipse(cr, 10 + std::cos(a) * 7, 156 + std::sin(a) * 4, 1.8, 1.8, Paint(pal::w2Acid), 0.8);
    }
    glow(cr, 10, 156, 10, pal::w2Acid, 0.5);
}

void chandelier(cairo_t* cr, int f)
{
    strokeLine(cr, {{25, 0}, {25, 26}}, 2, pal::outline);
    glow(cr, 25, 38, 30, pal::fireCore, 0.4);
    smooth(cr, {{2, 40}, {12, 50}, {25, 53}, {38, 50}, {48, 40}, {40, 46}, {25, 48}, {10, 46}},
           vertical(hex(0x8A8A96), hex(0x3A3A44), 40, 53), kOutlineSmall);
    ellipse(cr, 25, 30, 4, 4, shade(pal::gold, 21, 26, 8, 8), kOutlineSmall);
    strokeLine(cr, {{25, 30}, {25, 50}}, 2, hex(0x5A5A66));
    for (int i = 0; i < 4; ++i) {
        // The two inner candles stand 6 px lower because the bowl's rim sags towards the middle.
        const double x = 6 + i * 12.7, y = 36 + (i == 1 || i == 2 ? 6 : 0);
        roundRect(cr, x - 2.5, y, 5, 9, 1.5, vertical(pal::white, pal::w3Fog, y, y + 9), kOutlineSmall);
        // The offset of 0.7 per candle keeps the flames from flickering in step.
        fig::flame(cr, x, y + 1, 6, 9, (f + i * 0.7) / 3.0, 0.8);
    }
}

void fogBank(cairo_t* cr, int f)
{
    // Blobs repeat every 160 px, so two copies side by side join without a seam.
    Rng rng(23);
    // The generator above is seeded anew in each call, so all frames share the same blobs and
    // drift alone moves them.
    const double drift = f * 10;
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(0, 160), y = rng.range(20, 27), r = rng.range(12, 18);
        // A blob cut off at one side has to reappear at the other, hence a copy one width to each
        // side. Blobs move 10, 13 or 16 px per frame, at most 48 px by f = 3; a much longer drift
        // would need more copies.
        for (double copy : {-160.0, 0.0, 160.0}) {
            cairo_save(cr);
            cairo_translate(cr, x + drift * (1 + (i % 3) * 0.3) + copy, y);
            cairo_scale(cr, 1.8, 1);
            glow(cr, 0, 0, r, pal::w3Fog, 0.95);
            cairo_restore(cr);
        }
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 30, 160, 10);
    // The fade starts at y 28, above the rectangle, so its top edge at 30 already has an alpha of
    // about 0.14.
    fillStroke(cr, Paint::linear(0, 28, 0, 40, {{0, pal::w3Fog, 0}, {1, pal::w3Fog, 0.85}}), 0);
}

void closedChest(cairo_t* cr, int f)
{
    const double shine = 0.5 + 0.5 * std::sin(f / 6.0 * 2 * kPi);  // loop 0 ... 5
    sd::chest(cr, 8, 26, 184, 122, shine, false, f);
}

void chestOverlay(cairo_t* cr, int f)
{
    // The early return also keeps f within spots below, which has rows for 0 and 1 only.
    if (f >= 2) {
        // 2 px higher and 2 px taller than in closedChest: both end at y 148, so the chest's foot
        // stays in place between the pictures.
        sd::chest(cr, 8, 24, 184, 124, 1, true, f);
        return;
    }
    // Sparkles only, twinkling over the closed chest drawn 2 px higher.
    const Pt spots[2][5] = {{{40, 60}, {150, 48}, {100, 66}, {60, 120}, {170, 100}},
                            {{70, 44}, {128, 64}, {30, 96}, {160, 70}, {110, 112}}};
    for (const Pt& p : spots[f]) sparkle(cr, p.x, p.y, 9, pal::goldLight);
}

void prizeBanner(cairo_t* cr, int f)
{
    // A gold scroll with rolled ends; stars on its rim twinkle between the frames.
    for (int side : {-1, 1}) {
        const double x = 200 + side * 178;
        roundRect(cr, x - 16, 30, 32, 150, 14,
                  Paint::linear(x - 16, 0, x + 16, 0, {{0, pal::goldLight}, {0.5, pal::gold}, {1, pal::goldDark}}),
                  kOutlineLarge);
    }
    roundRect(cr, 30, 40, 340, 130, 8,
              Paint::linear(0, 40, 0, 170, {{0, hex(0xFFF4C8)}, {0.5, pal::titleGold}, {1, pal::goldDark}}),
              kOutlineLarge);
    // With alpha 0 the fill is invisible and only the gold line shows, 12 px inside the scroll all
    // round.
    roundRect(cr, 42, 52, 316, 106, 6, Paint(pal::white, 0), 1.5, pal::goldDark);
    TextStyle head;
    head.font = "DejaVu Serif Bold";
    head.size = 40;
    head.fill = Paint::linear(0, 68, 0, 112, {{0, pal::white}, {0.5, pal::heroCap}, {1, darken(pal::heroCap, 0.35)}});
    head.outline = 3;
    head.fit = 310;
    sd::shadowText(cr, _("GEWONNEN!"), 200, 88, head, 3);
    TextStyle line;
    line.font = "DejaVu Serif Bold";
    line.size = 14.5;
    line.fill = Paint(pal::outline);
    line.outline = 0;
    line.fit = 310;
    text(cr, _("Der Schatz ist dein – schnell zur Tür!"), 200, 138, line);
    Rng rng(90);
    for (int i = 0; i < 14; ++i) {
        const double t = i / 14.0 * 2 * kPi;
        const double x = 200 + std::cos(t) * 190, y = 105 + std::sin(t) * 88;
        // Large and small stars alternate round the ring and swap places with the next f. The even
        // count of 14 closes the ring without two equal neighbours.
        if ((i + f) % 2 == 0)
            sparkle(cr, x, y, rng.range(8, 13), pal::goldLight);
        else
            sparkle(cr, x, y, 4, pal::white);
    }
}

}  // namespace

// Ties each path and cell size to its drawing function. The functions use fixed coordinates for
// these sizes, such as the 160 px period in fogBank, so a size cannot change here alone.
PictureList world3_pictures()
{
    return {
        single("bilder/welt3/hintergrund_Level3.png", 640, 560, cave),
        sheet("bilder/welt3/Monster_GeistTod_40x50.png", 40, 50, 7, 1, reaper),
        sheet("bilder/welt3/Monster_Spiess_120x20.png", 120, 20, 4, 5, spikes, 17),
        sheet("bilder/welt3/Monster_Tropfstein_40x20.png", 40, 20, 4, 1, dripstone),
        sheet("bilder/welt3/Monster_Geist_61x50.png", 61, 50, 5, 3, caveGhost),
        sheet("bilder/welt3/Effekt_Fackel_28x32.png", 28, 32, 4, 1, torch),
        sheet("bilder/welt3/Effekt_Säure_20x160.png", 20, 160, 4, 1, acidStream),
        sheet("bilder/welt3/Effekt_leuchter_50x65.png", 50, 65, 3, 1, chandelier),
        sheet("bilder/welt3/Monster_Nebel_160x40.png", 160, 40, 1, 4, fogBank),
        sheet("bilder/welt3/truhe_200x150.png", 200, 150, 4, 2, closedChest),
        sheet("bilder/welt3/truhe_200x150_2.png", 200, 150, 2, 2, chestOverlay),
        sheet("bilder/welt3/Gewinn_400x200.png", 400, 200, 1, 2, prizeBanner),
    };
}
