// The frame picture around the play field, its icons, the energy bar, the score digits, the
// loading banner and the fireball shot.
#include "figures.h"

#include <cmath>

namespace fig {

using namespace draw;

namespace {

constexpr Rgb kPanel = hex(0x1E1612);  // the calm dark inlay of every HUD slot
constexpr Rgb kFrameWood = hex(0x6A4226);
constexpr const char* kTitleFont = "URW Bookman Bold";

// A dark inlaid panel with a thin gold rim; its inside is fully opaque.
void panel(cairo_t* cr, double x, double y, double w, double h)
{
    roundRect(cr, x - 2, y - 2, w + 4, h + 4, 6, shade(pal::goldDark, x, y, w, h, 0.4, 0.3), 1.2);
    roundRect(cr, x, y, w, h, 4, vertical(lighten(kPanel, 0.08), kPanel, y, y + h), 0);
}

// Stone blocks of the castle wall with a wooden beam look, seeded so every build matches.
void wall(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint64_t seed)
{
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    source(cr, pal::w1Mortar);
    cairo_paint(cr);
    const double bh = 20;
    for (int row = 0; y0 + row * bh < y1; ++row) {
        double x = x0 - (row % 2) * 14 - 6;
        while (x < x1) {
            const double bw = rng.range(24, 38);
            const Rgb base = mix(pal::w1Brick, pal::w1BrickDark, rng.range(0.25, 0.75));
            const double by = y0 + row * bh;
            roundRect(cr, x + 1, by + 1, bw - 2, bh - 2, 3, shade(base, x, by, bw, bh, 0.22, 0.3), 0);
            // A chipped highlight along the top edge of each block.
            strokeLine(cr, {{x + 3, by + 2.5}, {x + bw - 4, by + 2.5}}, 1, lighten(base, 0.35), 0.5);
            x += bw;
        }
    }
    cairo_restore(cr);
}

// A wooden beam with grain and brass rivets at both ends.
void beam(cairo_t* cr, double x, double y, double w, double h, bool upright)
{
    const Paint wood =
        upright ? Paint::linear(x, 0, x + w, 0,
                                {{0, lighten(kFrameWood, 0.25)}, {0.5, kFrameWood}, {1, darken(kFrameWood, 0.35)}})
                : Paint::linear(0, y, 0, y + h,
                                {{0, lighten(kFrameWood, 0.25)}, {0.5, kFrameWood}, {1, darken(kFrameWood, 0.35)}});
    roundRect(cr, x, y, w, h, 3, wood, kOutline);
    for (int k = 1; k < 4; ++k) {
        const double t = k / 4.0;
        if (upright)
            strokeLine(cr, {{x + w * t, y + 6}, {x + w * t + 1, y + h * 0.5}, {x + w * t, y + h - 6}}, 0.8,
                       darken(kFrameWood, 0.45), 0.5, true);
        else
            strokeLine(cr, {{x + 6, y + h * t}, {x + w * 0.5, y + h * t + 1}, {x + w - 6, y + h * t}}, 0.8,
                       darken(kFrameWood, 0.45), 0.5, true);
    }
    for (double e : {0.0, 1.0}) {
        const double rx = upright ? x + w / 2 : x + 6 + e * (w - 12);
        const double ry = upright ? y + 6 + e * (h - 12) : y + h / 2;
        ellipse(cr, rx, ry, 2.4, 2.4, shade(pal::w2Brass, rx - 2.4, ry - 2.4, 4.8, 4.8), 0.9);
    }
}

// fit: the room the label has.
void label(cairo_t* cr, const std::string& s, double cx, double cy, double size, double fit)
{
    TextStyle st;
    st.font = kTitleFont;
    st.size = size;
    st.outline = 1.6;
    st.fill = Paint::linear(0, cy - size / 2, 0, cy + size / 2, {{0, pal::goldLight}, {1, pal::gold}});
    st.fit = fit;
    text(cr, s, cx, cy, st);
}

// Ghostly outline of the icon that will fill a slot once earned.
void slotHint(cairo_t* cr, double cx, double cy, bool isKey)
{
    cairo_push_group(cr);
    if (isKey)
        key(cr, cx, cy, 100, 0, 2);
    else
        padlock(cr, cx, cy, 56, 0, 2);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.16);
}

// A round gold medallion with the wand's star, to keep the tall side columns lively.
void medallion(cairo_t* cr, double cx, double cy)
{
    softShadow(
        cr, [&](cairo_t* c) { pathEllipse(c, cx, cy, 22, 22); }, 2, 2, 3, 0.35);
    ellipse(cr, cx, cy, 22, 22, shade(pal::gold, cx - 22, cy - 22, 44, 44, 0.5, 0.4), kOutline);
    ellipse(cr, cx, cy, 16, 16, shade(darken(pal::heroBody, 0.35), cx - 16, cy - 16, 32, 32, 0.3, 0.4), 1.4,
            pal::goldDark);
    cairo_new_path(cr);
    pathStar(cr, cx, cy, 11, 4.5, 5);
    fillStroke(cr, shade(pal::wandGlow, cx - 11, cy - 11, 22, 22, 0.6, 0.2), 1.2, pal::goldDark);
    sparkle(cr, cx - 8, cy - 9, 4, pal::white);
}

void framePicture(cairo_t* cr)
{
    // Everything outside the play-field window; the window itself stays untouched.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_rectangle(cr, 80, 0, 640, 560);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    wall(cr, 0, 0, 800, 600, 7);

    // Wooden frame around the window; its inner edge stops at the window border.
    beam(cr, 64, -4, 16, 580, true);
    beam(cr, 720, -4, 16, 580, true);
    beam(cr, 64, 560, 672, 16, false);
    // A dark lip along the window so the play field sits deep in the frame.
    strokeLine(cr, {{79.5, 0}, {79.5, 560.5}, {720.5, 560.5}, {720.5, 0}}, 1.0, pal::outline);

    // Energy: label, rim and the window the bar shows through.
    panel(cr, 10, 70, 56, 24);
    label(cr, _("Energie"), 38, 82, 12.5, 52);
    roundRect(cr, 25, 97, 26, 108, 5, shade(pal::gold, 25, 97, 26, 108, 0.5, 0.35), kOutline);
    roundRect(cr, 28, 100, 20, 102, 2, pal::outline, 0);
    // The sink under the window hides the sinking bar; the fireball slot sits over it.
    panel(cr, 17, 250, 43, 130);
    // The key and lock slots, waiting for their treasures.
    panel(cr, 743, 150, 43, 130);
    slotHint(cr, 764.5, 215, true);
    panel(cr, 743, 295, 43, 130);
    slotHint(cr, 764.5, 360, false);
    panel(cr, 736, 100, 56, 24);
    label(cr, _("Schatz"), 764, 112, 12.5, 52);
    medallion(cr, 38, 470);
    medallion(cr, 764, 490);

    // Score panel with its label, and the title on the bottom band.
    panel(cr, 46, 568, 116, 27);
    label(cr, _("Punkte"), 210, 581, 15, 90);
    TextStyle title;
    title.font = kTitleFont;
    title.size = 21;
    title.outline = 2.2;
    title.fill = Paint::linear(0, 570, 0, 592, {{0, pal::goldLight}, {0.55, pal::titleGold}, {1, pal::goldDark}});
    title.fit = 356;  // as wide as the German title
    text(cr, _("Tromsel mit der Schimmerkeule"), 515, 581, title);
    sparkle(cr, 352, 574, 5, pal::goldLight);
    sparkle(cr, 678, 588, 4, pal::goldLight);
    cairo_restore(cr);

    // The energy window is a hole of its own: cleared last, pixel exact.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 29, 101, 18, 100);
    cairo_fill(cr);
    cairo_restore(cr);
}

void slotIcon(cairo_t* cr, int n)
{
    panel(cr, 0, 0, 43, 130);
    if (n == 0) {
        key(cr, 21.5, 65, 104, 0, kOutline);
        sparkle(cr, 13, 22, 5, pal::goldLight);
    } else if (n == 1) {
        padlock(cr, 21.5, 66, 58, 0, kOutline);
        sparkle(cr, 33, 50, 4, pal::goldLight);
    } else {
        const int count = 5 - n;  // frame 2: three, 3: two, 4: one
        for (int k = 0; k < count; ++k) {
            const double cy = 65 + (k - (count - 1) / 2.0) * 38 + 6;
            fireball(cr, 21.5, cy, 8.5, -kPi / 2, k * 0.3, kOutlineSmall);
        }
    }
}

void energyBar(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, 18, 100);
    Paint::linear(0, 0, 0, 100, {{0, pal::energyYellow}, {0.45, pal::fire}, {1, pal::energyRed}}).apply(cr);
    cairo_fill(cr);
    // Round tube shading across, and a bright top edge as the "full" mark.
    cairo_rectangle(cr, 0, 0, 18, 100);
    Paint::linear(0, 0, 18, 0,
                  {{0, pal::white, 0.35}, {0.3, pal::white, 0.1}, {0.6, pal::shadow, 0}, {1, pal::shadow, 0.35}})
        .apply(cr);
    cairo_fill(cr);
    Rng rng(18);
    for (int k = 0; k < 9; ++k) {
        const double x = rng.range(4, 14), y = rng.range(8, 96), r = rng.range(0.8, 1.8);
        ellipse(cr, x, y, r, r, Paint(pal::white, 0.4), 0);
    }
    cairo_rectangle(cr, 0, 0, 18, 2);
    source(cr, pal::white, 0.9);
    cairo_fill(cr);
}

void loadingBanner(cairo_t* cr, int n)
{
    static const char* const kTexts[] = {N_("Die Geschichte beginnt …"), N_("Das Menü wird geladen …"),
                                         N_("Tromsels Welt wird gezaubert …"), N_("Das Ende naht …")};
    const char* line = _(kTexts[n]);
    roundRect(cr, 3, 3, 314, 44, 10, vertical(hex(0x2A2048), hex(0x140F24), 3, 47), 2.0, pal::goldDark);
    roundRect(cr, 6, 6, 308, 38, 8, Paint(pal::white, 0), 1.0, pal::gold);
    TextStyle st;
    st.font = kTitleFont;
    st.size = 21;
    st.outline = 1.8;
    st.outlineColor = hex(0x0A0714);
    st.fill = vertical(pal::white, pal::goldLight, 14, 36);
    // Shrink long lines until they fit between the corner sparkles.
    st.fit = 270;
    text(cr, line, 160, 25, st);
    sparkle(cr, 16, 25, 5, pal::goldLight);
    sparkle(cr, 304, 25, 5, pal::goldLight);
}

void shot(cairo_t* cr, int n)
{
    const double r = 4.6 + 0.5 * std::sin(n * kPi / 2);
    glow(cr, 8, 8, 8, pal::fire, 0.6);
    ellipse(cr, 8, 8, r, r, Paint::radial(6.5, 6.5, 8, 8, r, {{0, pal::white}, {0.4, pal::fireCore}, {1, pal::fire}}),
            1.0, darken(pal::energyRed, 0.4));
    sparkle(cr, 8 + 3 * std::cos(n * kPi / 2), 8 + 3 * std::sin(n * kPi / 2), 2.2, pal::fireCore);
}

}  // namespace

PictureList hudPictures()
{
    return {
        single("bilder/oberbild.png", 800, 600, framePicture),
        sheet("bilder/oberbild_BigKey_43x130.png", 43, 130, 5, 1, slotIcon),
        single("bilder/tromsel_energie.png", 18, 100, energyBar),
        sheet("bilder/Zahlen_21x23.png", 21, 23, 10, 1,
              [](cairo_t* cr, int n) { goldNumber(cr, std::to_string(n), 10.5, 11.5, 22, 1.6, 21); }),
        sheet("bilder/Loading_320x50.png", 320, 50, 1, 4, loadingBanner),
        sheet("bilder/tromsel_schuss.png", 16, 16, 4, 1, shot),
    };
}

}  // namespace fig
