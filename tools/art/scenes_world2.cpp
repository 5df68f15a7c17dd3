// World 2: the inventor's machine halls, their monsters and their decorations.
#include <cmath>
#include <tuple>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

// A toothed wheel; turn in radians.
void gear(cairo_t* cr, double cx, double cy, double r, int teeth, double turn, Rgb c, double line)
{
    // Four points per tooth: the foot at 0.82 r, the tip from 0.18 to 0.5 of a step, the foot
    // again at 0.68, then a gap. With 12 teeth a step is 30 degrees and the tip spans 5.4 to 15.
    // Turning by one whole step gives the same outline, which is what lets an animated wheel loop.
    std::vector<Pt> pts;
    for (int i = 0; i < teeth; ++i) {
        const double a = turn + i * 2 * kPi / teeth, step = 2 * kPi / teeth;
        for (const auto& [da, rr] :
             {std::pair{0.0, r * 0.82}, {step * 0.18, r}, {step * 0.5, r}, {step * 0.68, r * 0.82}})
            pts.push_back({cx + std::cos(a + da) * rr, cy + std::sin(a + da) * rr});
    }
    polygon(cr, pts, shade(c, cx - r, cy - r, 2 * r, 2 * r), line);
    ellipse(cr, cx, cy, r * 0.55, r * 0.55, Paint(darken(c, 0.2)), line * 0.7);
    ellipse(cr, cx, cy, r * 0.18, r * 0.18, shade(pal::w2Brass, cx - r * 0.18, cy - r * 0.18, r * 0.36, r * 0.36),
            line * 0.7);
}

// A crackling bolt from a to b: a wide violet glow, then a white-hot core.
void bolt(cairo_t* cr, Pt a, Pt b, double jag, double width, std::uint64_t seed)
{
    Rng rng(seed);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Unit normal of the line from a to b, along which the inner points are pushed aside. The two
    // ends must differ, since len = 0 would mean dividing by zero.
    const double nx = -dy / len, ny = dx / len;
    std::vector<Pt> pts = {a};
    // About one segment per 9 units but at least three, so short bolts still zigzag. The bolt in
    // hall is 65 long (60 by 25) and gets 7 segments.
    const int n = std::max(3, int(len / 9));
    for (int i = 1; i < n; ++i) {
        const double t = double(i) / n, off = rng.range(-jag, jag);
        pts.push_back({a.x + dx * t + nx * off, a.y + dy * t + ny * off});
    }
    pts.push_back(b);
    // The same points are stroked three times, widest first, because the narrower lines have to
    // lie on top. Width 1.5 gives strokes of 6, 3 and 1.5.
    strokeLine(cr, pts, width * 4, pal::w2Spark, 0.25);
    strokeLine(cr, pts, width * 2, pal::magic, 0.7);
    strokeLine(cr, pts, width, pal::white);
}

void rivetRow(cairo_t* cr, double x0, double x1, double y, double step, double r)
{
    // The 0.1 keeps rounding from losing the last rivet when the length is a multiple of step: 18
    // to 148 by 26 gives six. step must be positive, or the loop does not end.
    for (double x = x0; x <= x1 + 0.1; x += step)
        ellipse(cr, x, y, r, r, shade(pal::w2Steel, x - r, y - r, 2 * r, 2 * r), 0.8);
}

// ---- backdrop ---------------------------------------------------------------------------

void hall(cairo_t* cr)
{
    const double w = 640, h = 560;
    cairo_rectangle(cr, 0, 0, w, h);
    fillStroke(cr, vertical(mix(pal::w2Steel, pal::w2Hall, 0.35), mix(pal::w2SteelDark, pal::w2Hall, 0.3), 0, h), 0);
    // Tall riveted wall panels (wider than any stone, so they never read as blocks).
    for (int i = 0; i < 4; ++i) {
        // Panels of 150 at a pitch of 158 leave 8 between them and 8 at both sides; the last one
        // ends at 632.
        const double x = 8 + i * 158;
        roundRect(cr, x, 40, 150, 470, 6,
                  vertical(mix(pal::w2Steel, pal::w2Hall, 0.25), mix(pal::w2SteelDark, pal::w2Hall, 0.2), 40, 510),
                  kOutline);
        rivetRow(cr, x + 10, x + 140, 50, 26, 2.4);
        rivetRow(cr, x + 10, x + 140, 500, 26, 2.4);
    }
    // Big gears turning behind the panels' windows.
    for (const auto& [x, y, r] : {std::tuple{166.0, 200.0, 90.0}, {300.0, 290.0, 60.0}, {500.0, 170.0, 75.0}}) {
        glow(cr, x, y, r * 1.4, pal::w2Spark, 0.18);
        gear(cr, x, y, r, int(r / 7), r / 40, mix(pal::w2Brass, pal::w2SteelDark, 0.55), kOutline);
    }
    // Pipes: vertical runs with bends and flanges; a cable sags between them.
    for (const auto& [x, c] : {std::pair{60.0, pal::w2Brass}, {420.0, pal::w2Steel}, {590.0, pal::w2Brass}}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 11, 0, 22, h);
        fillStroke(cr, Paint::linear(x - 11, 0, x + 11, 0, {{0, lighten(c, 0.35)}, {0.45, c}, {1, darken(c, 0.45)}}),
                   kOutline);
        for (double fy = 70; fy < h; fy += 140) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x - 15, fy, 30, 10);
            fillStroke(cr, vertical(lighten(c, 0.2), darken(c, 0.4), fy, fy + 10), kOutline);
        }
    }
    // The cable ends reuse the pipes' x positions 60, 420 and 590, so they have to move along with
    // the pipes. The middle point has the larger y, which makes the cable sag.
    strokeLine(cr, {{60, 120}, {240, 190}, {420, 110}}, 5, pal::w2Hall, 1, true);
    strokeLine(cr, {{420, 150}, {505, 215}, {590, 140}}, 5, pal::w2Hall, 1, true);
    // Glowing gauges and a small window with violet sparks.
    for (const auto& [x, y] : {std::pair{110.0, 400.0}, {360.0, 420.0}, {520.0, 390.0}}) {
        ellipse(cr, x, y, 22, 22, shade(pal::w2Brass, x - 22, y - 22, 44, 44), kOutline);
        ellipse(cr, x, y, 16, 16, Paint(pal::white), kOutline * 0.6);
        strokeLine(cr, {{x, y}, {x + 10, y - 8}}, 2.5, pal::energyRed);
    }
    roundRect(cr, 232, 380, 80, 60, 8, vertical(hex(0x3A2A60), hex(0x201838), 380, 440), kOutline);
    bolt(cr, {240, 420}, {300, 395}, 8, 1.5, 3);
    // Steam curling up high.
    sd::cloud(cr, 420, 60, 120, 30, pal::w3Fog, 0.3);
    sd::cloud(cr, 200, 480, 160, 30, pal::w3Fog, 0.2);
    sd::veil(cr, w, h, pal::w2Hall, 0.38);
}

// ---- monsters ---------------------------------------------------------------------------

void acid(cairo_t* cr, int f)
{
    // One full turn of the wave in four frames, so frame f + 4 has the same surface as frame f.
    const double ph = f / 4.0 * 2 * kPi;
    // A stone trough full of bubbling acid.
    roundRect(cr, 1, 12, 158, 27, 5, vertical(pal::w2Steel, pal::w2SteelDark, 12, 39), kOutline);
    std::vector<Pt> surf;
    // Seventeen points, 9.5 apart, span x = 4 to 156 and swing between y = 15 and 19. The two
    // corners added next close the shape inside the trough.
    for (int i = 0; i <= 16; ++i) surf.push_back({4 + i * 9.5, 17 + 2.0 * std::sin(ph + i * 0.9)});
    surf.push_back({156, 36});
    surf.push_back({4, 36});
    smooth(cr, surf, vertical(lighten(pal::w2Acid, 0.35), darken(pal::w2Acid, 0.35), 14, 36), kOutline * 0.8);
    glow(cr, 80, 20, 70, pal::w2Acid, 0.25);
    // Seeded with the same number in each frame, so a bubble keeps its x and start and f alone
    // moves it.
    Rng rng(9);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(12, 148), start = rng.uniform();
        const double t = std::fmod(start + f / 4.0, 1.0);  // one rise per 4 frames: a seamless loop
        const double r = 2 + 3 * t;
        // Up to 0.85 the bubble climbs from y = 30 to about 16, near the surface; beyond that a
        // sparkle shows it bursting. With start = 0.7 the four frames have t = 0.7, 0.95, 0.2 and
        // 0.45, so it pops in the second and begins again at the bottom.
        if (t < 0.85) {
            ellipse(cr, x, 30 - 16 * t, r, r, shade(lighten(pal::w2Acid, 0.2), x - r, 30 - 16 * t - r, 2 * r, 2 * r),
                    1.0);
            gloss(cr, x - r * 0.35, 30 - 16 * t - r * 0.35, r * 0.35, r * 0.25);
        } else {
            sparkle(cr, x, 12, 4, pal::w2Acid);
        }
    }
}

void spark(cairo_t* cr, int f)
{
    // 0 ... 2 slanting "/", 3 ... 5 slanting "\", 6 ... 10 appearing, 11, 12 fading out.
    double size = 1, angle = -kPi / 4;
    // y grows downwards, so the negative angle leans like "/". Frames 6 and up keep that slant
    // too.
    if (f >= 3 && f <= 5) angle = kPi / 4;
    if (f >= 6 && f <= 10) size = 0.25 + 0.75 * (f - 6) / 4.0;
    if (f >= 11) size = f == 11 ? 0.7 : 0.35;
    const double r = 16 * size;
    glow(cr, 20, 20, 22 * size, pal::w2Spark, 0.9);
    for (int k = 0; k < 4; ++k) {
        // Two long bolts along the slant, two short ones across it.
        const double a = angle + k * kPi / 2 + 0.15 * std::sin(f * 1.7), len = (k % 2 ? 11 : 19) * size;
        // The seed mixes f and k, so the four arms of a frame differ and the bolts flicker from
        // frame to frame. The shortest arm is 11 * 0.25 = 2.75 long, so the two ends stay apart as
        // bolt requires.
        bolt(cr, {20, 20}, {20 + std::cos(a) * len, 20 + std::sin(a) * len}, 3.5 * size, 1.6, 20 + f * 2 + k);
    }
    ellipse(cr, 20, 20, r * 0.6, r * 0.6,
            Paint::radial(18, 18, 20, 20, r * 0.6, {{0, pal::white}, {0.5, pal::magic}, {1, pal::w2Spark}}),
            kOutlineSmall);
    sparkle(cr, 17, 17, 5 * size, pal::white);
}

void oilBubble(cairo_t* cr, int f)
{
    // 0 ... 2 wobbling, 3 ... 5 appearing, 6 ... 9 bursting.
    double r = 15, sx = 1 + 0.06 * std::sin(f * 2.1), burst = 0;
    // r takes 5, 10 and 15 in frames 3 to 5 and so ends at the resting size. The comma puts both
    // assignments under the if.
    if (f >= 3 && f <= 5) r = 5 + 10 * (f - 3) / 2.0, sx = 1;
    if (f >= 6) burst = (f - 5) / 4.0;
    const Rgb oil = mix(pal::w2SteelDark, pal::magic, 0.35);
    // The exact comparison works because burst is either the untouched 0 or at least 0.25.
    if (burst == 0) {
        // Multiplying one radius by sx and dividing the other by it keeps the area the same while
        // the bubble wobbles.
        ellipse(cr, 20, 20, r * sx, r / sx,
                Paint::radial(
                    15, 14, 20, 20, r,
                    {{0, lighten(pal::w2Spark, 0.5)}, {0.45, mix(oil, pal::w2Acid, 0.25)}, {1, darken(oil, 0.3)}}),
                kOutline);
        gloss(cr, 20 - r * 0.4, 20 - r * 0.45, r * 0.3, r * 0.18);
        strokeLine(cr, {{20 + r * 0.1, 20 + r * 0.6}, {20 + r * 0.55, 20 + r * 0.25}}, 1.5, pal::w2Acid, 0.6, true);
        return;
    }
    for (int i = 0; i < 8; ++i) {
        // Over frames 6 to 9 burst goes from 0.25 to 1, so the drops fly from d = 11 out to 20 and
        // shrink from 2.85 to 0.6. The 1.2 keeps their radius above zero.
        const double a = i * kPi / 4 + 0.3, d = 8 + 12 * burst;
        ellipse(cr, 20 + std::cos(a) * d, 20 + std::sin(a) * d, 3 * (1.2 - burst), 3 * (1.2 - burst),
                shade(oil, 0, 0, 40, 40), kOutlineSmall);
    }
    if (burst < 0.6) strokeLine(cr, {{20 - 10, 20}, {20, 20 - 4 * burst}, {20 + 10, 20}}, 2, pal::white, 0.6, true);
}

void steamColumn(cairo_t* cr, int f)
{
    const double ph = f / 4.0;
    for (int i = 0; i < 5; ++i) {
        // After four frames puff i stands where puff i + 1 was, and puff 4 reaches 1.0, which fmod
        // sends back to 0 at the bottom. The sideways phase ph has then made one full turn, so the
        // column's positions repeat.
        const double t = std::fmod((i + f / 4.0) / 5.0, 1.0);  // one puff spacing per 4 frames
        const double y = 36 - t * 32, r = 4 + t * 6;
        const double x = 12.5 + 2.5 * std::sin((t + ph) * 2 * kPi);
        ellipse(cr, x, y, r, r,
                Paint::radial(x - r * 0.3, y - r * 0.3, x, y, r,
                              {{0, pal::white}, {0.6, pal::w3Fog, 0.8}, {1, pal::w3Fog, 0}}),
                0);
    }
}

void bigArc(cairo_t* cr, int f)
{
    for (double px : {18.0, 192.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, px - 5, 66, 10, 69);
        fillStroke(cr, Paint::linear(px - 5, 0, px + 5, 0, {{0, lighten(pal::w2Steel, 0.4)}, {1, pal::w2SteelDark}}),
                   kOutline);
        for (double ry = 80; ry < 130; ry += 12)
            ellipse(cr, px, ry, 9, 3, vertical(pal::w2Brass, darken(pal::w2Brass, 0.4), ry - 3, ry + 3), kOutlineSmall);
        ellipse(cr, px, 60, 12, 12, shade(pal::w2Brass, px - 12, 48, 24, 24), kOutline);
        glow(cr, px, 60, 28, pal::w2Spark, 0.7);
    }
    for (int k = 0; k < 3; ++k) {
        // Subtracted from y below, so it lifts the arc: 14, 28 and 42 above the balls in even
        // frames, 5 more in odd ones. With jitter the highest point is 60 - 47 - 7 = 6, still
        // inside the picture.
        const double sag = 14 + 14 * k + 5 * (f % 2);
        Rng rng(50 + f * 7 + k);
        std::vector<Pt> pts;
        for (int i = 0; i <= 14; ++i) {
            const double t = i / 14.0;
            // i % 14 is 0 at both ends, so the jitter is left out there and the arcs meet the
            // balls.
            pts.push_back({18 + 174 * t, 60 - sag * std::sin(kPi * t) + (i % 14 ? rng.range(-7, 7) : 0)});
        }
        strokeLine(cr, pts, 8, pal::w2Spark, 0.25);
        strokeLine(cr, pts, k == 0 ? 3.5 : 2, pal::magic, 0.8);
        strokeLine(cr, pts, k == 0 ? 1.6 : 1, pal::white);
    }
}

// ---- decorations ------------------------------------------------------------------------

void machine(cairo_t* cr, int f)
{
    // That is 10 degrees a frame for the 12-tooth wheel, so after three frames it looks like frame
    // 0 again.
    const double turn = f * (2 * kPi / 12) / 3;  // a third of a tooth per frame
    // Chimney with a puff of smoke.
    cairo_new_path(cr);
    cairo_rectangle(cr, 200, 20, 34, 100);
    fillStroke(cr, Paint::linear(200, 0, 234, 0, {{0, lighten(pal::w2Steel, 0.3)}, {1, pal::w2SteelDark}}),
               kOutlineLarge);
    cairo_new_path(cr);
    cairo_rectangle(cr, 194, 14, 46, 12);
    fillStroke(cr, vertical(pal::w2Brass, darken(pal::w2Brass, 0.4), 14, 26), kOutline);
    sd::cloud(cr, 222 + f * 3, 0, 50, 18, pal::w3Fog, 0.7);
    // Body: a riveted boiler on a base.
    roundRect(cr, 10, 90, 250, 180, 18, vertical(mix(pal::w2Steel, pal::white, 0.1), pal::w2SteelDark, 90, 270),
              kOutlineLarge);
    rivetRow(cr, 28, 248, 104, 22, 3);
    rivetRow(cr, 28, 248, 256, 22, 3);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 262, 280, 18);
    fillStroke(cr, vertical(pal::w2SteelDark, darken(pal::w2SteelDark, 0.4), 262, 280), kOutline);
    gear(cr, 80, 170, 52, 12, turn, pal::w2Brass, kOutline);
    // The opposite sign and the ratio of tooth counts keep the wheels in step: 10 degrees on the
    // big one give 15 here, a third of this wheel's own 45-degree tooth, so it loops in three
    // frames as well. The 0.2 is a fixed starting angle and does not affect the loop.
    gear(cr, 150, 120, 30, 8, -turn * 12 / 8 + 0.2, mix(pal::w2Brass, pal::w2Steel, 0.4), kOutline);
    gear(cr, 160, 222, 30, 8, -turn * 12 / 8, mix(pal::w2Brass, pal::w2Steel, 0.4), kOutline);
    // Dials and a row of lamps.
    for (const auto& [x, y] : {std::pair{215.0, 150.0}, {215.0, 210.0}}) {
        ellipse(cr, x, y, 22, 22, shade(pal::w2Brass, x - 22, y - 22, 44, 44), kOutline);
        ellipse(cr, x, y, 16, 16, Paint(pal::white), kOutlineSmall);
        const double a = -kPi / 2 + 0.8 * std::sin(f * 2.0 + x);
        strokeLine(cr, {{x, y}, {x + std::cos(a) * 13, y + std::sin(a) * 13}}, 2.5, pal::energyRed);
    }
    for (int i = 0; i < 4; ++i) {
        // Lamps 0 and 3 are dark in frame 0, lamp 2 in frame 1 and lamp 1 in frame 2, a cycle of
        // three like that of the wheels.
        const bool on = (i + f) % 3 != 0;
        const Rgb c = i % 2 ? pal::w2Acid : pal::energyYellow;
        if (on) glow(cr, 30 + i * 14, 245, 10, c, 0.7);
        ellipse(cr, 30 + i * 14, 245, 4, 4, Paint(on ? c : darken(c, 0.6)), kOutlineSmall);
    }
}

void gaugePanel(cairo_t* cr, int f)
{
    roundRect(cr, 2, 2, 28, 36, 4, vertical(pal::w2Steel, pal::w2SteelDark, 2, 38), kOutline);
    ellipse(cr, 16, 14, 9, 9, Paint(pal::white), kOutlineSmall);
    // 1.5 is the middle of frames 0 to 3, so the needle stands at -0.9, -0.3, 0.3 and 0.9 radians
    // from upright.
    const double a = -kPi / 2 + (f - 1.5) * 0.6;
    strokeLine(cr, {{16, 14}, {16 + std::cos(a) * 7, 14 + std::sin(a) * 7}}, 1.6, pal::energyRed);
    const Rgb lamps[3] = {pal::energyRed, pal::energyYellow, pal::w2Acid};
    for (int i = 0; i < 3; ++i) {
        const bool on = i == f % 3;
        if (on) glow(cr, 8 + i * 8, 31, 7, lamps[i], 0.9);
        ellipse(cr, 8 + i * 8, 31, 2.6, 2.6, Paint(on ? lighten(lamps[i], 0.3) : darken(lamps[i], 0.55)),
                kOutlineSmall);
    }
}

void swingingLamp(cairo_t* cr, int f)
{
    const Pt pivot{170, 0}, bulb{280.0 - 20 * f, 130};
    const double a = std::atan2(bulb.y - pivot.y, bulb.x - pivot.x);  // along the cable, downwards
    // Stops 24 short of the bulb's centre, just inside the shade, whose top is at 26. The shade is
    // drawn later and covers the end.
    strokeLine(cr, {pivot, {bulb.x - std::cos(a) * 24, bulb.y - std::sin(a) * 24}}, 3, pal::outline);
    ellipse(cr, pivot.x, 3, 8, 5, Paint(pal::w2SteelDark), kOutlineSmall);
    glow(cr, bulb.x, bulb.y + 4, 52, pal::energyYellow, 0.7);
    cairo_save(cr);
    cairo_translate(cr, bulb.x, bulb.y);
    // With the bulb straight below the pivot a is pi / 2 and the shade stands upright; otherwise
    // it tilts in line with the cable.
    cairo_rotate(cr, a - kPi / 2);
    // A tin shade with the bulb peeking out below.
    polygon(cr, {{-6, -26}, {6, -26}, {24, -4}, {-24, -4}},
            Paint::linear(-24, 0, 24, 0, {{0, lighten(pal::w2Steel, 0.3)}, {1, pal::w2SteelDark}}), kOutline);
    ellipse(cr, 0, 0, 10, 10, Paint::radial(-3, -3, 0, 0, 10, {{0, pal::white}, {1, pal::energyYellow}}), kOutline);
    cairo_restore(cr);
}

void cable(cairo_t* cr, int f)
{
    // Two frames per piece, quiet and then sparking: f = 13 is piece 6, "lrb", with a spark. f
    // must stay within 0 to 15, as ends has eight entries.
    const int piece = f / 2;
    const bool spark = f % 2;
    // Ends of each piece: t top, r right, b bottom, l left.
    const char* ends[8] = {"tr", "tB", "lr", "tb", "br", "tl", "lrb", "bl"};
    const std::string e = ends[piece];
    const Pt c{40, 40};
    std::vector<std::vector<Pt>> runs;
    // Gives the middle of the cell edge that a letter names, so that adjoining pieces line up. 'B'
    // is the same place as 'b' but also marks the piece with the plug; 'r' falls to the default.
    auto edge = [](char k) -> Pt {
        switch (k) {
            case 't': return {40, 0};
            case 'b':
            case 'B': return {40, 80};
            case 'l': return {0, 40};
            default: return {80, 40};
        }
    };
    const bool straight = e == "lr" || e == "tb" || e == "tB";
    if (e.size() == 2 && !straight) {  // a corner bends smoothly through the centre
        // For "tr" the points are (40, 0), (40, 28), (40, 40), (52, 40) and (80, 40); the two at
        // 30 percent hold the bend near the centre.
        runs.push_back({edge(e[0]),
                        {40 + (edge(e[0]).x - 40) * 0.3, 40 + (edge(e[0]).y - 40) * 0.3},
                        c,
                        {40 + (edge(e[1]).x - 40) * 0.3, 40 + (edge(e[1]).y - 40) * 0.3},
                        edge(e[1])});
    } else {
        for (char k : e) runs.push_back({c, edge(k)});
    }
    for (const auto& r : runs) {
        strokeLine(cr, r, 9, pal::outline, 1, true);
        strokeLine(cr, r, 6, hex(0x3A3A44), 1, true);
        strokeLine(cr, r, 2, hex(0x6A6A78), 1, true);
    }
    if (e == "tB") {  // the plug going into the switch below
        roundRect(cr, 31, 52, 18, 18, 3, vertical(pal::w2Brass, darken(pal::w2Brass, 0.4), 52, 70), kOutline);
        for (double px : {35.0, 45.0}) {
            cairo_new_path(cr);
            cairo_rectangle(cr, px - 1.5, 70, 3, 10);
            fillStroke(cr, Paint(pal::goldLight), kOutlineSmall);
        }
    }
    // The knob covers the spot where the three runs of a junction meet, so it has to follow the
    // cable strokes.
    if (e.size() == 3) ellipse(cr, 40, 40, 8, 8, shade(pal::w2Brass, 32, 32, 16, 16), kOutline);
    if (spark) {
        // A corner has five points and sparks at its second; other pieces spark halfway along
        // their first run, at (20, 40) for "lr". runs cannot be empty here, since each entry of
        // ends has at least two letters.
        const Pt at = runs.front().size() > 2 ? runs.front()[1]
                                              : Pt{(runs.front()[0].x + runs.front()[1].x) / 2,
                                                   (runs.front()[0].y + runs.front()[1].y) / 2};
        glow(cr, at.x, at.y, 18, pal::energyYellow, 0.8);
        sparkle(cr, at.x, at.y, 9, pal::white);
        sparkle(cr, at.x + 6, at.y - 5, 4, pal::w2Spark);
    }
}

void teslaCoil(cairo_t* cr, int f)
{
    const bool hum = f == 1;
    // Base, coil column and the copper torus on top.
    roundRect(cr, 18, 136, 84, 24, 5, vertical(pal::w2Steel, pal::w2SteelDark, 136, 160), kOutline);
    cairo_new_path(cr);
    cairo_rectangle(cr, 44, 52, 32, 86);
    fillStroke(cr, Paint::linear(44, 0, 76, 0, {{0, lighten(hex(0xC87A3A), 0.3)}, {1, darken(hex(0xC87A3A), 0.4)}}),
               kOutline);
    for (double y = 58; y < 136; y += 6) strokeLine(cr, {{45, y}, {75, y + 2}}, 1.2, darken(hex(0xC87A3A), 0.5));
    // Has to come before the torus, so that the metal stays clear in front of its own glow.
    if (hum) glow(cr, 60, 38, 60, pal::w2Spark, 0.7);
    ellipse(cr, 60, 40, 34, 13, shade(pal::w2Steel, 26, 27, 68, 26, 0.6, 0.35), kOutline);
    ellipse(cr, 60, 36, 18, 5, Paint(lighten(pal::w2Steel, 0.4), 0.6), 0);
    if (hum) {
        bolt(cr, {30, 38}, {6, 8}, 6, 1.4, 61);
        bolt(cr, {90, 36}, {114, 4}, 6, 1.4, 62);
        bolt(cr, {60, 28}, {66, 2}, 4, 1.2, 63);
    }
    for (int i = 0; i < 3; ++i) {
        const Rgb c = hum ? pal::w2Acid : darken(pal::w2Acid, 0.6);
        ellipse(cr, 38 + i * 22, 148, 3.5, 3.5, Paint(c), kOutlineSmall);
    }
}

void broom(cairo_t* cr, int f)
{
    const double sway = -0.14 * std::cos(f * kPi / 2);  // 0 ... 2 sweep left to right, 3 swings back
    // A post on a geared foot holds an arm; the broom hangs from it and swings.
    roundRect(cr, 2, 140, 30, 20, 5, vertical(pal::w2Steel, pal::w2SteelDark, 140, 160), kOutline);
    cairo_new_path(cr);
    cairo_rectangle(cr, 12, 18, 9, 124);
    fillStroke(cr, Paint::linear(12, 0, 21, 0, {{0, lighten(pal::w2Steel, 0.3)}, {1, pal::w2SteelDark}}), kOutline);
    cairo_new_path(cr);
    cairo_rectangle(cr, 12, 12, 40, 9);
    fillStroke(cr, vertical(pal::w2Steel, pal::w2SteelDark, 12, 21), kOutline);
    cairo_save(cr);
    cairo_translate(cr, 50, 16);
    // With y pointing down, cairo turns positive angles clockwise, so the minus sign moves the
    // brush to the right when sway is positive. sway is -0.14, 0, 0.14 and 0 for f = 0 to 3.
    cairo_rotate(cr, -sway);
    cairo_new_path(cr);
    cairo_rectangle(cr, -3, 0, 6, 118);
    fillStroke(cr, Paint::linear(-3, 0, 3, 0, {{0, lighten(pal::wandWood, 0.3)}, {1, darken(pal::wandWood, 0.3)}}),
               kOutline);
    cairo_new_path(cr);
    cairo_rectangle(cr, -16, 114, 32, 8);
    fillStroke(cr, vertical(pal::w2Brass, darken(pal::w2Brass, 0.4), 114, 122), kOutline);
    polygon(cr, {{-15, 122}, {15, 122}, {19, 140}, {-19, 140}}, vertical(pal::goldLight, pal::goldDark, 122, 140),
            kOutline);
    for (int i = -4; i <= 4; ++i) strokeLine(cr, {{i * 3.0, 124}, {i * 4.2 + sway * 8, 139}}, 1.0, pal::goldDark);
    cairo_restore(cr);
    // Drawn after the restore, in picture coordinates again: (50, 16) is the point the broom turns
    // about, and the wheel covers the joint.
    gear(cr, 50, 16, 10, 8, f * 0.5, pal::w2Brass, kOutline);
    const double brushX = 50 - std::sin(sway) * 132;
    sd::cloud(cr, brushX - sway * 90, 152, 26, 7, pal::w3Fog, 0.55);
}

void plasma(cairo_t* cr, int f)
{
    // The frame number is part of the seed, so the glows are scattered afresh in each frame,
    // unlike the bubbles in acid, which must keep their places.
    Rng rng(70 + f);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.range(10, 70), y = rng.range(14, 26);
        glow(cr, x, y, rng.range(14, 24), i % 2 ? pal::w2Spark : pal::magic, 0.8);
    }
    std::vector<Pt> wave;
    for (int i = 0; i <= 10; ++i) wave.push_back({i * 8.0, 20 + 7 * std::sin(i * 1.3 + f * 2.2)});
    strokeLine(cr, wave, 5, pal::magic, 0.9, true);
    strokeLine(cr, wave, 2, pal::white, 1, true);
}

}  // namespace

// The painters' coordinates are fixed to the frame sizes given here, so change both together. The
// two counts after the size match the frames a painter tells apart: 13 by 1 for spark's 0 to 12,
// and 4 by 4 for the eight pairs in cable.
PictureList world2_pictures()
{
    return {
        single("bilder/welt2/hintergrund_welt2.png", 640, 560, hall),
        sheet("bilder/welt2/Monster_Säure_160x80.png", 160, 40, 1, 6, acid),
        sheet("bilder/welt2/Monster_Blitz_40x40.png", 40, 40, 13, 1, spark),
        sheet("bilder/welt2/Monster_Blase_40x40.png", 40, 40, 10, 1, oilBubble),
        sheet("bilder/welt2/Monster_Dampf_25x38.png", 25, 38, 6, 1, steamColumn),
        sheet("bilder/welt2/Monster_blitz_210x135.png", 210, 135, 2, 2, bigArc),
        sheet("bilder/welt2/Monster_Maschine_280x280.png", 280, 280, 3, 1, machine),
        sheet("bilder/welt2/Effekt_Anzeige_32x40.png", 32, 40, 4, 1, gaugePanel),
        sheet("bilder/welt2/Effekt_lampe_300x200.png", 300, 150, 4, 3, swingingLamp, 11),
        sheet("bilder/welt2/Effekt_Kabel_80x80.png", 80, 80, 4, 4, cable),
        sheet("bilder/welt2/EDing_120x160.png", 120, 160, 2, 1, teslaCoil),
        sheet("bilder/welt2/Effekt_Besen_80x80.png", 80, 160, 4, 1, broom),
        sheet("bilder/welt2/EPlamsa_80x80.png", 80, 40, 2, 1, plasma),
    };
}
