// The world map between levels: parchment, roads, nodes, the walker and the node flags.
#include <cmath>
#include <tuple>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

// One straight piece of road. The helpers in roads() give both ends the same y or the same x, and
// the ends lie on points that nodes() lists too.
struct Seg {
    double x0, y0, x1, y1;
};

// Roads between nodes, in screen pixels; nothing else connects.
const std::vector<Seg>& roads()
{
    // The lambda runs once, on the first call; later calls return a reference to the same vector,
    // so mapPicture can go over it twice without building it again.
    static const std::vector<Seg> segs = [] {
        std::vector<Seg> s;
        // h(370, {{180, 260}}) gives the segment from (180, 370) to (260, 370); v does the same
        // with x fixed. The pairs are single hops, 80 pixels across or 60 down.
        auto h = [&](double y, std::initializer_list<std::pair<double, double>> xs) {
            for (auto [a, b] : xs) s.push_back({a, y, b, y});
        };
        auto v = [&](double x, std::initializer_list<std::pair<double, double>> ys) {
            for (auto [a, b] : ys) s.push_back({x, a, x, b});
        };
        h(130, {{180, 260}, {260, 340}, {340, 420}});
        h(190, {{180, 260}, {260, 340}, {340, 420}, {420, 500}});
        h(250, {{180, 260}, {260, 340}, {340, 420}, {420, 500}});
        h(310, {{260, 340}, {340, 420}, {420, 500}, {500, 580}});
        h(370, {{180, 260}});
        h(490, {{260, 340}, {340, 420}, {420, 500}});
        h(550, {{180, 260}, {420, 500}, {500, 580}});
        v(420, {{130, 190}});
        v(180, {{190, 250}});
        v(500, {{190, 250}});
        v(340, {{250, 310}});
        // Row 370 has just one road of its own, from 180 to 260. Without these uprights (500, 370)
        // would have no road at all, and (180, 310), left out of its row's roads, would be cut off
        // as well.
        for (double x : {180.0, 260.0, 340.0, 420.0, 500.0}) v(x, {{310, 370}});
        for (double x : {340.0, 420.0}) v(x, {{370, 430}, {430, 490}});
        for (double x : {260.0, 340.0, 420.0}) v(x, {{490, 550}});
        return s;
    }();
    return segs;
}

const std::vector<Pt>& nodes()
{
    // The coordinates repeat the ends used in roads(), and nothing compares the two lists: a node
    // moved here has to be moved there too, or its road ends on bare paper.
    static const std::vector<Pt> pts = [] {
        std::vector<Pt> n;
        auto row = [&](double y, std::initializer_list<double> xs) {
            for (double x : xs) n.push_back({x, y});
        };
        row(130, {180, 260, 340, 420});
        row(190, {180, 260, 340, 420, 500});
        row(250, {180, 260, 340, 420, 500});
        row(310, {180, 260, 340, 420, 500, 580});
        row(370, {180, 260, 340, 420, 500});
        row(430, {340, 420});
        row(490, {260, 340, 420, 500});
        row(550, {180, 260, 340, 420, 500, 580});
        return n;
    }();
    return pts;
}

// One colour per world: meadow green, machine-hall blue, cave violet.
Rgb regionColour(double y)
{
    // The limits fall between node rows: 250 is still green, 310 is blue, 430 is blue and 490 is
    // violet. A y of exactly 280 or 460 already takes the next colour.
    if (y < 280) return pal::w0Grass;
    if (y < 460) return mix(pal::w2Steel, hex(0x3A7AD0), 0.5);
    return mix(pal::w3Rock, pal::magic, 0.45);
}

void region(cairo_t* cr, double y0, double y1, Rgb c, std::uint64_t seed)
{
    // A wobbly hand-drawn patch of colour.
    Rng rng(seed);
    // Eleven points run left to right along the top, x 150 to 620, then eleven run back along the
    // bottom, so the outline closes without crossing itself. Each point is shifted up or down by
    // at most 6.
    std::vector<Pt> edge;
    for (int i = 0; i <= 10; ++i) edge.push_back({150 + i * 47.0, y0 + rng.range(-6, 6)});
    for (int i = 10; i >= 0; --i) edge.push_back({150 + i * 47.0, y1 + rng.range(-6, 6)});
    smooth(cr, edge, Paint(c, 0.3), 0);
    smooth(cr, edge, Paint(c, 0), 1.5, darken(c, 0.3));
}

void mapPicture(cairo_t* cr)
{
    // Parchment: warm paper, darker at the rim, a few stains.
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillStroke(cr,
               Paint::radial(400, 300, 400, 300, 520,
                             {{0, lighten(pal::parchment, 0.25)}, {0.7, pal::parchment}, {1, pal::parchmentDark}}),
               0);
    Rng rng(12);
    for (int i = 0; i < 14; ++i) {
        // x, y and then the radius are drawn from the same generator in this order; another draw
        // put in between would move the stains that follow.
        const double x = rng.range(0, 800), y = rng.range(0, 600);
        glow(cr, x, y, rng.range(30, 90), pal::parchmentDark, 0.18);
    }
    roundRect(cr, 8, 8, 784, 584, 14, Paint(pal::white, 0), 3, pal::parchmentDark);
    roundRect(cr, 16, 16, 768, 568, 10, Paint(pal::white, 0), 1.2, pal::parchmentDark);

    // The patches leave 16 pixels between them, around the limits 280 and 460 of regionColour.
    // With both edges wobbling by 6, points at 278 and 282 still stay apart.
    region(cr, 100, 272, regionColour(100), 1);
    region(cr, 288, 452, regionColour(300), 2);
    region(cr, 468, 572, regionColour(500), 3);

    // Doodles of each world, clear of the nodes.
    sd::castle(cr, 530, 150, 0.33, hex(0xC8B8A0), pal::heroCap, 0);
    // The first element names its type so that the list can be deduced; the plain braces after it
    // take the same type.
    for (const auto& [x, y] : {std::pair{545.0, 215.0}, {560.0, 245.0}}) {
        strokeLine(cr, {{x - 8, y}, {x, y - 14}, {x + 8, y}}, 2, darken(pal::w0Grass, 0.3));
    }
    for (const auto& [x, y, r] : {std::tuple{560.0, 380.0, 16.0}, {585.0, 405.0, 10.0}}) {
        pathStar(cr, x, y, r, r * 0.75, 10);
        fillStroke(cr, Paint(mix(pal::w2Brass, pal::parchment, 0.3)), 1.5, pal::outline);
        ellipse(cr, x, y, r * 0.35, r * 0.35, Paint(pal::parchment), 1.2);
    }
    for (double x : {560.0, 575.0, 590.0}) {
        polygon(cr, {{x - 6, 500}, {x, 478}, {x + 6, 500}}, Paint(mix(pal::w3Crystal, pal::parchment, 0.2)), 1.5);
    }

    // Roads: a pale track with a dashed ink line on it.
    for (const Seg& s : roads()) strokeLine(cr, {{s.x0, s.y0}, {s.x1, s.y1}}, 10, darken(pal::parchment, 0.12));
    // The dash pattern belongs to the cairo state, so it is set between save and restore;
    // otherwise the node outlines below would be dashed too. The ink gets a loop of its own
    // because a later pale track would cover it where roads meet.
    cairo_save(cr);
    const double dash[] = {7, 5};
    cairo_set_dash(cr, dash, 2, 0);
    for (const Seg& s : roads()) strokeLine(cr, {{s.x0, s.y0}, {s.x1, s.y1}}, 2.2, pal::w1WoodDark, 0.9);
    cairo_restore(cr);
    // Node spots, coloured by their world.
    for (const Pt& n : nodes()) {
        const Rgb c = regionColour(n.y);
        // The shadow lies slightly right and down and has to come before the disc. Nodes follow
        // the roads so that the discs hide the road ends.
        ellipse(cr, n.x + 1.5, n.y + 2, 10, 10, Paint(pal::shadow, 0.25), 0);
        ellipse(cr, n.x, n.y, 10, 10, shade(c, n.x - 10, n.y - 10, 20, 20), kOutline);
        ellipse(cr, n.x, n.y, 4, 4, Paint(lighten(c, 0.5)), 0);
    }
    // Tromsel's home beside the start node.
    const double hx = 150, hy = 128;
    polygon(cr, {{hx - 12, hy - 4}, {hx, hy - 16}, {hx + 12, hy - 4}}, shade(pal::heroCap, hx - 12, hy - 16, 24, 12),
            1.5);
    // cairo_rectangle adds to the current path, so a fresh path keeps earlier shapes out of the
    // wall's fill. The door below does the same.
    cairo_new_path(cr);
    cairo_rectangle(cr, hx - 9, hy - 4, 18, 14);
    fillStroke(cr, Paint(pal::white), 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, hx - 3, hy + 2, 6, 8);
    fillStroke(cr, Paint(pal::w1Wood), 1.0);

    TextStyle title;
    title.font = "DejaVu Serif Bold Italic";
    title.size = 36;
    title.fill = Paint::linear(0, 18, 0, 54, {{0, pal::goldLight}, {0.5, pal::titleGold}, {1, pal::goldDark}});
    title.outline = 2.5;
    title.fit = 500;
    sd::shadowText(cr, _("Tromsels Weltkarte"), 400, 36, title, 3);
    TextStyle label;
    label.font = "DejaVu Serif Bold Italic";
    label.size = 24;
    label.outline = 2;
    label.fit = 150;
    // N_ marks the words for translation and the table keeps the original; _() looks them up when
    // drawing. The y passed to regionColour is the caption's own, which ties its colour to the
    // patch beside it.
    const std::tuple<const char*, double, Rgb> labels[] = {{N_("Welt 1"), 190, regionColour(190)},
                                                           {N_("Welt 2"), 370, regionColour(370)},
                                                           {N_("Welt 3"), 520, regionColour(520)}};
    for (const auto& [name, y, c] : labels) {
        label.fill = Paint::linear(0, y - 12, 0, y + 12, {{0, lighten(c, 0.4)}, {1, darken(c, 0.15)}});
        text(cr, _(name), 80, y, label);
    }
    // The preview window's frame; the game draws the level inside it.
    roundRect(cr, 594, 344, 139, 123, 6, Paint::linear(594, 344, 733, 467, {{0, pal::w1Wood}, {1, pal::w1WoodDark}}),
              kOutline);
    // The inner field runs from (600, 350) to (728, 462) inside a frame from (594, 344) to (733,
    // 467): a border of 6 at the left and top, 5 at the right and bottom.
    cairo_new_path(cr);
    cairo_rectangle(cr, 600, 350, 128, 112);
    fillStroke(cr, Paint(pal::w1Vault), kOutlineSmall);
    // Compass rose in the free top right corner.
    const double cx = 690, cy = 170;
    for (int i = 0; i < 8; ++i) {
        // Rays stand 45 degrees apart. Since y grows downwards, taking off a quarter turn makes
        // ray 0 point up, its tip at (690, 122). Even rays are 48 long, odd ones 26.
        const double a = i * kPi / 4 - kPi / 2, r = i % 2 ? 26 : 48;
        polygon(cr,
                {{cx, cy},
                 {cx + std::cos(a - 0.25) * r * 0.35, cy + std::sin(a - 0.25) * r * 0.35},
                 {cx + std::cos(a) * r, cy + std::sin(a) * r},
                 {cx + std::cos(a + 0.25) * r * 0.35, cy + std::sin(a + 0.25) * r * 0.35}},
                Paint(i % 2 ? pal::parchmentDark : (i == 0 ? pal::heroCap : pal::w1WoodDark)), 1.2);
    }
    ellipse(cr, cx, cy, 5, 5, Paint(pal::titleGold), 1.2);
    TextStyle north;
    north.font = "DejaVu Serif Bold";
    north.size = 16;
    north.fill = Paint(pal::w1WoodDark);
    north.outline = 0;
    text(cr, "N", cx, cy - 62, north);
}

// ---- the little walker ------------------------------------------------------------------

void walker(cairo_t* cr, int f)
{
    // Frames 0 to 8 walk with facing 1, 9 to 15 with facing -1, 16 stands still, 17 to 20 walk
    // with facing 0, and 21 to 24 are the same walk seen from behind.
    fig::HeroPose p;
    bool back = false;
    if (f <= 8) {
        p.facing = 1, p.walking = true, p.step = f / 7.0;
    } else if (f <= 15) {
        p.facing = -1, p.walking = true, p.step = (f - 9) / 6.0;
    } else if (f == 16) {
        p.facing = 0;
    } else {
        // The step alternates between two values: 0.75 for odd frames, 0.25 for even ones.
        p.facing = 0, p.walking = true, p.step = 0.25 + (f % 2) * 0.5;
        back = f >= 21;
    }
    sd::hero(cr, 10, 20, 0.54, p);
    if (back) {
        // Seen from behind: hair under the cap instead of the face.
        const double hy = 20 - (37 - 16.6) * 0.54;
        // The hair's ellipse reaches about 3.4 above hy, but the clip starts 1.2 above it, which
        // keeps the hair from painting over the cap. The restore lifts the clip again.
        cairo_save(cr);
        cairo_rectangle(cr, 0, hy - 1.2, 20, 10);
        cairo_clip(cr);
        ellipse(cr, 10, hy, 6.9 * 0.54, 6.3 * 0.54, shade(pal::w1Wood, 6, hy - 3.4, 7.5, 6.8), 0.7);
        cairo_restore(cr);
    }
}

// ---- node flag and captions -------------------------------------------------------------

void plaque(cairo_t* cr, const std::string& words)
{
    roundRect(cr, 2, 2, 86, 36, 7, vertical(hex(0x4A3428), hex(0x24160F), 2, 38), kOutline);
    roundRect(cr, 5, 5, 80, 30, 5, Paint(pal::white, 0), 1, pal::goldDark);
    TextStyle st;
    st.font = "DejaVu Sans Bold";
    // Words with a line break are set smaller so that two lines fit the plaque. The test looks at
    // the translated words, as levelMarks passes them in that form.
    st.size = words.find('\n') != std::string::npos ? 12 : 14;
    st.fill = Paint::linear(0, 8, 0, 32, {{0, pal::goldLight}, {1, pal::gold}});
    st.outline = 1.2;
    st.fit = 86;
    text(cr, words, 45, 20, st);
}

void levelMarks(cairo_t* cr, int f)
{
    if (f == 0) {
        // A small flag: the pole's foot at (20, 35), the cloth waving to the right.
        strokeLine(cr, {{20, 35}, {20, 4}}, 2.4, pal::w1WoodDark);
        // The right end is notched: 62 at the top and bottom, 58 between them. The cloth goes over
        // the pole, and the knob then covers the pole's top.
        smooth(cr, {{21, 5}, {34, 2}, {48, 8}, {62, 5}, {58, 13}, {62, 21}, {48, 23}, {34, 17}, {21, 20}},
               Paint::linear(21, 0, 62, 0, {{0, pal::heroCap}, {1, darken(pal::heroCap, 0.25)}}), kOutlineSmall);
        ellipse(cr, 20, 4, 2.2, 2.2, shade(pal::gold, 18, 2, 4, 4), 0.8);
        ellipse(cr, 20, 35, 4, 1.5, Paint(pal::shadow, 0.3), 0);
        return;
    }
    plaque(cr, f == 1 ? _("Level\nwählen") : _("Los geht's!"));
}

}  // namespace

// Ties each file to its size and drawing function. For a sheet the two numbers after the frame
// size are columns and rows, and they have to match the frames the function tells apart: 5 by 5
// for walker's 0 to 24, 1 by 3 for levelMarks' 0 to 2.
PictureList map_pictures()
{
    return {
        single("bilder/LoadLevel/Ladelevel_800x600.png", 800, 600, mapPicture),
        sheet("bilder/LoadLevel/tromselwalk_20x20.png", 20, 20, 5, 5, walker),
        sheet("bilder/LoadLevel/Levelblack_90x40.png", 90, 40, 1, 3, levelMarks),
    };
}
