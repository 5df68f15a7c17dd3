// The intro's picture story and the ending: toy land, castle, cellars, the meadow, the
// closing feast, and the story lines.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

// ---- toy land people and houses -----------------------------------------------------------

// A wooden peg-doll villager: round head, bell-shaped coat, little hat. Feet at (cx, feetY),
// about 60 s tall. arm: raise of the arms, -1 down ... 1 up; lean tilts the whole figure.
void villager(cairo_t* cr, double cx, double feetY, double s, Rgb coat, Rgb hat, double arm, double lean)
{
    cairo_save(cr);
    // Moves to the feet before turning, so a lean pivots on the ground point and the feet stay in
    // place. From here on the feet are at (0, 0) and up is negative.
    cairo_translate(cr, cx, feetY);
    cairo_rotate(cr, lean);
    cairo_scale(cr, s, s);
    // The scale also thickens strokes, so the width is divided by it to give the same outline at
    // any size. Below 0.8 the divisor stops shrinking and small figures get finer lines: at s =
    // 0.5 the outline is 0.625 of the large width.
    const double line = kOutlineLarge / std::max(s, 0.8);
    for (int side : {-1, 1}) {
        // The hand height follows the arm value: 1 puts the hand at -48, -1 at -20, with the
        // shoulder fixed at -36.
        const double ax = side * 16, ay = -34 - arm * 14;
        // The dark stroke is wider by one outline on each side and lies under the coloured one,
        // which gives the arm its contour. The arms come before the coat so that it covers the
        // shoulders.
        strokeLine(cr, {{side * 7.0, -36}, {ax, ay}}, 5 + 2 * line, pal::outline);
        strokeLine(cr, {{side * 7.0, -36}, {ax, ay}}, 5, coat);
        ellipse(cr, ax, ay, 3.2, 3.2, shade(pal::heroSkin, ax - 3, ay - 3, 6, 6), line * 0.7);
    }
    smooth(cr, {{-6, -42}, {6, -42}, {13, -8}, {15, 0}, {-15, 0}, {-13, -8}}, shade(coat, -15, -42, 30, 42), line);
    strokeLine(cr, {{-13, -9}, {13, -9}}, 2.5, pal::white, 0.8);
    ellipse(cr, 0, -50, 10, 10, shade(pal::heroSkin, -10, -60, 20, 20), line);
    for (double ex : {-3.5, 3.5}) ellipse(cr, ex, -51, 1.4, 1.8, Paint(pal::pupil), 0);
    strokeLine(cr, {{-3, -46}, {0, -44.5}, {3, -46}}, 1.2, pal::outline, 1, true);
    ellipse(cr, -6, -47, 2, 1.2, Paint(pal::heroCap, 0.4), 0);
    ellipse(cr, 6, -47, 2, 1.2, Paint(pal::heroCap, 0.4), 0);
    // Drawn after the head, because the brim at -55 has to cover the top of the skull, which
    // reaches -60.
    smooth(cr, {{-10, -55}, {-6, -63}, {6, -63}, {10, -55}}, shade(hat, -10, -63, 20, 8), line);
    cairo_restore(cr);
}

// A toy house seen from the front, base at (x, baseY).
void toyHouse(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof, double line)
{
    // cairo_rectangle adds to the current path, so leftovers from an earlier shape are dropped
    // first.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, baseY - h, w, h);
    fillStroke(cr, shade(wall, x, baseY - h, w, h), line);
    // The roof juts out by 12% of the width on each side and rises 60% of it above the wall. A
    // house with w = 40 and h = 32 is therefore 56 px high in total.
    polygon(cr, {{x - w * 0.12, baseY - h}, {x + w / 2, baseY - h - w * 0.6}, {x + w * 1.12, baseY - h}},
            shade(roof, x, baseY - h - w * 0.6, w, w * 0.6), line);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + w * 0.4, baseY - h * 0.5, w * 0.2, h * 0.5);
    fillStroke(cr, Paint(pal::w1Wood), line * 0.7);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + w * 0.12, baseY - h * 0.8, w * 0.2, w * 0.2);
    fillStroke(cr, Paint(pal::fireCore), line * 0.7);
}

void roundTree(cairo_t* cr, double x, double y, double r, double line)
{
    // (x, y) is where the trunk starts, not where it ends: the trunk runs down to y + 0.9 r and
    // the crown covers it to y + 0.7 r, so just the lowest 0.2 r shows. The shadow goes first,
    // shifted to the lower right.
    ellipse(cr, x + r * 0.3, y + r * 0.35, r, r * 0.7, Paint(pal::shadow, 0.2), 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - r * 0.15, y, r * 0.3, r * 0.9);
    fillStroke(cr, Paint(pal::w1Wood), line);
    ellipse(cr, x, y - r * 0.2, r, r * 0.9,
            shade(mix(pal::w0Grass, hex(0x2E7A30), 0.35), x - r, y - r * 1.1, 2 * r, 1.8 * r), line);
}

// ---- intro pictures -----------------------------------------------------------------------

void toyLand(cairo_t* cr)
{
    // Patchwork fields seen from above.
    const Rgb fields[] = {hex(0x8CCB5E), hex(0xB8D86A), hex(0xE8D27A), hex(0x6FB85A), hex(0xA6D483), hex(0xD8C060)};
    // One generator serves the fields and later the trees. Adding or removing a draw in the field
    // loop therefore moves the trees as well.
    Rng rng(4);
    cairo_rectangle(cr, 0, 0, 800, 800);
    // This green shows wherever the shifted fields leave a gap. They are 104 px wide on a grid of
    // 100 and move by up to 8, so a gap of up to 12 px can open between two of them.
    fillStroke(cr, Paint(hex(0x3E8A3A)), 0);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const double x = i * 100 + rng.range(-8, 8), y = j * 100 + rng.range(-8, 8);
            // The colour index grows by 3 from column to column and by 5 from row to row. Neither
            // is a multiple of 6, so fields side by side or above each other never have the same
            // colour.
            polygon(cr, {{x, y}, {x + 104, y + rng.range(-4, 4)}, {x + 104, y + 104}, {x + rng.range(-4, 4), y + 104}},
                    Paint(fields[(i * 3 + j * 5) % 6]), 0);
            // Four furrows in a darker tone of the field's own colour; the index must match the
            // one used for the field.
            for (int k = 1; k < 5; ++k)
                strokeLine(cr, {{x + 6, y + k * 20}, {x + 98, y + k * 20 + 2}}, 1.5,
                           darken(fields[(i * 3 + j * 5) % 6], 0.12), 0.8);
        }
    // Hedges along the field edges.
    for (int k = 1; k < 8; ++k) {
        strokeLine(cr, {{0, k * 100.0}, {800, k * 100.0 + 6}}, 6, hex(0x3E8A3A), 0.9);
        strokeLine(cr, {{k * 100.0, 0}, {k * 100.0 - 6, 800}}, 6, hex(0x3E8A3A), 0.9);
    }
    // A river winding from the top right to the left.
    const std::vector<Pt> river = {{820, 40}, {640, 120}, {560, 260}, {380, 330}, {200, 300}, {60, 420}, {-20, 520}};
    // The same line three times, each narrower than the last: a dark bank, the water, then a pale
    // gleam in the middle.
    strokeLine(cr, river, 46, darken(pal::w0Sky, 0.3), 1, true);
    strokeLine(cr, river, 38, pal::w0Sky, 1, true);
    strokeLine(cr, river, 8, lighten(pal::w0Sky, 0.5), 0.6, true);
    // Roads to the village square.
    const std::vector<Pt> road1 = {{355, 690}, {360, 520}, {420, 330}, {460, 120}, {480, -20}};
    const std::vector<Pt> road2 = {{355, 690}, {560, 640}, {820, 600}};
    const std::vector<Pt> road3 = {{355, 690}, {160, 700}, {-20, 650}};
    for (const auto* road : {&road1, &road2, &road3}) {
        strokeLine(cr, *road, 22, hex(0xB89A5E), 1, true);
        strokeLine(cr, *road, 16, hex(0xE8D09A), 1, true);
    }
    // Bridge.
    roundRect(cr, 396, 316, 40, 28, 4, vertical(pal::w1Wood, pal::w1WoodDark, 316, 344), kOutline);
    // Village square with the dancing green in the middle.
    ellipse(cr, 355, 690, 95, 70, vertical(hex(0xD8C8A8), hex(0xB8A888), 620, 760), kOutline);
    ellipse(cr, 355, 690, 62, 45, shade(hex(0x78C85A), 293, 645, 124, 90), kOutline);
    // Eight sparks on a flattened ring of 50 x 36, which keeps them inside the green of 62 x 45
    // and makes it seem to lie flat.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        sparkle(cr, 355 + std::cos(a) * 50, 690 + std::sin(a) * 36, 4, i % 2 ? pal::brausePink : pal::brauseLemon);
    }
    strokeLine(cr, {{355, 690}, {355, 650}}, 3, pal::w1WoodDark);  // the maypole
    // Six ribbons run from the top of the pole at (355, 650) to a flat ring around its foot at
    // (355, 690).
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        strokeLine(cr, {{355, 650}, {355 + std::cos(a) * 40, 690 + std::sin(a) * 30}}, 1.5,
                   i % 2 ? pal::heroCap : pal::gold, 0.9);
    }
    // Toy houses around the square and scattered farms.
    const Rgb walls[] = {hex(0xFFF0D8), hex(0xF8E0B0), hex(0xE8F0F8)};
    const Rgb roofs[] = {pal::heroCap, hex(0x3A7AD0), hex(0xE88A2A), hex(0x8A5AC0)};
    // Each entry is the centre, the base line and the width of a house.
    const std::tuple<double, double, double> houses[] = {{230, 650, 40}, {250, 740, 36}, {440, 640, 40},
                                                         {460, 750, 38}, {320, 780, 34}, {300, 590, 32},
                                                         {410, 590, 30}, {120, 180, 30}, {620, 420, 34},
                                                         {680, 700, 32}, {140, 560, 28}, {560, 200, 30}};
    int n = 0;
    for (const auto& [x, y, w] : houses) {
        // toyHouse wants the left edge, so half the width is taken off. Walls repeat after 3
        // houses and roofs after 4, so the twelve houses show the twelve possible pairs once each.
        toyHouse(cr, x - w / 2, y, w, w * 0.8, walls[n % 3], roofs[n % 4], kOutline);
        ++n;
    }
    for (int i = 0; i < 30; ++i) {
        const double x = rng.range(0, 800), y = rng.range(0, 800);
        // Keeps trees off the village. The factor 1.3 flattens the zone into an ellipse reaching
        // 130 px sideways and 100 px up and down. A skipped tree leaves before its size is drawn,
        // so changing this limit also shifts the trees that follow.
        if (std::hypot(x - 355, (y - 690) * 1.3) < 130) continue;
        roundTree(cr, x, y, rng.range(10, 18), kOutline);
    }
}

void dancers(cairo_t* cr, int f)
{
    if (f == 0) {
        // A pair of toy villagers dancing hand in hand.
        villager(cr, 31, 94, 1.1, hex(0xE04A4A), hex(0x3A7AD0), 0.4, -0.1);
        // Mirrors the first dancer about x = 50, with the opposite lean.
        villager(cr, 69, 94, 1.1, hex(0x4A8AE0), pal::gold, 0.4, 0.1);
        sparkle(cr, 50, 20, 6, pal::goldLight);
        return;
    }
    // A small toy figure floating up under a balloon.
    strokeLine(cr, {{50, 44}, {48, 62}, {50, 70}}, 1.2, pal::outline, 1, true);
    // The balloon covers the upper end of the string. The villager comes last, and the hat hides
    // the lower end at (50, 70).
    ellipse(cr, 50, 24, 17, 20,
            Paint::radial(44, 16, 50, 24, 20, {{0, lighten(pal::brausePink, 0.6)}, {1, darken(pal::brausePink, 0.15)}}),
            kOutline);
    polygon(cr, {{47, 44}, {53, 44}, {50, 40}}, Paint(pal::brausePink), 1);
    villager(cr, 50, 98, 0.5, hex(0x5AB85A), pal::heroCap, 1, 0);
}

void castleLayer(cairo_t* cr)
{
    // The castle stands on its hill; the sky around it stays see-through.
    sd::castle(cr, 170, 318, 0.98, hex(0xD8CCBC), pal::heroCap, 0.3);
    // Painted over the castle, so the grass hides whatever reaches below the hilltop. The sides
    // run 30 px past the picture, which keeps the outline there out of sight.
    smooth(cr, {{-30, 531}, {-30, 300}, {120, 270}, {360, 290}, {600, 260}, {830, 300}, {830, 531}},
           vertical(pal::w0Grass, darken(pal::w0Grass, 0.4), 260, 530), kOutlineLarge);
    strokeLine(cr, {{318, 320}, {300, 380}, {370, 450}, {350, 531}}, 26, hex(0xE8D09A), 1, true);
    // Just the first entry names std::tuple; the list type is deduced from it and the other braces
    // convert to it. The numbers in that first entry must stay doubles.
    for (const auto& [x, y, r] :
         {std::tuple{80.0, 360.0, 34.0}, {620.0, 330.0, 30.0}, {720.0, 420.0, 40.0}, {200.0, 450.0, 36.0}})
        roundTree(cr, x, y, r, kOutline);
}

// The stair winding down into the cellar: daylight at the top, a dim vault at the bottom.
void stairScene(cairo_t* cr)
{
    // cellarMagic shifts this scene by a fixed amount that depends on this height.
    const double w = 800, h = 1068;  // one row past the picture: the magic view ends on that row
    sd::bricks(cr, 0, 0, w, h, 60, 26, mix(pal::w1Brick, hex(0x8A8078), 0.5), pal::w1Mortar, 0.3, 21);
    // The entrance arch with daylight.
    glow(cr, 400, 130, 300, pal::goldLight, 0.5);
    sd::arch(cr, 400, 250, 220, 230, pal::w0Sky, mix(pal::w1Brick, hex(0x8A8078), 0.4), kOutlineLarge);
    // A strip of grass along the foot of the arch; the second glow then softens both grass and
    // sky.
    smooth(cr, {{300, 250}, {360, 200}, {440, 210}, {500, 250}}, Paint(pal::w0Grass), 0);
    glow(cr, 400, 200, 160, pal::white, 0.5);
    // Steps winding down from side to side.
    const Rgb step = mix(hex(0xA89888), pal::w1Brick, 0.2);
    // The 26 steps run from y = 250 to 1010. That is 30.4 px from one to the next at a height of
    // 30, so they almost touch.
    for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        const double y = 250 + t * 760;
        // The phase runs to 2.6 pi, a little over one full swing, and starts at zero so that the
        // first step lies right under the arch. The centre swings between 190 and 610.
        const double cx = 400 + 210 * std::sin(t * 2.6 * kPi);
        // The width follows the cosine of the same phase: 210 px where the stair crosses the
        // middle to the right, 130 where it comes back to the left. That makes it look like a
        // turning spiral.
        const double sw = 170 + 40 * std::cos(t * 2.6 * kPi);
        // The lower edge is 10 px wider on each side, so each step seems to come towards the
        // viewer.
        polygon(cr, {{cx - sw / 2, y}, {cx + sw / 2, y}, {cx + sw / 2 + 10, y + 30}, {cx - sw / 2 - 10, y + 30}},
                vertical(lighten(step, 0.2), darken(step, 0.35), y, y + 30), kOutline);
    }
    // Torches on the walls.
    for (const auto& [x, y] : {std::pair{110.0, 420.0}, {690.0, 620.0}, {120.0, 830.0}}) {
        // The glow lies behind the handle, and the flame follows last to cover the handle's upper
        // end.
        glow(cr, x, y, 120, pal::fire, 0.35);
        polygon(cr, {{x - 6, y}, {x + 6, y}, {x + 4, y + 40}, {x - 4, y + 40}},
                vertical(pal::w1Wood, pal::w1WoodDark, y, y + 40), kOutline);
        fig::flame(cr, x, y + 2, 26, 36, 0.3, kOutline);
    }
    // Darker the deeper it goes; the vault opens at the bottom.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    // The wash lies over steps and torches and dims them with depth. It is clear at y = 250, half
    // covering at about 700 and 85% at the bottom.
    Paint::linear(0, 250, 0, h, {{0, pal::w1Vault, 0}, {0.55, pal::w1Vault, 0.5}, {1, darken(pal::w1Vault, 0.5), 0.85}})
        .apply(cr);
    cairo_fill(cr);
    // The two vault openings come after the wash, so it doesn't dim them a second time; their
    // colours are darkened here instead.
    for (double x : {130.0, 670.0})
        sd::arch(cr, x, h, 180, 260, darken(pal::w1Vault, 0.5), darken(pal::w1Brick, 0.45), kOutlineLarge);
}

void cellarMagic(cairo_t* cr)
{
    // The same view as the stair picture's bottom 600 rows, lit by shimmering magic.
    cairo_save(cr);
    // 468 is the scene height of 1068 minus this picture's 600 rows. If h in stairScene changes,
    // this has to follow, or the two views no longer match.
    cairo_translate(cr, 0, -468);
    stairScene(cr);
    cairo_restore(cr);
    Rng rng(13);
    // Drawn after the restore, so these positions count from the top of this picture and not of
    // the stair scene.
    for (int i = 0; i < 5; ++i) {
        const double x = rng.range(120, 680), y = rng.range(100, 500);
        glow(cr, x, y, rng.range(140, 240), i % 2 ? pal::magic : pal::wandGlow, 0.45);
    }
    // Sixteen rays spread from (400, 330). They are drawn one by one at 12% cover, so they add up
    // near the centre, where they overlap, and look brightest there.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        strokeLine(cr, {{400, 330}, {400 + std::cos(a) * 500, 330 + std::sin(a) * 500}}, 18, pal::wandGlow, 0.12);
    }
    for (int i = 0; i < 40; ++i)
        sparkle(cr, rng.range(0, 800), rng.range(0, 600), rng.range(4, 14), i % 3 ? pal::white : pal::magic);
}

void treasureVault(cairo_t* cr)
{
    // Darkness all round; only the chest's glow lights the deepest vault.
    cairo_rectangle(cr, 0, 0, 800, 600);
    // The gradient has the same centre, (400, 470), as the golden glow further down, so the light
    // seems to come from the chest.
    fillStroke(cr,
               Paint::radial(400, 470, 400, 470, 520,
                             {{0, mix(pal::w3VaultRed, pal::fire, 0.3)},
                              {0.35, darken(pal::w3VaultRed, 0.35)},
                              {1, darken(pal::w3Cave, 0.5)}}),
               0);
    const Rgb rock = darken(mix(pal::w3Rock, pal::w3VaultRed, 0.45), 0.5);
    // One closed shape forms the whole cave wall: it runs round outside the picture, then back up
    // and over along the inner points. The space between them stays open and shows the glowing
    // backdrop.
    smooth(cr,
           {{-20, -20},
            {820, -20},
            {820, 620},
            {720, 620},
            {660, 330},
            {600, 160},
            {470, 90},
            {330, 100},
            {200, 170},
            {140, 330},
            {80, 620},
            {-20, 620}},
           Paint::radial(400, 420, 400, 420, 560, {{0.25, lighten(rock, 0.2)}, {1, darken(rock, 0.6)}}), kOutlineLarge);
    Rng rng(29);
    for (int i = 0; i < 10; ++i) {
        // The roots follow a parabola fitted to the roof of the cave: 88 at the middle, 158 at x =
        // 590. If the wall points above change, this curve must follow, or the stones hang in the
        // air.
        const double x = 215 + i * 40 + rng.range(-8, 8), top = 88 + std::pow((x - 400) / 190, 2) * 70;
        const double hw = rng.range(6, 13), len = rng.range(18, 60);
        // The upper corners start 6 px above the roof line, inside the rock, so that no gap shows
        // at the root.
        smooth(cr,
               {{x - hw, top - 6},
                {x - hw * 0.3, top + len * 0.6},
                {x, top + len},
                {x + hw * 0.4, top + len * 0.5},
                {x + hw, top - 6}},
               Paint::linear(x - hw, 0, x + hw, 0, {{0, lighten(rock, 0.15)}, {1, darken(rock, 0.4)}}), kOutline);
    }
    for (const auto& [x, y] : {std::pair{170.0, 420.0}, {640.0, 400.0}}) {
        glow(cr, x, y, 40, pal::w3Crystal, 0.25);
        polygon(cr, {{x - 8, y + 20}, {x - 4, y - 6}, {x, y - 16}, {x + 5, y - 4}, {x + 9, y + 20}},
                Paint(mix(pal::w3Crystal, rock, 0.4)), kOutline);
    }
    // The floor goes in after the walls and before the chest, which then stands on it instead of
    // sinking behind it.
    smooth(cr, {{100, 620}, {170, 520}, {400, 505}, {630, 520}, {700, 620}},
           vertical(darken(pal::w3VaultRed, 0.45), darken(pal::w3Cave, 0.5), 505, 600), kOutline);
    // Lies under the chest, so the light surrounds it without washing out its front.
    glow(cr, 400, 470, 230, pal::gold, 0.35);
    sd::chest(cr, 290, 370, 220, 165, 1, false, 0);
    for (int i = 0; i < 24; ++i)
        sparkle(cr, rng.range(250, 550), rng.range(300, 540), rng.range(4, 12), i % 2 ? pal::goldLight : pal::white);
}

void morningMeadow(cairo_t* cr)
{
    // The picture is built from back to front: sky, sun, clouds, far hills, castle, mist, meadow,
    // path, trees, flowers. Many layers hide the lower edge of the one before, so the order can't
    // be changed freely.
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillStroke(cr, Paint::linear(0, 0, 0, 360, {{0, hex(0x8FC8F0)}, {0.6, hex(0xF8D8C0)}, {1, hex(0xFFE8A8)}}), 0);
    // The glow comes before the disc, and the far hills later cover the lower part of the sun,
    // which makes it rise behind them.
    glow(cr, 180, 300, 260, pal::goldLight, 0.7);
    ellipse(cr, 180, 300, 50, 50, shade(pal::energyYellow, 130, 250, 100, 100, 0.5, 0.05), 0);
    sd::cloud(cr, 560, 90, 220, 40, pal::white, 0.8);
    sd::cloud(cr, 250, 130, 160, 30, hex(0xFFE0D0), 0.7);
    // Mixing the greens with the sky colour makes these hills look far away. The castle's colours
    // below are mixed with it for the same reason.
    smooth(cr, {{-20, 330}, {160, 290}, {400, 320}, {620, 280}, {820, 310}, {820, 620}, {-20, 620}},
           vertical(mix(pal::w0Grass, pal::w0Sky, 0.5), mix(pal::w0Grass, pal::w0Sky, 0.3), 280, 420), 0);
    sd::castle(cr, 440, 300, 0.5, mix(hex(0xC8B8A8), pal::w0Sky, 0.3), mix(pal::heroCap, pal::w0Sky, 0.3), 0);
    cairo_new_path(cr);  // morning mist over the far hills
    cairo_rectangle(cr, 0, 290, 800, 80);
    // The mist is strongest at y = 330 and fades to nothing at 290 and 370, so the rectangle shows
    // no edges.
    fillStroke(cr, Paint::linear(0, 290, 0, 370, {{0, pal::white, 0}, {0.5, pal::white, 0.55}, {1, pal::white, 0}}), 0);
    smooth(cr, {{-20, 400}, {200, 370}, {450, 395}, {820, 370}, {820, 620}, {-20, 620}},
           vertical(lighten(pal::w0Grass, 0.1), darken(pal::w0Grass, 0.1), 370, 600), kOutline);
    // The path leads from the lower right into the picture, towards the castle.
    smooth(cr, {{560, 612}, {520, 500}, {500, 430}, {514, 378}, {526, 378}, {540, 430}, {600, 520}, {720, 612}},
           vertical(hex(0xE8D08A), hex(0xD0B070), 380, 600), 0);
    for (const auto& [x, y, r] : {std::tuple{80.0, 430.0, 46.0}, {250.0, 400.0, 30.0}, {380.0, 470.0, 40.0}})
        roundTree(cr, x, y, r, kOutline);
    Rng rng(19);
    const Rgb colours[] = {pal::white, pal::brausePink, pal::brauseLemon, pal::magic};
    // The flowers keep to the left 540 px, which leaves the lower right, where the path enters,
    // free. The colour follows i, so each of the four is used 30 times.
    for (int i = 0; i < 120; ++i) {
        const double x = rng.range(0, 540), y = rng.range(420, 595);
        ellipse(cr, x, y, 2.5, 2.5, Paint(colours[i % 4]), 0);
    }
}

// Draws the figure alone, with no sky or ground behind it, so the scene has to come from another
// picture.
void heroStriding(cairo_t* cr)
{
    fig::HeroPose p;
    p.facing = -1;
    p.walking = true;
    p.step = 0.25;
    p.mouthOpen = true;
    p.wand = fig::Wand::Bright;
    sd::hero(cr, 125, 198, 5.3, p);
}

// The shared look of the story lines. The gradient is measured from the middle of the text and
// spans one font size, so size 28 runs from -14 to 14.
TextStyle storyStyle(double size)
{
    TextStyle st;
    st.font = "DejaVu Serif Bold Italic";
    st.size = size;
    st.fill = Paint::linear(0, -size * 0.5, 0, size * 0.5, {{0, pal::white}, {1, hex(0xFFE88A)}});
    st.outline = 3;
    return st;
}

void storyLines(cairo_t* cr, const std::vector<std::string>& lines, double w, int frame)
{
    // The width also picks the size: 28 for the 800 px intro frames, 25 for the 600 px ending
    // frames.
    TextStyle st = storyStyle(w < 700 ? 25 : 28);  // two lines at most
    // Leaves 20 px free on either side of the frame.
    st.width = w - 40;
    // The line is translated here, while drawing. The frame number is used as an index without a
    // check, so a sheet must not have more frames than its list has lines.
    sd::shadowText(cr, _(lines[frame].c_str()), w / 2, 50, st, 2.5);
}

// The lines in frame order (frames are shown 0, 1, 4, 2, 3, 5).
const std::vector<std::string> kIntroLines = {
    N_("Es war einmal ein kleines Spielzeugland, bunt wie ein Bilderbuch."),
    N_("Jeden Abend tanzten die Spielzeugleute fröhlich auf dem Dorfplatz."),
    N_("Tief unter dem Schloss lagen finstere Keller voller Spuk."),
    N_("Dort unten wartet ein Schatz – doch nur die Schimmerkeule weist den Weg."),
    N_("Hinter den Hügeln aber stand ein altes, verwunschenes Schloss."),
    N_("Da zog der kleine Tromsel mutig los, die Schimmerkeule zu finden …"),
};

// N_ follows the gettext custom: it marks a string for the translators but leaves it unchanged.
// The lookup happens in storyLines. The order is the frame order, so a line moved here moves in
// the sheet.
const std::vector<std::string> kEndingLines = {
    N_("Geschafft! Tromsel hat den Schatz gefunden."),
    N_("Mit der Schimmerkeule zauberte er Steine herbei und wieder fort."),
    N_("Er trotzte Fröschen, Fledermäusen, Geistern und Blitzen."),
    N_("Durch Keller, Maschinenhallen und dunkle Höhlen führte sein Weg."),
    N_("Nun bringt er das Gold heim ins Spielzeugland."),
    N_("Dort feiern alle ein großes Fest und tanzen bis zum Morgen."),
    N_("Und die Schimmerkeule? Die schimmert noch heute."),
};

void endingText(cairo_t* cr, int f)
{
    // Seven frames take their text from kEndingLines, and the one after them is the closing card.
    // A line added there must raise this limit and the row count of the sheet in story_pictures.
    if (f < 7) return storyLines(cr, kEndingLines, 600, f);
    TextStyle big = storyStyle(50);
    // Starts from the story style and replaces what differs; the small line below keeps the
    // style's font, gradient and outline.
    big.font = "DejaVu Serif Bold";
    big.fill = Paint::linear(0, 8, 0, 56, {{0, hex(0xFFF8D0)}, {0.5, pal::titleGold}, {1, pal::goldDark}});
    big.outline = 3.5;
    big.fit = 560;
    sd::shadowText(cr, _("ENDE"), 300, 33, big, 3);
    TextStyle small = storyStyle(19);
    small.fit = 580;
    sd::shadowText(cr, _("Danke fürs Spielen! – Klick zurück zum Menü"), 300, 80, small, 2);
}

// ---- the ending picture -------------------------------------------------------------------

void feast(cairo_t* cr)
{
    // A calm morning sky on top (the closing lines are shown there), the village below.
    cairo_rectangle(cr, 0, 0, 800, 600);
    // The sky gradient ends at 330, about where the hills begin, so its warm end lies along the
    // horizon.
    fillStroke(cr, Paint::linear(0, 0, 0, 330, {{0, hex(0x6FA8E8)}, {1, hex(0xFFE6B0)}}), 0);
    for (const auto& [x, y, c] : {std::tuple{50.0, 60.0, pal::brausePink},
                                  {750.0, 70.0, pal::brauseLemon},
                                  {40.0, 250.0, pal::magic},
                                  {760.0, 240.0, pal::brauseMint}}) {
        // The twelve rays start 8 px from the centre and end at 34. The hole this leaves is filled
        // by the white spark after the loop.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            strokeLine(cr, {{x + std::cos(a) * 8, y + std::sin(a) * 8}, {x + std::cos(a) * 34, y + std::sin(a) * 34}},
                       3, c, 0.9);
        }
        sparkle(cr, x, y, 10, pal::white);
    }
    sd::castle(cr, 696, 306, 0.34, hex(0xD8CCBC), pal::heroCap, 0.6);  // below the text band
    smooth(cr, {{-20, 330}, {200, 290}, {420, 320}, {620, 290}, {820, 320}, {820, 620}, {-20, 620}},
           vertical(pal::w0Grass, darken(pal::w0Grass, 0.3), 290, 600), kOutlineLarge);
    // Bunting across the square.
    std::vector<Pt> rope;
    // The rope has 17 points, 50 px apart, and hangs on half a sine wave: y is 250 at both ends
    // and 280 in the middle.
    for (int k = 0; k <= 16; ++k) rope.push_back({k * 50.0, 250 + 30 * std::sin(k / 16.0 * kPi)});
    strokeLine(cr, rope, 2.5, pal::outline, 1, true);
    const Rgb flags[] = {pal::heroCap, pal::brauseLemon, hex(0x3A7AD0), pal::brauseMint, pal::brausePink};
    for (int k = 0; k < 16; ++k) {
        // Uses the rope's formula half a step further on, so each flag hangs midway between two
        // rope points and touches the rope: k = 0 gives x = 25 and y of about 253. Change both
        // formulas together.
        const double x = k * 50 + 25, y = 250 + 30 * std::sin((k + 0.5) / 16.0 * kPi);
        polygon(cr, {{x - 12, y}, {x + 12, y}, {x, y + 26}}, Paint(flags[k % 5]), kOutline);
    }
    toyHouse(cr, 20, 420, 90, 80, hex(0xFFF0D8), pal::heroCap, kOutlineLarge);
    toyHouse(cr, 690, 430, 90, 80, hex(0xE8F0F8), hex(0x3A7AD0), kOutlineLarge);
    // The open chest, Tromsel beside it holding up the wand, villagers dancing around.
    sd::chest(cr, 430, 400, 170, 128, 1, true, 1);
    // Painted before the hero, so the light stays behind the figure.
    glow(cr, 330, 300, 120, pal::wandGlow, 0.5);
    fig::HeroPose p;
    p.facing = 1;
    p.armsUp = true;
    p.wave = -0.2;
    p.mouthOpen = true;
    p.wand = fig::Wand::Bright;
    sd::hero(cr, 330, 530, 5.0, p);
    // Each entry holds the foot point, coat, hat and lean. The feet are lower in the picture than
    // the hero's at 530, and the villagers are drawn after the hero, so they stand in front.
    const std::tuple<double, double, Rgb, Rgb, double> folk[] = {{110, 560, hex(0xE04A4A), hex(0x3A7AD0), 0.15},
                                                                 {175, 575, hex(0x4A8AE0), pal::gold, -0.15},
                                                                 {640, 565, hex(0x5AB85A), pal::heroCap, 0.12},
                                                                 {705, 580, hex(0xE8A040), hex(0x8A5AC0), -0.1},
                                                                 {240, 590, hex(0x8A5AC0), pal::brauseLemon, 0.1}};
    for (const auto& [x, y, coat, hat, lean] : folk) villager(cr, x, y, 1.5, coat, hat, 0.8, lean);
    Rng rng(44);
    // The gold pieces come last and may land on people, houses and the chest. Starting at y = 300
    // keeps them out of the sky where the closing lines appear.
    for (int i = 0; i < 18; ++i) {
        const double x = rng.range(0, 800), y = rng.range(300, 590);
        ellipse(cr, x, y, 5, 3, shade(pal::gold, x - 5, y - 3, 10, 6), 1.0);
    }
}

}  // namespace

// The sizes given here must match the coordinates used inside the drawing functions, which are
// fixed numbers. For the text sheets the two last numbers are columns and rows: 1 x 6 for the
// intro lines, 1 x 8 for seven ending lines and the closing card.
PictureList story_pictures()
{
    return {
        single("bilder/Intro/spielzeugland1.png", 800, 800, toyLand),
        sheet("bilder/Intro/ppl_dance1.png", 100, 100, 2, 1, dancers),
        single("bilder/Intro/Schlosslayer1.png", 800, 530, castleLayer),
        single("bilder/Intro/Keller1.png", 800, 1067, stairScene),
        single("bilder/Intro/Keller21.png", 800, 600, cellarMagic),
        single("bilder/Intro/Keller31.png", 800, 600, treasureVault),
        single("bilder/Intro/Draussen1.png", 800, 600, morningMeadow),
        single("bilder/Intro/Draussen_tromsel1.png", 305, 242, heroStriding),
        sheet("bilder/Intro/introtext.png", 800, 100, 1, 6,
              [](cairo_t* cr, int f) { storyLines(cr, kIntroLines, 800, f); }),
        single("bilder/Intro/extro.png", 800, 600, feast),
        sheet("bilder/Intro/extrotext.png", 600, 100, 1, 8, endingText),
    };
}
