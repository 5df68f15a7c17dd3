// The two bonus worlds: the fizzy-sherbet party "brausix" and the 8-bit home computer "c64".
#include <cmath>
#include <string>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

constexpr Rgb kSoda = hex(0xFF8A3A);    // orange fizz inside the bottle
constexpr Rgb kBottle = hex(0x9CE0F0);  // glass

void bubble(cairo_t* cr, double x, double y, double r, double alpha)
{
    // The gradient's inner point sits up-left of the middle, and the white thins to 0.15 at 80 %
    // of the radius before rising to 0.7 at the rim, which reads as a hollow film. Every opacity
    // is multiplied by alpha, so a caller can fade the bubble as a whole.
    ellipse(
        cr, x, y, r, r,
        Paint::radial(x - r * 0.3, y - r * 0.3, x, y, r,
                      {{0, pal::white, 0.5 * alpha}, {0.8, pal::white, 0.15 * alpha}, {1, pal::white, 0.7 * alpha}}),
        0);
    gloss(cr, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.2, 0.8 * alpha);
}

// ---- brausix ----------------------------------------------------------------------------

void sodaBottle(cairo_t* cr, double cx, double bottom, double s, Rgb fill, double line)
{
    // All measures are in units of s, up from bottom: the body is 40 wide and the neck ends at 95.
    // The outline is kept as a function because it is needed twice, once to paint the glass and
    // once to clip the liquid.
    auto glass = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, cx - 7 * s, bottom - 95 * s);
        cairo_line_to(c, cx - 7 * s, bottom - 75 * s);
        cairo_curve_to(c, cx - 20 * s, bottom - 62 * s, cx - 20 * s, bottom - 55 * s, cx - 20 * s, bottom - 45 * s);
        cairo_line_to(c, cx - 20 * s, bottom - 4 * s);
        cairo_curve_to(c, cx - 20 * s, bottom, cx + 20 * s, bottom, cx + 20 * s, bottom - 4 * s);
        cairo_line_to(c, cx + 20 * s, bottom - 45 * s);
        cairo_curve_to(c, cx + 20 * s, bottom - 55 * s, cx + 20 * s, bottom - 62 * s, cx + 7 * s, bottom - 75 * s);
        cairo_line_to(c, cx + 7 * s, bottom - 95 * s);
        cairo_close_path(c);
    };
    shape(cr, glass,
          Paint::linear(cx - 20 * s, 0, cx + 20 * s, 0,
                        {{0, lighten(kBottle, 0.5), 0.9}, {0.5, kBottle, 0.7}, {1, darken(kBottle, 0.3), 0.9}}),
          line);
    // The liquid is a plain rectangle, 42 wide against the bottle's 40, and the clip trims it to
    // the curved sides. The restore must come before the label and cap, as the cap reaches up to
    // 101, outside the glass.
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 21 * s, bottom - 58 * s, 42 * s, 58 * s);
    fillStroke(cr, vertical(lighten(fill, 0.2), darken(fill, 0.15), bottom - 58 * s, bottom), 0);
    cairo_restore(cr);
    roundRect(cr, cx - 18 * s, bottom - 44 * s, 36 * s, 18 * s, 3 * s, Paint(pal::white, 0.45), 0);
    roundRect(cr, cx - 9 * s, bottom - 101 * s, 18 * s, 8 * s, 2 * s,
              vertical(pal::heroCap, darken(pal::heroCap, 0.3), bottom - 101 * s, bottom - 93 * s), line * 0.7);
    gloss(cr, cx - 11 * s, bottom - 20 * s, 3 * s, 12 * s, 0.6);
}

void partyBackdrop(cairo_t* cr)
{
    const double w = 640, h = 560;
    cairo_rectangle(cr, 0, 0, w, h);
    fillStroke(cr,
               Paint::linear(0, 0, 0, h,
                             {{0, lighten(pal::brausePink, 0.45)},
                              {0.55, lighten(pal::brauseLemon, 0.3)},
                              {1, lighten(pal::brauseMint, 0.2)}}),
               0);
    // Soft sunburst rays from the top centre.
    for (int i = 0; i < 16; ++i) {
        // A ray is pi/16 wide and starts every pi/8, so rays and gaps are equally wide. The length
        // of 900 carries their ends past the farthest corner, about 680 px from (320, -40).
        const double a0 = i * kPi / 8, a1 = a0 + kPi / 16;
        polygon(cr,
                {{320, -40},
                 {320 + std::cos(a0) * 900, -40 + std::sin(a0) * 900},
                 {320 + std::cos(a1) * 900, -40 + std::sin(a1) * 900}},
                Paint(pal::white, 0.16), 0);
    }
    // Giant soda bottles and candy swirls far back.
    const Rgb fills[] = {kSoda, pal::brausePink, pal::brauseMint, pal::brauseLemon};
    // Spaced 128 px apart, the bottles stay clear of each other: the larger scale of 3.0 makes a
    // body 120 px wide. Their feet lie 10 px below the picture's edge, and the fifth bottle takes
    // the first fill again.
    for (int i = 0; i < 5; ++i) sodaBottle(cr, 64 + i * 128, h + 10, 2.4 + 0.6 * (i % 2), fills[i % 4], kOutlineLarge);
    for (const auto& [x, y] : {std::pair{130.0, 120.0}, {510.0, 100.0}}) {
        for (int k = 0; k < 6; ++k) {
            // Shrinking discs painted over each other, radius 50 down to 10, leave rings 8 px
            // wide; the largest must come first or it would hide the rest.
            ellipse(cr, x, y, 50 - k * 8, 50 - k * 8, Paint(k % 2 ? pal::white : pal::brausePink),
                    k == 0 ? kOutline : 0);
        }
        strokeLine(cr, {{x, y + 50}, {x, y + 160}}, 8, pal::white);
    }
    // Streamers and confetti.
    Rng rng(41);
    const Rgb confetti[] = {pal::brausePink, pal::brauseLemon, pal::brauseMint, pal::magic, hex(0x7AD0F0)};
    for (int i = 0; i < 4; ++i) {
        std::vector<Pt> wave;
        // 17 points, 40 px apart, reach from 0 to 640, the full width. Adding i to the phase keeps
        // the four waves from running parallel.
        for (int k = 0; k <= 16; ++k) wave.push_back({k * 40.0, 30 + i * 16 + 10 * std::sin(k * 0.9 + i)});
        strokeLine(cr, wave, 5, confetti[i], 0.85, true);
    }
    for (int i = 0; i < 140; ++i) {
        // Confetti and bubbles draw from the same generator, so one more or one fewer number taken
        // here moves everything placed after it.
        const double x = rng.range(0, w), y = rng.range(0, h);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, kPi));
        cairo_new_path(cr);
        // Centred on the origin, so the scrap turns about its own middle; half a turn already
        // covers every slant a rectangle can have.
        cairo_rectangle(cr, -3, -1.5, 6, 3);
        fillStroke(cr, Paint(confetti[i % 5], 0.7), 0);
        cairo_restore(cr);
    }
    for (int i = 0; i < 70; ++i) bubble(cr, rng.range(0, w), rng.range(0, h), rng.range(3, 16), 0.9);
    // Has to stay last: it pales everything painted so far, so that the backdrop recedes.
    sd::veil(cr, w, h, pal::white, 0.32);
}

void sugarDiamond(cairo_t* cr, int f)
{
    // Turning about its upright axis: the facet lines slide across.
    const double t = f / 4.0 * kPi;  // 0 ... 3 forward, 4 continues
    const double cx = 14.5;
    const Pt top{cx, 5}, bottom{cx, 26};
    const double girdle = 11;
    std::vector<double> xs;
    // Four edges 45 degrees apart on a circle seen from the side. Each frame turns them by 22.5
    // degrees, and the cosine crowds them towards the flanks: the line of k = 0 goes from x = 26.5
    // at f = 0 to the middle, 14.5, at f = 4.
    for (int k = 0; k < 4; ++k) xs.push_back(cx + 12 * std::cos(t / 2 + k * kPi / 4));
    polygon(cr, {{cx - 12, girdle}, {cx - 7, top.y}, {cx + 7, top.y}, {cx + 12, girdle}, bottom},
            Paint::linear(0, 4, 29, 26,
                          {{0, pal::white}, {0.4, lighten(pal::brausePink, 0.2)}, {1, darken(pal::brausePink, 0.25)}}),
            kOutlineSmall);
    for (double x : xs) {
        strokeLine(cr, {{x, girdle}, bottom}, 0.9, darken(pal::brausePink, 0.4), 0.7);
        // The factor 0.6 narrows the half-width of 12 at the girdle to 7.2, about the 7 of the
        // flat top, so these lines lean in like the stone's own sides.
        strokeLine(cr, {{x, girdle}, {cx + (x - cx) * 0.6, top.y}}, 0.9, pal::white, 0.8);
    }
    strokeLine(cr, {{cx - 12, girdle}, {cx + 12, girdle}}, 1.0, pal::outline);
    sparkle(cr, cx - 5 + f * 3, 8, 4 + (f % 2) * 2, pal::white);
}

void fizzBall(cairo_t* cr, int f)
{
    // Dividing by 19 makes f = 19 a full turn, the same picture as f = 0.
    const double spin = f / 19.0 * 2 * kPi;  // 0 ... 18 one turn
    const double cx = 20, cy = 20, r = 16;
    ellipse(cr, cx, cy, r, r, shade(pal::brausePink, cx - r, cy - r, 2 * r, 2 * r), kOutline);
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip ends 1 px inside the ball's edge to protect its outline. The spots reach 8.8 + 5 =
    // 13.8 px from the centre, so they fit as they are; larger ones would be cut at 15.
    pathEllipse(cr, cx, cy, r - 1, r - 1);
    cairo_clip(cr);
    for (int k = 0; k < 3; ++k) {
        const double a = spin + k * 2 * kPi / 3;
        const double sx = cx + std::cos(a) * r * 0.55, sy = cy + std::sin(a) * r * 0.55;
        // Three different colours make the pattern repeat only after a whole turn, not after a
        // third.
        ellipse(cr, sx, sy, 5, 5, Paint(k == 0 ? pal::brauseLemon : k == 1 ? pal::brauseMint : pal::white), 1.0);
    }
    cairo_restore(cr);
    // Drawn without spin, so the highlight stays put while the spots travel beneath it, as under a
    // fixed light.
    gloss(cr, cx - 6, cy - 7, 5, 3, 0.85);
}

void streamer(cairo_t* cr, int f)
{
    // Pennants every 20 px in three colours (a 60-px period), moving 10 px a frame: frame 6
    // would equal frame 0, and the 120-px tile repeats exactly.
    const double shift = f * 10;
    std::vector<Pt> rope;
    // The wave is 60 px long, so it fits the tile twice and the rope's ends meet at the seam.
    // Since shift is added to the phase, its crests run left while the pennants move right.
    for (int k = 0; k <= 12; ++k) rope.push_back({k * 10.0, 9 + 2 * std::sin((k * 10.0 + shift) / 60 * 2 * kPi)});
    const Rgb colours[] = {pal::brausePink, pal::brauseLemon, pal::brauseMint};
    for (int i = -3; i < 6; ++i) {
        const double x = i * 20 + shift;
        // The remainder of a negative i is negative in C++, hence the added 3: i = -1 gives -1,
        // then 2, the last colour.
        const Rgb c = colours[((i % 3) + 3) % 3];
        polygon(cr, {{x + 1, 9}, {x + 19, 9}, {x + 10, 50}}, vertical(lighten(c, 0.3), darken(c, 0.2), 9, 50),
                kOutline);
        ellipse(cr, x + 10, 20, 3.5, 3.5, Paint(pal::white, 0.8), 0);
    }
    // The wide dark stroke goes under the narrow white one and leaves an edge of 0.75 px on either
    // side.
    strokeLine(cr, rope, 3, pal::outline, 1, true);
    strokeLine(cr, rope, 1.5, pal::white, 1, true);
    // At 20 px a frame a bubble crosses the 120-px tile in six frames, in step with the pennants.
    // Its centre stays between 5 and 115, so with a radius of 3 none is cut at the seam.
    for (int i = 0; i < 4; ++i) bubble(cr, std::fmod(i * 30 + 15 + f * 20, 120.0), 54 - (i % 2) * 3, 3, 1);
}

void brausix(cairo_t* cr, int f)
{
    // Everything that moves uses ph in whole multiples, or a fraction that wraps after 18 frames,
    // so f = 18 would match f = 0. A multiple such as 1.5 would make the loop jump.
    const double ph = f / 18.0 * 2 * kPi;  // 0 ... 17 one cycle
    const double cx = 35, bottom = 78, s = 0.62;
    sodaBottle(cr, cx, bottom, s, kSoda, kOutline);
    // Face on the label.
    for (double ex : {-6.0, 6.0}) eye(cr, cx + ex, bottom - 35, 3.2, 3.8, std::sin(ph) * 0.5, 0, 0, kOutlineSmall);
    // The middle of the mouth hangs 2 to 4 px below its corners, so the smile never flattens.
    strokeLine(cr, {{cx - 5, bottom - 28}, {cx, bottom - 25 + std::sin(ph * 2)}, {cx + 5, bottom - 28}}, 1.4,
               pal::outline, 1, true);
    // Arms waving.
    for (int side : {-1, 1}) {
        // The two sides are 2 radians apart in phase, so the arms don't wave in unison. Only elbow
        // and hand take the offset; the shoulder stays on the bottle.
        const double wave = std::sin(ph + side) * 5;
        strokeLine(cr,
                   {{cx + side * 12, bottom - 30},
                    {cx + side * 22, bottom - 38 + wave},
                    {cx + side * 27, bottom - 48 + wave}},
                   2.4, pal::outline, 1, true);
        ellipse(cr, cx + side * 27, bottom - 48 + wave, 3, 3, Paint(pal::white), kOutlineSmall);
    }
    // Foam bubbling over the neck.
    const double foamY = bottom - 64;
    for (int k = 0; k < 6; ++k) {
        // The offset k staggers the six balls, so that they swell and hop one after another.
        const double a = ph * 2 + k;
        const double x = cx + (k - 2.5) * 4, y = foamY - 2 - 3 * std::fabs(std::sin(a)), r = 4 + 1.5 * std::sin(a + 1);
        ellipse(cr, x, y, r, r, shade(pal::white, x - r, y - r, 2 * r, 2 * r, 0.1, 0.15), kOutlineSmall);
    }
    for (int k = 0; k < 5; ++k) {
        // Runs from 0 to 1 and wraps. For k = 4 and f = 9 the sum 1.3 becomes 0.3: the bubble has
        // risen 3 px, with radius 2.6 and opacity 0.7. It has nearly faded out before it jumps
        // back down.
        const double t = std::fmod(k / 5.0 + f / 18.0, 1.0);
        bubble(cr, cx + 10 * std::sin(k * 2.1 + t * 6), foamY - 6 - t * 10, 2 + 2 * t, 1 - t);
    }
}

// ---- c64 --------------------------------------------------------------------------------

// The home computer's own letters: 5 x 7 pixels in a 6-pixel cell, one string of five
// '#' or '.' per row.
const char* glyph(char ch)
{
    // The rows follow each other without a separator, top row first. pixelText reads 35 characters
    // whatever it gets, so each string must be that long.
    switch (ch) {
        case 'A': return ".###.#...##...#######...##...##...#";
        case 'B': return "####.#...##...#####.#...##...#####.";
        case 'C': return ".###.#...##....#....#....#...#.###.";
        case 'D': return "####.#...##...##...##...##...#####.";
        case 'E': return "######....#....####.#....#....#####";
        case 'F': return "######....#....####.#....#....#....";
        case 'G': return ".###.#...##....#.####...##...#.####";
        case 'H': return "#...##...##...#######...##...##...#";
        case 'I': return ".###...#....#....#....#....#...###.";
        case 'K': return "#...##..#.#.#..##...#.#..#..#.#...#";
        case 'L': return "#....#....#....#....#....#....#####";
        case 'M': return "#...###.###.#.##.#.##...##...##...#";
        case 'N': return "#...###..##.#.##..###...##...##...#";
        case 'O': return ".###.#...##...##...##...##...#.###.";
        case 'P': return "####.#...##...#####.#....#....#....";
        case 'R': return "####.#...##...#####.#.#..#..#.#...#";
        case 'S': return ".#####....#.....###.....#....#####.";
        case 'T': return "#####..#....#....#....#....#....#..";
        case 'U': return "#...##...##...##...##...##...#.###.";
        case 'V': return "#...##...##...##...##...#.#.#...#..";
        case 'Y': return "#...##...#.#.#...#....#....#....#..";
        case '0': return ".###.#...##..###.#.###..##...#.###.";
        case '1': return "..#...##....#....#....#....#...###.";
        case '2': return ".###.#...#....#...#...#...#...#####";
        case '3': return "#####...#...#.....#.....##...#.###.";
        case '4': return "...#...##..#.#.#..#.#####...#....#.";
        case '6': return "..##..#...#....####.#...##...#.###.";
        case '8': return ".###.#...##...#.###.#...##...#.###.";
        case '9': return ".###.#...##...#.####....#...#..##..";
        case '.': return "..............................##...";
        case ',': return ".........................##...#..#.";
        case '"': return ".#.#..#.#..#.#.....................";
        case '*': return ".....#.#.#.###.#####.###.#.#.#.....";
        // The space ends up here, and so does any character without a case, such as J, 5 or a
        // lower-case letter: it leaves an empty cell.
        default: return "...................................";
    }
}

void pixelText(cairo_t* c, const std::string& s, int x, int y)
{
    for (size_t i = 0; i < s.size(); ++i) {
        const char* g = glyph(s[i]);
        // p % 5 is the column and p / 5 the row: for the second letter, p = 7 lands at x + 8, y +
        // 1.
        for (int p = 0; p < 35; ++p)
            if (g[p] == '#') cairo_rectangle(c, x + int(i) * 6 + p % 5, y + p / 5, 1, 1);
    }
    // Fills all letters at once in whatever colour the caller has set.
    cairo_fill(c);
}

// A little sprite of palette colours, one hex digit per pixel ('.' left clear), blown up
// to double size like the home computer's expanded sprites.
void pixelSprite(cairo_t* c, const std::vector<const char*>& rows, int x, int y)
{
    const auto& colours = sd::c64Palette();
    for (size_t j = 0; j < rows.size(); ++j)
        for (int i = 0; rows[j][i]; ++i) {
            const char ch = rows[j][i];
            // Must be skipped before the digit is worked out: '.' lies two below '0' and would
            // give index -2.
            if (ch == '.') continue;
            // '7' gives 7 and 'E' gives 14. Letters have to be capitals from A to F to stay within
            // the 16 colours.
            source(c, colours[ch <= '9' ? ch - '0' : ch - 'A' + 10]);
            cairo_rectangle(c, x + 2 * i, y + 2 * int(j), 2, 2);
            cairo_fill(c);
        }
}

void homeComputer(cairo_t* cr)
{
    // Drawn on a 160 x 140 screen of 4-px pixels: border, screen, the start-up text.
    sd::chunky(cr, 160, 140, 4, [](cairo_t* c) {
        source(c, pal::c64Border);
        cairo_paint(c);
        // Leaves a border of 8 pixels on all four sides.
        cairo_rectangle(c, 8, 8, 144, 124);
        source(c, pal::c64Screen);
        cairo_fill(c);
        // Holds for the text and the cursor, which set no colour of their own; the sprites change
        // it, so they come afterwards.
        source(c, pal::c64Border);
        const char* lines[] = {"**** TROMSEL 64 ****",
                               "38911 BASIC BYTES FREE",
                               "",
                               "READY.",
                               "LOAD\"BONUS\",8,1",
                               "",
                               "SEARCHING FOR BONUS",
                               "LOADING",
                               "READY.",
                               "RUN"};
        int y = 12;
        for (const char* line : lines) {
            // At 6 pixels a letter the longest line, 22 letters, ends at 144, inside the screen's
            // edge at 152.
            pixelText(c, line, 12, y);
            y += 10;
        }
        cairo_rectangle(c, 12, y, 6, 8);  // the blinking cursor
        cairo_fill(c);
        // Tromsel as an 8-bit sprite, and the coins of the bonus level.
        pixelSprite(c,
                    {"......1..", "....222..", "...2222..", "..22222..", "..AAAAA..", "..A1A1A..", "..AAAAA.7",
                     "...EEE.77", "..EEEEE8.", "..EEEEE..", "...E.E...", "..99.99.."},
                    118, 33);
        // The coins share the height of the LOADING line, which ends at x = 54, well left of the
        // first coin at 86.
        for (int k = 0; k < 4; ++k) pixelSprite(c, {".77.", "7717", "7777", ".77."}, 86 + k * 12, 82);
    });
}

}  // namespace

PictureList bonus_pictures()
{
    // The painters have these sizes built in, for example the ball's centre at 20 in its 40-px
    // cell, so a size changed here must be changed there too.
    return {
        single("bilder/bouns/hintergrund_brausix.jpg", 640, 560, partyBackdrop),
        single("bilder/bouns/hintergrund_c64.png", 640, 560, homeComputer),
        sheet("bilder/bouns/Bonus_Diamant_29x29.png", 29, 29, 5, 1, sugarDiamond),
        sheet("bilder/bouns/Monster_Kugel_40x40.png", 40, 40, 7, 3, fizzBall, 20),
        sheet("bilder/bouns/effekt_band_120x60.png", 120, 60, 4, 2, streamer),
        sheet("bilder/bouns/effekt_brausix_70x80.png", 70, 80, 5, 4, brausix, 19),
    };
}
