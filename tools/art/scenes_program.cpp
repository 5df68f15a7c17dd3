// The program's own pictures: the start dialog's title art and the window icon.
#include <string>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

// Paints from back to front like the title picture, with the hero and the name last.
void startPicture(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, 300, 225);
    fillStroke(cr, vertical(hex(0x2A3A78), hex(0xF0B080), 0, 225), 0);
    Rng rng(7);
    for (int i = 0; i < 18; ++i) sparkle(cr, rng.range(0, 300), rng.range(0, 90), rng.range(1, 2.5), pal::white, 0.8);
    glow(cr, 220, 140, 90, pal::goldLight, 0.35);
    // The points reach past the 300 by 225 picture at the left, right and bottom, which keeps
    // those parts of the outline out of sight.
    smooth(cr, {{-10, 170}, {80, 150}, {180, 165}, {310, 145}, {310, 230}, {-10, 230}},
           vertical(mix(pal::w0Grass, hex(0x2A3A78), 0.35), darken(pal::w0Grass, 0.2), 145, 225), kOutline);
    sd::castle(cr, 160, 168, 0.42, hex(0xC8B8A8), pal::heroCap, 1.0);
    smooth(cr, {{-10, 195}, {120, 185}, {310, 195}, {310, 230}, {-10, 230}},
           vertical(pal::w0Grass, darken(pal::w0Grass, 0.3), 185, 225), kOutline);
    fig::HeroPose p;
    p.armsUp = true;
    p.wave = 0.3;
    p.mouthOpen = true;
    p.wand = fig::Wand::Bright;
    glow(cr, 92, 80, 50, pal::wandGlow, 0.4);
    sd::hero(cr, 80, 214, 3.4, p);
    TextStyle st;
    st.font = "DejaVu Serif Bold";
    st.size = 40;
    st.fill = Paint::linear(0, 14, 0, 50, {{0, hex(0xFFF8D0)}, {0.45, pal::titleGold}, {1, pal::goldDark}});
    st.outline = 2.5;
    sd::bouncyText(cr, "Tromsel", 196, 36, st, 2);
}

// Tromsel's head and the glowing tip of his raised wand, filling the icon.
void icon(cairo_t* cr, int size)
{
    fig::HeroPose p;
    p.facing = 0;
    p.armsUp = true;
    p.wave = 0.2;
    p.wand = fig::Wand::Bright;
    // Hero frame region around head and wand tip: x 4 ... 33, y 1 ... 30.
    const double s = size / 29.0;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    // Comes after the scale, so it counts in hero units: (4, 1) lands on (0, 0) and (33, 30) on
    // the opposite corner. At size 64 one unit is about 2.2 pixels.
    cairo_translate(cr, -4, -1);
    fig::tromsel(cr, p);
    cairo_restore(cr);
}

Picture iconPicture(int size)
{
    // size is captured by value, because the function is kept in the Picture and called after
    // iconPicture has returned.
    return single("program/icon_" + std::to_string(size) + ".png", size, size, [size](cairo_t* cr) { icon(cr, size); });
}

}  // namespace

// The four icons share one drawing, scaled to each size rather than shrunk from a larger picture.
PictureList program_pictures()
{
    return {single("program/startbild.png", 300, 225, startPicture), iconPicture(32), iconPicture(64), iconPicture(128),
            iconPicture(256)};
}
