/*
 * Draws the building blocks of larger pictures: fills fitted to a path, shadowed and bouncing
 * lettering, single frames of figures, coarse pixel art, and scenery such as castles, brick walls,
 * arches, chests and clouds. The helpers paint onto the caller's cairo context in its current
 * coordinates. Later shapes cover earlier ones, so the order of calls inside a helper decides what
 * stands in front. The two fill helpers need a path the caller has already built, while the
 * scenery builds its own. Random detail comes from generators seeded anew in each call; only the
 * figure list and the palette are kept between calls.
 */
#include "scene_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sd {

using namespace draw;

// Fills and outlines the current path, which the caller must have built. The gradient runs from
// the top to the bottom of the path's own bounding box, so the shape gets the full range of colour
// wherever it stands.
void fillV(cairo_t* cr, Rgb top, Rgb bottom, double line)
{
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    fillStroke(cr, vertical(top, bottom, y0, y1), line);
}

// Works on the current path like fillV, but hands its bounding box to shade, so the shading
// follows the size of the shape.
void fillRound(cairo_t* cr, Rgb base, double line)
{
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    fillStroke(cr, shade(base, x0, y0, x1 - x0, y1 - y0), line);
}

// Draws the text twice, the copy shifted by d to the right and down first so that the real text
// covers it.
void shadowText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style, double d)
{
    TextStyle shadow = style;
    shadow.fill = Paint(pal::shadow, 0.4);
    shadow.outlineColor = pal::shadow;
    // The shadow is drawn into a group and faded as a whole. Fading its fill and outline one by
    // one would show a darker seam where they overlap.
    cairo_push_group(cr);
    text(cr, utf8, cx + d, cy + d, shadow);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
    text(cr, utf8, cx, cy, style);
}

TextBox textLeft(cairo_t* cr, const std::string& utf8, double x, double cy, const TextStyle& style)
{
    // The text is placed by its centre, so half the measured width moves its left edge to x. The
    // box is returned so that the caller can go on behind the text.
    const TextBox box = measureText(cr, utf8, style);
    text(cr, utf8, x + box.width / 2, cy, style);
    return box;
}

// Finds one size, at most maxSize, at which every text keeps within its own width. It takes the
// width of a text to grow in proportion to its size.
double fitSize(cairo_t* cr, TextStyle style, const std::vector<std::pair<std::string, double>>& textsAndWidths,
               double maxSize)
{
    double size = maxSize;
    for (const auto& [s, width] : textsAndWidths) {
        // Each text is measured at the size left by those before it. As the size only shrinks,
        // earlier texts go on fitting: from 40, a text 200 wide with room for 150 brings it to 30,
        // and the next is measured at 30.
        style.size = size;
        const double w = measureText(cr, s, style).width;
        if (w > width) size *= width / w;
    }
    return size;
}

namespace {
// UTF-8 string split into its characters.
std::vector<std::string> letters(const std::string& s)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        // The first byte tells the length of a character: below 0xC0 it is one byte, from 0xC0
        // two, from 0xE0 three and from 0xF0 four. As unsigned char the comparisons also hold
        // where char is signed. The bytes are not validated; substr just stops at the end if a
        // character is cut short.
        const unsigned char c = s[i];
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

// Sets the text letter by letter, centred on cx, with each letter tilted and moved along a wave.
// All widths are needed before the first letter, because the start depends on their total.
void bouncyText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style, double shadow)
{
    const std::vector<std::string> ls = letters(utf8);
    // Advance of each letter: measured with a neighbour so spaces count.
    std::vector<double> adv;
    // The second n adds exactly one advance, as whatever the box adds around a text drops out of
    // the difference. A space gets 0.6 of that advance.
    const double pair = measureText(cr, "nn", style).width - measureText(cr, "n", style).width;
    const double n = measureText(cr, "n", style).width;
    for (const std::string& l : ls) adv.push_back(l == " " ? pair * 0.6 : measureText(cr, "n" + l, style).width - n);
    double total = 0;
    for (double a : adv) total += a;
    double x = cx - total / 2;
    for (size_t i = 0; i < ls.size(); ++i) {
        // The letter is placed by its middle, hence half its advance. The wave moves it up or down
        // by at most 6 percent of the font size.
        const double lx = x + adv[i] / 2, ly = cy + std::sin(i * 0.9) * style.size * 0.06;
        x += adv[i];
        // x has already moved on, so a skipped space still leaves its gap.
        if (ls[i] == " ") continue;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // Even letters lean one way and odd ones the other, by 0.05 radians or about 3 degrees.
        cairo_rotate(cr, (i % 2 ? 1 : -1) * 0.05);
        if (shadow > 0)
            shadowText(cr, ls[i], 0, 0, style, shadow);
        else
            text(cr, ls[i], 0, 0, style);
        cairo_restore(cr);
    }
}

// Draws one frame of a catalogue figure, fitted into a square of side box centred on cx, cy. The
// path must match exactly; for an unknown one nothing is drawn.
void figureFrame(cairo_t* cr, const std::string& path, int frame, double cx, double cy, double box)
{
    // The list is built at the first call and shared by later ones. Pictures are drawn on several
    // threads, and C++ guarantees that a local static is initialised only once even then.
    static const PictureList figures = figure_pictures();
    for (const Picture& p : figures) {
        if (p.path != path) continue;
        const int fw = p.frameWidth ? p.frameWidth : p.width, fh = p.frameHeight ? p.frameHeight : p.height;
        const int cols = p.width / fw;
        const double s = box / std::max(fw, fh);
        cairo_save(cr);
        cairo_translate(cr, cx - fw * s / 2, cy - fh * s / 2);
        cairo_scale(cr, s, s);
        // The clip is set before the second translate, so it stays on the target frame while the
        // whole sheet slides underneath.
        cairo_rectangle(cr, 0, 0, fw, fh);
        cairo_clip(cr);
        // Frames count row by row from 0. With 4 columns, frame 6 is column 2 of row 1, so the
        // sheet moves left by two frame widths and up by one height.
        cairo_translate(cr, -(frame % cols) * fw, -(frame / cols) * fh);
        p.draw(cr);
        cairo_restore(cr);
        return;
    }
}

// Sixteen colours addressed by position, so their order must stay; the named screen and border
// colours sit at 6 and 14.
const std::vector<Rgb>& c64Palette()
{
    static const std::vector<Rgb> colours = {hex(0x000000), hex(0xFFFFFF), hex(0x68372B),  hex(0x70A4B2),
                                             hex(0x6F3D86), hex(0x588D43), pal::c64Screen, hex(0xB8C76F),
                                             hex(0x6F4F25), hex(0x433900), hex(0x9A6759),  hex(0x444444),
                                             hex(0x6C6C6C), hex(0x9AD284), pal::c64Border, hex(0x959595)};
    return colours;
}

namespace {
// Replaces each pixel with the nearest palette colour, fully opaque, or with full transparency.
// The palette must not be empty, since its first entry is the starting pick; chunky checks that
// before calling.
void snapToPalette(cairo_surface_t* s, const std::vector<Rgb>& palette)
{
    // The flush before touching the pixels and the mark_dirty afterwards are what cairo requires
    // around direct access to a surface.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Less than half covered counts as empty, so no soft edges survive. It also keeps an
            // alpha of 0 away from the divisions below.
            if (a < 128) {
                row[x] = 0;
                continue;
            }
            // Premultiplied colour: undo before matching.
            const double r = ((p >> 16) & 0xFF) / double(a), g = ((p >> 8) & 0xFF) / double(a),
                         b = (p & 0xFF) / double(a);
            double best = 1e9;
            Rgb pick = palette.front();
            for (const Rgb& c : palette) {
                // Squared distance weighted by how strongly the eye sees each channel, green most
                // and blue least. On a tie the earlier palette entry stays.
                const double d = (c.r - r) * (c.r - r) * 0.3 + (c.g - g) * (c.g - g) * 0.59 +
                                 (c.b - b) * (c.b - b) * 0.11;
                if (d < best) best = d, pick = c;
            }
            row[x] = 0xFF000000u | unsigned(pick.r * 255 + 0.5) << 16 | unsigned(pick.g * 255 + 0.5) << 8 |
                     unsigned(pick.b * 255 + 0.5);
        }
    }
    cairo_surface_mark_dirty(s);
}
}  // namespace

// Lets paint draw on a small surface of w by h pixels and enlarges it at the context's origin, so
// 40 by 25 at scale 8 covers 320 by 200. Inside paint the units are the coarse pixels. An empty
// palette leaves the colours as they were drawn.
void chunky(cairo_t* cr, int w, int h, int scale, const std::function<void(cairo_t*)>& paint,
            const std::vector<Rgb>& palette)
{
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* sc = cairo_create(small);
    // Without this, edges would get blended in-between colours, which the enlargement would show
    // as large blocks.
    cairo_set_antialias(sc, CAIRO_ANTIALIAS_NONE);
    paint(sc);
    cairo_destroy(sc);
    if (!palette.empty()) snapToPalette(small, palette);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, small, 0, 0);
    // Nearest keeps the blocks hard; a smoothing filter would blur them into each other.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(small);
}

void hero(cairo_t* cr, double cx, double feetY, double s, const fig::HeroPose& pose)
{
    cairo_save(cr);
    // The figure's own drawing has its middle at x 18.5 and its feet at y 37, so this shift puts
    // the feet on feetY at any scale. At s = 2 the origin lies 37 left of cx and 74 above feetY.
    cairo_translate(cr, cx - 18.5 * s, feetY - 37 * s);
    cairo_scale(cr, s, s);
    fig::tromsel(cr, pose);
    cairo_restore(cr);
}

namespace {
void archWindow(cairo_t* cr, double x, double y, double w, double h, double lit, double line)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    // The y axis points down, so going from kPi upwards in angle passes over the top. Cairo adds a
    // full turn to an end angle below the start, which makes the 0 act as 2 kPi.
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 0);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    fillStroke(cr, mix(pal::w1Vault, pal::fireCore, lit), line);
    // The pane turns from dark to fire colour as lit rises, but the halo around it starts only
    // above 0.3, so a faintly lit window does not shine.
    if (lit > 0.3) glow(cr, x + w / 2, y + h / 2, w * 1.6, pal::fireCore, 0.3 * lit);
}

// The height h covers the wall alone. The roof adds 1.1 w and the flag pole another 0.5 w: a tower
// 80 wide and 150 high reaches 278 above its foot.
void tower(cairo_t* cr, double x, double groundY, double w, double h, double s, Rgb wall, Rgb roof, double lit)
{
    const double line = 2.2 * s;
    cairo_new_path(cr);
    cairo_rectangle(cr, x, groundY - h, w, h);
    fillStroke(cr, Paint::linear(x, 0, x + w, 0, {{0, lighten(wall, 0.2)}, {0.6, wall}, {1, darken(wall, 0.3)}}), line);
    const double tipX = x + w / 2, tipY = groundY - h - 1.1 * w;
    polygon(cr, {{x - 0.15 * w, groundY - h}, {tipX, tipY}, {x + 1.15 * w, groundY - h}},
            Paint::linear(x, 0, x + w, 0, {{0, lighten(roof, 0.25)}, {0.5, roof}, {1, darken(roof, 0.35)}}), line);
    strokeLine(cr, {{tipX, tipY}, {tipX, tipY - 0.5 * w}}, line * 0.8, pal::outline);
    polygon(cr, {{tipX, tipY - 0.5 * w}, {tipX + 0.45 * w, tipY - 0.4 * w}, {tipX, tipY - 0.28 * w}},
            shade(pal::titleGold, tipX, tipY - 0.5 * w, 0.45 * w, 0.22 * w), line * 0.6);
    // The two windows start at 18 and 54 percent of the wall height below its top edge.
    for (int i = 0; i < 2; ++i)
        archWindow(cr, x + w * 0.36, groundY - h + h * (0.18 + 0.36 * i), w * 0.28, w * 0.45, lit, line * 0.6);
}
}  // namespace

// At s = 1 the walls span 300 units from x and stand on groundY. The roofs of the outer towers
// reach a little past both ends.
void castle(cairo_t* cr, double x, double groundY, double s, Rgb wall, Rgb roof, double lit)
{
    const double line = 2.2 * s;
    // Curtain wall with battlements.
    const double wx = x + 30 * s, ww = 240 * s, wh = 90 * s;
    std::vector<Pt> wallPts = {{wx, groundY}, {wx, groundY - wh}};
    // Each of the 12 steps adds one merlon and the gap behind it, both ww / 24 wide, or 10 units
    // at s = 1. The last step ends at wx + ww, where the path turns down to the ground.
    for (int i = 0; i < 12; ++i) {
        const double bx = wx + i * ww / 12;
        wallPts.insert(wallPts.end(), {{bx, groundY - wh - 12 * s},
                                       {bx + ww / 24, groundY - wh - 12 * s},
                                       {bx + ww / 24, groundY - wh},
                                       {bx + ww / 12, groundY - wh}});
    }
    wallPts.push_back({wx + ww, groundY});
    polygon(cr, wallPts, vertical(wall, darken(wall, 0.3), groundY - wh, groundY), line);
    // The middle tower starts 40 units above the ground and is painted over the curtain wall. The
    // side towers come next and cover the wall's ends, and the gate comes last, over the foot of
    // the middle tower.
    tower(cr, x + 110 * s, groundY - 40 * s, 80 * s, 150 * s, s, lighten(wall, 0.05), roof, lit);
    tower(cr, x, groundY, 55 * s, 140 * s, s, wall, roof, lit);
    tower(cr, x + 245 * s, groundY, 55 * s, 120 * s, s, wall, roof, lit);
    // Gate.
    const double gx = x + 130 * s, gw = 40 * s;
    cairo_new_path(cr);
    cairo_move_to(cr, gx, groundY);
    cairo_line_to(cr, gx, groundY - 30 * s);
    cairo_arc(cr, gx + gw / 2, groundY - 30 * s, gw / 2, kPi, 0);
    cairo_line_to(cr, gx + gw, groundY);
    cairo_close_path(cr);
    fillStroke(cr, vertical(pal::w1Wood, pal::w1WoodDark, groundY - 50 * s, groundY), line);
}

// Fills the rectangle with mortar and lays the bricks on top, so the joints are simply what the
// bricks leave free. Each brick is mixed towards a darker or lighter tone by a random share of at
// most vary.
void bricks(cairo_t* cr, double x, double y, double w, double h, double bw, double bh, Rgb base, Rgb mortar,
            double vary, std::uint64_t seed)
{
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    source(cr, mortar);
    cairo_paint(cr);
    // The joint is 12 percent of the brick height but at least 1, so it stays visible with small
    // bricks; a height of 20 gives 2.4.
    const double gap = std::max(1.0, bh * 0.12);
    int row = 0;
    for (double by = y; by < y + h; by += bh, ++row) {
        // Odd rows start half a brick to the left for the bond. The clip cuts off what sticks out
        // at the edges.
        for (double bx = x - (row % 2 ? bw / 2 : 0); bx < x + w; bx += bw) {
            const Rgb c = mix(base, rng.uniform() < 0.5 ? darken(base, 0.5) : lighten(base, 0.3), rng.range(0, vary));
            cairo_new_path(cr);
            pathRoundRect(cr, bx + gap / 2, by + gap / 2, bw - gap, bh - gap, gap);
            fillStroke(cr, vertical(lighten(c, 0.08), darken(c, 0.12), by, by + bh), 0);
        }
    }
    cairo_restore(cr);
}

// h is the full height of the opening, round top included, while the stone ring lies outside w and
// h. For w = 100 and h = 160 the curve starts 110 above the bottom, its top is at 160 and the ring
// adds 9 around it.
void arch(cairo_t* cr, double cx, double bottom, double w, double h, Rgb recess, Rgb stone, double line)
{
    const double r = w / 2, springY = bottom - (h - r);
    // Builds the outline of the opening, widened by grow on both sides and at the top but not at
    // the bottom. One shape thus serves for both the ring and the recess.
    auto opening = [&](cairo_t* c, double grow) {
        cairo_new_path(c);
        cairo_move_to(c, cx - r - grow, bottom);
        cairo_line_to(c, cx - r - grow, springY);
        cairo_arc(c, cx, springY, r + grow, kPi, 2 * kPi);
        cairo_line_to(c, cx + r + grow, bottom);
        cairo_close_path(c);
    };
    // Ring of voussoirs, then the recess inside it, darker towards the top.
    const double ring = w * 0.09;
    // The ring is filled as a solid shape, and the recess is painted over its middle afterwards.
    // In the other order the stone would cover the recess.
    opening(cr, ring);
    fillStroke(cr, vertical(lighten(stone, 0.1), darken(stone, 0.2), springY - r, bottom), line);
    // Ten joints between the two radii split the half circle into 11 stones; the ends need none,
    // as the curve meets the straight sides there.
    for (int i = 1; i < 11; ++i) {
        const double a = kPi + kPi * i / 11;
        strokeLine(cr,
                   {{cx + std::cos(a) * r, springY + std::sin(a) * r},
                    {cx + std::cos(a) * (r + ring), springY + std::sin(a) * (r + ring)}},
                   line * 0.8, darken(stone, 0.45));
    }
    opening(cr, 0);
    fillStroke(cr, vertical(darken(recess, 0.35), recess, springY - r, bottom), line);
}

void veil(cairo_t* cr, double w, double h, Rgb c, double alpha)
{
    // Drops any path left over from earlier drawing, which would otherwise be filled as well.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    source(cr, c, alpha);
    cairo_fill(cr);
}

namespace {
void coinPile(cairo_t* cr, double cx, double baseY, double w, double h, int glint)
{
    smooth(cr,
           {{cx - w / 2, baseY},
            {cx - w * 0.3, baseY - h * 0.6},
            {cx, baseY - h},
            {cx + w * 0.3, baseY - h * 0.65},
            {cx + w / 2, baseY}},
           Paint::radial(cx - w * 0.1, baseY - h * 0.8, cx, baseY - h * 0.4, w * 0.6,
                         {{0, pal::goldLight}, {0.5, pal::gold}, {1, pal::goldDark}}),
           kOutline);
    // The fixed seed puts the coins and sparkles in the same places on every call, so frames of an
    // animation do not jitter.
    Rng rng(31);
    for (int i = 0; i < 26; ++i) {
        const double t = rng.range(-0.45, 0.45), px = cx + t * w;
        // A parabola that follows the heap's outline keeps the coins inside it: the upper limit is
        // 0.95 h at the middle and about 0.58 h at t = 0.45.
        const double top = baseY - h * (1 - 1.9 * t * t) * 0.95;
        const double py = rng.range(top + 4, baseY - 4);
        ellipse(cr, px, py, w * 0.055, w * 0.03, shade(pal::gold, px - 6, py - 3, 12, 6), 1.0);
    }
    const Rgb gems[] = {hex(0xE83A5A), hex(0x3AA0F0), hex(0x40D080), pal::magic};
    for (int i = 0; i < 5; ++i) {
        const double px = cx + (i - 2) * w * 0.16, py = baseY - h * (0.45 + 0.1 * (i % 2));
        pathStar(cr, px, py, w * 0.05, w * 0.03, 4, 0.3 * i);
        fillStroke(cr, shade(gems[i % 4], px - 6, py - 6, 12, 12), 1.0);
    }
    for (int i = 0; i < 6; ++i) {
        // The position is drawn before glint is tested, so a skipped sparkle does not shift the
        // next ones. An even glint shows sparkles 0, 2 and 4 and an odd one 1, 3 and 5, which
        // makes them twinkle between frames.
        const double px = cx + rng.range(-0.4, 0.4) * w, py = baseY - rng.range(0.2, 1.0) * h;
        if ((i + glint) % 2 == 0) sparkle(cr, px, py, w * 0.07, pal::white);
    }
}
}  // namespace

// The lid takes the upper 38 percent of h and the body the rest. shine strengthens the glow around
// the chest and, when it is closed, the light at the seam; glint matters only for the open chest.
void chest(cairo_t* cr, double x, double y, double w, double h, double shine, bool open, int glint)
{
    const double line = kOutlineLarge;
    const double lidH = h * 0.38, bodyY = y + lidH;
    const Rgb wood = pal::w1Wood, iron = hex(0x4A4A56);
    glow(cr, x + w / 2, y + h * 0.55, w * (0.55 + 0.25 * shine), pal::gold, 0.25 + 0.35 * shine);
    if (open) {
        // The lid stands up behind the heap.
        roundRect(cr, x + w * 0.06, y - lidH * 0.2, w * 0.88, lidH * 0.9, 10,
                  vertical(darken(wood, 0.1), darken(wood, 0.45), y - lidH * 0.2, y + lidH * 0.7), line);
        glow(cr, x + w / 2, bodyY, w * 0.5, pal::goldLight, 0.8);
        // The heap's base lies 0.12 h below the rim and the heap is 0.42 h high, so 0.3 h shows
        // above it. The body is painted later and hides the lower part.
        coinPile(cr, x + w / 2, bodyY + h * 0.12, w * 0.8, h * 0.42, glint);
    }
    // Body with iron bands and studs.
    roundRect(cr, x + w * 0.04, bodyY, w * 0.92, h - lidH - 2, 6, shade(wood, x, bodyY, w, h - lidH), line);
    for (double bx : {0.2, 0.8}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x + w * bx - w * 0.05, bodyY, w * 0.1, h - lidH - 2);
        fillStroke(cr, vertical(lighten(iron, 0.3), darken(iron, 0.3), bodyY, y + h), line * 0.7);
        // Studs keep a fixed size and spacing of 18, so a taller chest gets more of them. The loop
        // ends 8 short of the bottom edge.
        for (double sy = bodyY + 10; sy < y + h - 8; sy += 18)
            ellipse(cr, x + w * bx, sy, 2.6, 2.6, shade(pal::w2Steel, 0, 0, 5, 5), 0.8);
    }
    if (!open) {
        // Domed lid with its bands; light leaks through the seam under it.
        auto lid = [&](cairo_t* c) {
            cairo_new_path(c);
            cairo_move_to(c, x + w * 0.02, bodyY + 4);
            cairo_curve_to(c, x + w * 0.02, y - lidH * 0.1, x + w * 0.98, y - lidH * 0.1, x + w * 0.98, bodyY + 4);
            cairo_close_path(c);
        };
        shape(cr, lid, shade(wood, x, y, w, lidH), 0);
        // The bands are plain rectangles, and clipping them to the lid gives them its curved top.
        // The restore must come before the outline, or the clip would cut off the outer half of
        // the line.
        cairo_save(cr);
        lid(cr);
        cairo_clip(cr);
        for (double bx : {0.2, 0.8}) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x + w * bx - w * 0.05, y - 4, w * 0.1, lidH + 8);
            fillStroke(cr, vertical(lighten(iron, 0.3), darken(iron, 0.3), y, bodyY), line * 0.7);
        }
        cairo_restore(cr);
        lid(cr);
        // The fill is fully transparent, so this call adds only the outline. It comes after the
        // bands because they would cover it.
        fillStroke(cr, Paint(pal::white, 0), line);
        strokeLine(cr, {{x + w * 0.05, bodyY + 3}, {x + w * 0.95, bodyY + 3}}, 3 + 3 * shine, pal::goldLight,
                   0.5 + 0.5 * shine);
        glow(cr, x + w * 0.5, bodyY + 3, w * 0.25 * (0.6 + shine), pal::goldLight, 0.5 + 0.4 * shine);
    }
    // The lock plate.
    const double lx = x + w / 2, ly = bodyY + (open ? 16 : 10);
    roundRect(cr, lx - w * 0.08, ly - 4, w * 0.16, h * 0.2, 4, shade(pal::gold, lx - 16, ly, 32, 30), line * 0.7);
    ellipse(cr, lx, ly + h * 0.07, 3, 3, Paint(pal::outline), 0);
}

void cloud(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double alpha)
{
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0 - 0.5;
        const double r = h * (0.55 + 0.35 * std::cos(t * 2.4));
        cairo_save(cr);
        cairo_translate(cr, cx + t * w * 0.75, cy - r * 0.2);
        // Stretches each round glow sideways. The translate comes first, so only the puff gets
        // wider and its position stays.
        cairo_scale(cr, 1.4, 1.0);
        glow(cr, 0, 0, r, c, alpha);
        cairo_restore(cr);
    }
}

}  // namespace sd
