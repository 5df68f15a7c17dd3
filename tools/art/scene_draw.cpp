#include "scene_draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace sd {

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void polygon(cairo_t* cr, const std::vector<double>& xy) {
    cairo_new_sub_path(cr);
    for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
    cairo_close_path(cr);
}

void vgrad(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b, double alphaA, double alphaB) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, alphaA);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, alphaB);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

static void stroke_outline(cairo_t* cr, double width) {
    if (width > 0) {
        set(cr, pal::outline);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void shade(cairo_t* cr, Rgb top, Rgb bottom, double width) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    vgrad(cr, x0, y0, x0 + (x1 - x0) * 0.25, y1, top, bottom);
    cairo_fill_preserve(cr);
    stroke_outline(cr, width);
}

void shade_round(cairo_t* cr, Rgb light, Rgb dark, double width) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    cairo_pattern_t* g = cairo_pattern_create_radial(x0 + w * 0.35, y0 + h * 0.3, 0, x0 + w * 0.45, y0 + h * 0.45,
                                                     std::max(w, h) * 0.72);
    const Rgb hi = lighter(light, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.35, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_fill_preserve(cr);
    stroke_outline(cr, width);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0) return;
    glow(cr, cx, cy, r * 0.9, c, alpha * 0.6);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    set(cr, lighter(c, 0.6), alpha);
    cairo_fill(cr);
}

void drop_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

static PangoLayout* make_layout(cairo_t* cr, const std::string& s, const TextStyle& st) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string(st.font.c_str());
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    if (st.width > 0) pango_layout_set_width(layout, st.width * PANGO_SCALE);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, s.c_str(), -1);
    return layout;
}

static void paint_layout(cairo_t* cr, PangoLayout* layout, double x, double y, const TextStyle& st) {
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    if (st.shadow > 0) {
        cairo_move_to(cr, x + st.shadow, y + st.shadow);
        pango_cairo_layout_path(cr, layout);
        set(cr, pal::shadow, 0.45);
        if (st.outline > 0) {
            cairo_set_line_width(cr, st.outline * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    if (st.outline > 0) {
        set(cr, st.outlineColour);
        cairo_set_line_width(cr, st.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    vgrad(cr, 0, y + ink.y, 0, y + ink.y + ink.height, st.fill, st.fill2);
    cairo_fill(cr);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, const TextStyle& st) {
    PangoLayout* layout = make_layout(cr, s, st);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double left = st.width > 0 ? cx - st.width / 2.0 : cx - logical.width / 2.0;
    paint_layout(cr, layout, left, cy - ink.y - ink.height / 2.0, st);
    g_object_unref(layout);
}

void text_left(cairo_t* cr, const std::string& s, double x, double y, const TextStyle& st) {
    PangoLayout* layout = make_layout(cr, s, st);
    pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    paint_layout(cr, layout, x, y, st);
    g_object_unref(layout);
}

void frames(cairo_t* cr, int cols, int fw, int fh, int count, const std::function<void(cairo_t*, int)>& draw) {
    for (int f = 0; f < count; ++f) {
        cairo_save(cr);
        cairo_translate(cr, (f % cols) * fw, (f / cols) * fh);
        cairo_rectangle(cr, 0, 0, fw, fh);
        cairo_clip(cr);
        cairo_new_path(cr);
        draw(cr, f);
        cairo_restore(cr);
    }
}

const std::vector<Rgb>& c64_palette() {
    static const std::vector<Rgb> colours = {
        hex(0x000000), hex(0xFFFFFF), hex(0x68372B), hex(0x70A4B2), hex(0x6F3D86), hex(0x588D43),
        pal::c64Screen, hex(0xB8C76F), hex(0x6F4F25), hex(0x433900), hex(0x9A6759), hex(0x444444),
        hex(0x6C6C6C), hex(0x9AD284), pal::c64Border, hex(0x959595)};
    return colours;
}

static void snap_to_palette(cairo_surface_t* s, const std::vector<Rgb>& palette) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            if (a < 128) {
                row[x] = 0;
                continue;
            }
            // Premultiplied: undo before matching.
            const double r = ((p >> 16) & 0xFF) / double(a), g = ((p >> 8) & 0xFF) / double(a), b = (p & 0xFF) / double(a);
            double best = 1e9;
            Rgb pick = palette.front();
            for (const Rgb& c : palette) {
                const double d = (c.r - r) * (c.r - r) * 0.3 + (c.g - g) * (c.g - g) * 0.59 + (c.b - b) * (c.b - b) * 0.11;
                if (d < best) best = d, pick = c;
            }
            row[x] = 0xFF000000u | unsigned(pick.r * 255 + 0.5) << 16 | unsigned(pick.g * 255 + 0.5) << 8 |
                     unsigned(pick.b * 255 + 0.5);
        }
    }
    cairo_surface_mark_dirty(s);
}

void chunky(cairo_t* cr, int w, int h, int scale, const std::function<void(cairo_t*)>& draw,
            const std::vector<Rgb>& palette) {
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* sc = cairo_create(small);
    cairo_set_antialias(sc, CAIRO_ANTIALIAS_NONE);
    draw(sc);
    cairo_destroy(sc);
    if (!palette.empty()) snap_to_palette(small, palette);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, small, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(small);
}

double Rng::next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s & 0xFFFFFF) / double(0x1000000);
}

// ---- Tromsel -------------------------------------------------------------------------

static void wand(cairo_t* cr, double x, double y, double angle, double r, double glowAmount) {
    const double dx = std::cos(angle), dy = -std::sin(angle);
    const double len = 1.25 * r;
    const double hx = x + dx * len, hy = y + dy * len;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - dx * 0.25 * r, y - dy * 0.25 * r);
    cairo_line_to(cr, hx, hy);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 0.26 * r);
    cairo_stroke_preserve(cr);
    set(cr, pal::wandWood);
    cairo_set_line_width(cr, 0.14 * r);
    cairo_stroke(cr);
    glow(cr, hx, hy, r * (0.6 + 1.4 * glowAmount), pal::wandGlow, 0.25 + 0.6 * glowAmount);
    ellipse(cr, hx, hy, 0.3 * r, 0.3 * r);
    shade_round(cr, mix(pal::gold, pal::wandGlow, glowAmount), mix(pal::goldDark, pal::gold, glowAmount),
                std::max(1.0, r * 0.07));
    if (glowAmount > 0.3) {
        sparkle(cr, hx + 0.5 * r, hy - 0.45 * r, 0.3 * r * glowAmount, pal::wandGlow);
        sparkle(cr, hx - 0.45 * r, hy - 0.3 * r, 0.2 * r * glowAmount, pal::white);
        sparkle(cr, hx + 0.2 * r, hy + 0.55 * r, 0.16 * r * glowAmount, pal::wandGlow);
    }
}

void hero(cairo_t* cr, double cx, double cy, double r, const HeroPose& p) {
    const double lw = std::max(1.0, r * 0.08);
    const int f = p.facing;
    cairo_save(cr);
    drop_shadow(cr, cx + 0.2 * r, cy + (p.sitting ? 0.85 : 1.15) * r, 1.1 * r, 0.28 * r);
    // Feet (in front when sitting).
    const Rgb shoe = pal::w1WoodDark;
    if (p.sitting) {
        ellipse(cr, cx + f * 0.55 * r, cy + 0.75 * r, 0.38 * r, 0.24 * r);
        shade_round(cr, lighter(shoe, 0.2), darker(shoe, 0.3), lw);
        ellipse(cr, cx - f * 0.15 * r, cy + 0.82 * r, 0.38 * r, 0.24 * r);
        shade_round(cr, lighter(shoe, 0.2), darker(shoe, 0.3), lw);
    } else {
        for (int side = -1; side <= 1; side += 2) {
            const double swing = p.step * side * 0.35 * r;
            ellipse(cr, cx + side * 0.4 * r + swing + f * 0.12 * r, cy + 1.0 * r, 0.36 * r, 0.22 * r);
            shade_round(cr, lighter(shoe, 0.2), darker(shoe, 0.3), lw);
        }
    }
    // Back arm.
    if (!p.front) {
        ellipse(cr, cx - f * 0.85 * r, cy + 0.05 * r, 0.2 * r, 0.32 * r);
        shade_round(cr, pal::heroBody, darker(pal::heroBody, 0.35), lw);
    }
    // Body.
    ellipse(cr, cx, cy, r, p.sitting ? 0.9 * r : r);
    shade_round(cr, pal::heroBody, darker(pal::heroBody, 0.4), lw);
    // Belt.
    cairo_save(cr);
    ellipse(cr, cx, cy, r, p.sitting ? 0.9 * r : r);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - r, cy + 0.18 * r, 2 * r, 0.2 * r);
    shade(cr, pal::w1Wood, pal::w1WoodDark, lw * 0.7);
    round_rect(cr, cx + f * 0.1 * r - 0.14 * r, cy + 0.14 * r, 0.28 * r, 0.28 * r, 0.05 * r);
    shade(cr, pal::goldLight, pal::gold, lw * 0.6);
    cairo_restore(cr);
    // Head.
    const double hx = cx + (p.front ? 0 : f * 0.12 * r), hy = cy - 1.25 * r;
    ellipse(cr, hx, hy, 0.82 * r, 0.76 * r);
    shade_round(cr, pal::heroSkin, darker(pal::heroSkin, 0.2), lw);
    // Cheeks.
    set(cr, pal::heroCap, 0.25);
    ellipse(cr, hx + (p.front ? 0.5 : f * 0.55) * r, hy + 0.28 * r, 0.16 * r, 0.1 * r);
    cairo_fill(cr);
    if (p.front) {
        ellipse(cr, hx - 0.5 * r, hy + 0.28 * r, 0.16 * r, 0.1 * r);
        cairo_fill(cr);
    }
    // Cap: a red point curling backwards with a white bobble.
    const double back = p.front ? 0.6 : -f;
    cairo_move_to(cr, hx - 0.86 * r, hy - 0.2 * r);
    cairo_curve_to(cr, hx - 0.6 * r, hy - 1.1 * r, hx + back * 0.3 * r, hy - 1.6 * r, hx + back * 1.1 * r,
                   hy - 1.35 * r);
    cairo_curve_to(cr, hx + back * 0.5 * r, hy - 1.0 * r, hx + 0.7 * r, hy - 0.9 * r, hx + 0.86 * r, hy - 0.2 * r);
    cairo_curve_to(cr, hx + 0.4 * r, hy - 0.35 * r, hx - 0.4 * r, hy - 0.35 * r, hx - 0.86 * r, hy - 0.2 * r);
    cairo_close_path(cr);
    shade(cr, lighter(pal::heroCap, 0.15), darker(pal::heroCap, 0.3), lw);
    ellipse(cr, hx + back * 1.1 * r, hy - 1.35 * r, 0.2 * r, 0.2 * r);
    shade_round(cr, pal::white, pal::w3Fog, lw);
    // Eyes.
    const double ex = p.front ? 0 : f * 0.22 * r;
    for (int side = -1; side <= 1; side += 2) {
        const double x = hx + ex + side * 0.28 * r, y = hy - 0.05 * r;
        ellipse(cr, x, y, 0.22 * r, p.tired ? 0.14 * r : 0.28 * r);
        set(cr, pal::eyeWhite);
        cairo_fill_preserve(cr);
        set(cr, pal::outline);
        cairo_set_line_width(cr, lw * 0.8);
        cairo_stroke(cr);
        const double px = x + (p.front ? 0 : f * 0.08 * r), py = y + (p.tired ? 0.03 * r : 0.02 * r);
        ellipse(cr, px, py, 0.11 * r, p.tired ? 0.08 * r : 0.14 * r);
        set(cr, pal::pupil);
        cairo_fill(cr);
        if (!p.tired) {
            ellipse(cr, px - 0.04 * r, py - 0.06 * r, 0.04 * r, 0.04 * r);
            set(cr, pal::white);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, x - 0.24 * r, y - 0.12 * r);
            cairo_line_to(cr, x + 0.24 * r, y - 0.12 * r);
            set(cr, pal::outline);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
        }
    }
    // Mouth.
    cairo_new_path(cr);
    const double mx = hx + ex, my = hy + 0.38 * r;
    if (p.tired) {
        cairo_move_to(cr, mx - 0.16 * r, my + 0.06 * r);
        cairo_curve_to(cr, mx - 0.05 * r, my - 0.04 * r, mx + 0.05 * r, my - 0.04 * r, mx + 0.16 * r, my + 0.06 * r);
    } else {
        cairo_move_to(cr, mx - 0.2 * r, my - 0.03 * r);
        cairo_curve_to(cr, mx - 0.1 * r, my + 0.14 * r, mx + 0.1 * r, my + 0.14 * r, mx + 0.2 * r, my - 0.03 * r);
    }
    set(cr, pal::outline);
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Front arm with the wand.
    const double sx = cx + f * 0.75 * r, sy = cy - 0.3 * r;
    const double a = f > 0 ? p.armAngle : M_PI - p.armAngle;
    const double handX = sx + std::cos(a) * 0.55 * r, handY = sy - std::sin(a) * 0.55 * r;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, handX, handY);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 0.42 * r + 2 * lw);
    cairo_stroke_preserve(cr);
    set(cr, pal::heroBody);
    cairo_set_line_width(cr, 0.42 * r);
    cairo_stroke(cr);
    if (p.wand) wand(cr, handX, handY, a + (f > 0 ? 0.35 : -0.35), r, p.wandGlow);
    ellipse(cr, handX, handY, 0.2 * r, 0.2 * r);
    shade_round(cr, pal::heroSkin, darker(pal::heroSkin, 0.25), lw);
    cairo_restore(cr);
}

// ---- scenery -------------------------------------------------------------------------

static void tower(cairo_t* cr, double x, double groundY, double w, double h, double s, Rgb wall, Rgb roof,
                  double lit) {
    const double lw = 2.2 * s;
    cairo_rectangle(cr, x, groundY - h, w, h);
    shade(cr, lighter(wall, 0.15), darker(wall, 0.25), lw);
    // Conical roof with a pennant.
    polygon(cr, {x - 0.15 * w, groundY - h, x + w / 2, groundY - h - 1.1 * w, x + 1.15 * w, groundY - h});
    shade(cr, lighter(roof, 0.2), darker(roof, 0.3), lw);
    const double tipX = x + w / 2, tipY = groundY - h - 1.1 * w;
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX, tipY - 0.5 * w);
    set(cr, pal::outline);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    polygon(cr, {tipX, tipY - 0.5 * w, tipX + 0.45 * w, tipY - 0.4 * w, tipX, tipY - 0.28 * w});
    shade(cr, pal::titleGold, pal::goldDark, lw * 0.6);
    // Windows.
    for (int i = 0; i < 2; ++i) {
        const double wy = groundY - h + h * (0.2 + 0.35 * i);
        const double wx = x + w * 0.35;
        cairo_move_to(cr, wx, wy + w * 0.35);
        cairo_line_to(cr, wx, wy + w * 0.1);
        cairo_arc(cr, wx + w * 0.15, wy + w * 0.1, w * 0.15, M_PI, 0);
        cairo_line_to(cr, wx + w * 0.3, wy + w * 0.35);
        cairo_close_path(cr);
        set(cr, mix(pal::w1Vault, pal::fireCore, lit));
        cairo_fill_preserve(cr);
        set(cr, pal::outline);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
        if (lit > 0.3) glow(cr, wx + w * 0.15, wy + w * 0.2, w * 0.5, pal::fireCore, 0.3 * lit);
    }
}

void castle(cairo_t* cr, double x, double groundY, double s, Rgb wall, Rgb roof, double lit) {
    const double lw = 2.2 * s;
    // Curtain wall with battlements and a gate.
    const double wx = x + 30 * s, ww = 240 * s, wh = 90 * s;
    cairo_move_to(cr, wx, groundY);
    cairo_line_to(cr, wx, groundY - wh);
    for (int i = 0; i < 12; ++i) {
        const double bx = wx + i * ww / 12;
        cairo_line_to(cr, bx, groundY - wh - 12 * s);
        cairo_line_to(cr, bx + ww / 24, groundY - wh - 12 * s);
        cairo_line_to(cr, bx + ww / 24, groundY - wh);
        cairo_line_to(cr, bx + ww / 12, groundY - wh);
    }
    cairo_line_to(cr, wx + ww, groundY);
    cairo_close_path(cr);
    shade(cr, wall, darker(wall, 0.3), lw);
    // Keep in the middle.
    tower(cr, x + 110 * s, groundY - 40 * s, 80 * s, 150 * s, s, lighter(wall, 0.05), roof, lit);
    tower(cr, x, groundY, 55 * s, 140 * s, s, wall, roof, lit);
    tower(cr, x + 245 * s, groundY, 55 * s, 120 * s, s, wall, roof, lit);
    // Gate.
    const double gx = x + 130 * s, gw = 40 * s;
    cairo_move_to(cr, gx, groundY);
    cairo_line_to(cr, gx, groundY - 30 * s);
    cairo_arc(cr, gx + gw / 2, groundY - 30 * s, gw / 2, M_PI, 0);
    cairo_line_to(cr, gx + gw, groundY);
    cairo_close_path(cr);
    shade(cr, pal::w1Wood, pal::w1WoodDark, lw);
}

void cloud(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double alpha) {
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0 - 0.5;
        const double r = h * (0.55 + 0.35 * std::cos(t * 2.4));
        cairo_save(cr);
        cairo_translate(cr, cx + t * w * 0.75, cy - r * 0.2);
        cairo_scale(cr, 1.4, 1.0);
        glow(cr, 0, 0, r, c, alpha);
        cairo_restore(cr);
    }
}

}  // namespace sd
