/*
 * Wraps Cairo and Pango in the small set of tools the pictures are drawn with. The path functions
 * only append to the current path; the shape functions start a fresh path, build it with them and
 * pass it to fillStroke, which uses it up. A Paint holds a Cairo pattern that is applied just
 * before filling, and shadows, glows, eyes and text are put together from these pieces. Source
 * colour, line width, cap and join often stay changed on the cairo_t afterwards, so callers must
 * set what they need. At the end, sheet and single pack drawing callbacks into Picture entries,
 * and Rng gives repeatable random numbers.
 */
#include "draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace draw {

// ---- colours -------------------------------------------------------------------------

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The amount is not clamped: 0 keeps the colour, 1 gives white, and a channel of 0.2 lightened by
// 0.5 becomes 0.6.
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }

Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

void source(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// ---- paints --------------------------------------------------------------------------

namespace {
// Takes over the reference that a cairo_pattern_create call returns; the pattern is destroyed with
// the last pointer to it. The caller must not destroy it as well.
std::shared_ptr<cairo_pattern_t> own(cairo_pattern_t* p)
{
    return std::shared_ptr<cairo_pattern_t>(p, cairo_pattern_destroy);
}

// The pattern must be a gradient: on a solid one Cairo refuses the stops and puts the pattern into
// an error state.
void addStops(cairo_pattern_t* p, const std::vector<Stop>& stops)
{
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.alpha);
}
}  // namespace

// An Rgb handed to a function that expects a Paint is converted here, which is why eye can pass
// pal::pupil directly as a fill.
Paint::Paint(Rgb c, double alpha) : pattern_(own(cairo_pattern_create_rgba(c.r, c.g, c.b, alpha))) {}

Paint Paint::linear(double x0, double y0, double x1, double y1, const std::vector<Stop>& stops)
{
    // The black is a mere placeholder; its pattern is released when the gradient is assigned over
    // it.
    Paint p(Rgb{0, 0, 0});
    p.pattern_ = own(cairo_pattern_create_linear(x0, y0, x1, y1));
    addStops(p.pattern_.get(), stops);
    return p;
}

// Offset 0 lies at the focal point (fx, fy) and offset 1 on the circle around (cx, cy). Keep the
// focal point inside that circle, or the colours no longer spread out to all sides.
Paint Paint::radial(double fx, double fy, double cx, double cy, double r, const std::vector<Stop>& stops)
{
    Paint p(Rgb{0, 0, 0});
    p.pattern_ = own(cairo_pattern_create_radial(fx, fy, 0, cx, cy, r));
    addStops(p.pattern_.get(), stops);
    return p;
}

// Cairo ties the pattern to the transform in force at this call. Gradient coordinates therefore
// count in the same space as the path only if no transform changes between the two.
void Paint::apply(cairo_t* cr) const { cairo_set_source(cr, pattern_.get()); }

Paint shade(Rgb base, double x, double y, double w, double h, double light, double dark)
{
    const double cx = x + w / 2, cy = y + h / 2;
    const double r = std::hypot(w, h) * 0.62;
    return Paint::radial(x + w * 0.32, y + h * 0.28, cx, cy, r,
                         {{0.0, lighten(base, light)}, {0.45, base}, {1.0, darken(base, dark)}});
}

Paint vertical(Rgb top, Rgb bottom, double y0, double y1)
{
    // Both x values are equal, so the colour depends on y alone. Cairo extends gradients with
    // their end colours, so above y0 it stays top and below y1 bottom.
    return Paint::linear(0, y0, 0, y1, {{0.0, top}, {1.0, bottom}});
}

// ---- paths ---------------------------------------------------------------------------

void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A scale of zero cannot be inverted and would put the context into an error state, after
    // which Cairo ignores all further drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path the arc would be joined to the previous point by a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Undoes the scaling before anyone strokes, so the outline keeps an even width. The path
    // itself is not part of the saved state and survives.
    cairo_restore(cr);
}

void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Keeps opposite corners from overlapping. A 20 by 8 box with radius 6 gets 4, which turns its
    // short sides into half circles. The four arcs below need no lines between them, since Cairo
    // joins each one to the end of the last.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void pathPolygon(cairo_t* cr, const std::vector<Pt>& pts)
{
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Draws a Catmull-Rom curve as Bezier pieces, so it passes through every point. The direction at a
// point is taken from its two neighbours. In the open curve (0,0), (6,0), (12,6) the second piece
// gets the control points (8,1) and (11,5).
void pathSmooth(cairo_t* cr, const std::vector<Pt>& pts, bool closed)
{
    const std::size_t n = pts.size();
    if (n < 2) return;
    // Looks up neighbours beyond the ends. A closed curve wraps around, so with 4 points -1 gives
    // 3 and 5 gives 1; an open one repeats its end point, which turns two points into a straight
    // line.
    auto at = [&](long i) -> Pt {
        if (closed) return pts[static_cast<std::size_t>((i % static_cast<long>(n) + n) % n)];
        return pts[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // A closed curve has one piece more, from the last point back to the first.
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

// Alternates outer and inner corners, starting with an outer one at the top, as -kPi / 2 points
// upwards with y running down. Five points make 10 corners, 36 degrees apart. The rotation is in
// radians, and with points at 0 nothing is added.
void pathStar(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation)
{
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? rOuter : rInner;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    pathPolygon(cr, pts);
}

// ---- shapes --------------------------------------------------------------------------

void fillStroke(cairo_t* cr, const Paint& fill, double line, Rgb stroke)
{
    fill.apply(cr);
    // No line width means no outline. Either way the path is used up on return.
    if (line <= 0) {
        cairo_fill(cr);
        return;
    }
    // A plain fill would drop the path before it could be stroked. The stroke is centred on the
    // path, so a line of 2 makes the shape 1 larger on each side.
    cairo_fill_preserve(cr);
    source(cr, stroke);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The callback should only append to the path, since painting in it would use the path up before
// fillStroke runs.
void shape(cairo_t* cr, const PathFn& path, const Paint& fill, double line, Rgb stroke)
{
    cairo_new_path(cr);
    path(cr);
    fillStroke(cr, fill, line, stroke);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Paint& fill, double line, Rgb stroke)
{
    cairo_new_path(cr);
    pathEllipse(cr, cx, cy, rx, ry);
    fillStroke(cr, fill, line, stroke);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r, const Paint& fill, double line,
               Rgb stroke)
{
    cairo_new_path(cr);
    pathRoundRect(cr, x, y, w, h, r);
    fillStroke(cr, fill, line, stroke);
}

void polygon(cairo_t* cr, const std::vector<Pt>& pts, const Paint& fill, double line, Rgb stroke)
{
    cairo_new_path(cr);
    pathPolygon(cr, pts);
    fillStroke(cr, fill, line, stroke);
}

// Always closes the curve; an open one is drawn with strokeLine and curved set.
void smooth(cairo_t* cr, const std::vector<Pt>& pts, const Paint& fill, double line, Rgb stroke)
{
    cairo_new_path(cr);
    pathSmooth(cr, pts, true);
    fillStroke(cr, fill, line, stroke);
}

void strokeLine(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb color, double alpha, bool curved)
{
    if (pts.size() < 2) return;
    cairo_new_path(cr);
    if (curved) {
        pathSmooth(cr, pts, false);
    } else {
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    source(cr, color, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// ---- light and shadow ----------------------------------------------------------------

namespace {
// One horizontal and one vertical box pass over an A8 image; three of them approximate a
// Gaussian. Integer sums keep the result identical on every build.
void boxBlur(unsigned char* data, int w, int h, int stride, int radius)
{
    if (radius < 1) return;
    // Holds a copy of the row or column being blurred, because the window still needs old values
    // after their pixels are overwritten. The larger side is enough for both directions. Width and
    // height must be at least 1 for the clamps below, which the padding in softShadow ensures.
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
    const int span = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) line[x] = row[x];
        int sum = 0;
        // The first window reaches past the edge, where the border pixel is repeated.
        for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            row[x] = static_cast<unsigned char>(sum / span);
            // Moves the window by adding the pixel that enters and taking off the one that leaves,
            // so the cost does not grow with the radius. With radius 1 the row 0, 0, 255, 0
            // becomes 0, 85, 85, 85.
            sum += line[std::clamp(x + radius + 1, 0, w - 1)] - line[std::clamp(x - radius, 0, w - 1)];
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) line[y] = data[y * stride + x];
        int sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, h - 1)];
        for (int y = 0; y < h; ++y) {
            data[y * stride + x] = static_cast<unsigned char>(sum / span);
            sum += line[std::clamp(y + radius + 1, 0, h - 1)] - line[std::clamp(y - radius, 0, h - 1)];
        }
    }
}
}  // namespace

// Call it before drawing the shape itself, which then covers the inner part. The path callback
// runs twice, once for measuring and once for the mask, so it must build the same path both times;
// one that draws random numbers would not. Any path already begun on cr is lost.
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, double alpha)
{
    // Find the path's box in device pixels, render it into a small mask there, blur the mask.
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_matrix_t m;
    // Taken after the translation, so the matrix already contains the shadow's offset and the mask
    // is drawn in its shifted place.
    cairo_get_matrix(cr, &m);
    // cairo_restore does not bring back the old path, so the measured one has to be cleared here
    // or it would end up in the caller's next shape.
    cairo_new_path(cr);
    cairo_restore(cr);
    if (x1 <= x0 || y1 <= y0) return;

    // Under a rotation any of the four corners can become the outermost, so all of them are
    // transformed.
    double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    double dx0 = 1e9, dy0 = 1e9, dx1 = -1e9, dy1 = -1e9;
    for (int i = 0; i < 4; ++i) {
        double px = xs[i], py = ys[i];
        cairo_matrix_transform_point(&m, &px, &py);
        dx0 = std::min(dx0, px), dy0 = std::min(dy0, py);
        dx1 = std::max(dx1, px), dy1 = std::max(dy1, py);
    }
    // The root of the determinant is the average scale, so the blur grows with the picture. At
    // double size a blur of 4 gives radius 4 * 2 / 2 = 4 and a pad of 14: three passes spread 4
    // pixels each, plus 2 to spare.
    const double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    const int radius = std::max(1, static_cast<int>(std::lround(blur * scale / 2)));
    const int pad = radius * 3 + 2;
    const int ox = static_cast<int>(std::floor(dx0)) - pad;
    const int oy = static_cast<int>(std::floor(dy0)) - pad;
    const int w = static_cast<int>(std::ceil(dx1)) + pad - ox;
    const int h = static_cast<int>(std::ceil(dy1)) + pad - oy;

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    // Points go through the drawing's matrix first and are then shifted by the mask's corner,
    // although the calls stand the other way round.
    cairo_translate(mc, -ox, -oy);
    cairo_transform(mc, &m);
    cairo_new_path(mc);
    path(mc);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);
    // Cairo must finish its drawing before the bytes are touched directly, and has to be told
    // afterwards that they changed.
    cairo_surface_flush(mask);
    for (int pass = 0; pass < 3; ++pass)
        boxBlur(cairo_image_surface_get_data(mask), w, h, cairo_image_surface_get_stride(mask), radius);
    cairo_surface_mark_dirty(mask);

    cairo_save(cr);
    // The mask is already in device pixels, so the drawing's transform must not act on it a second
    // time. The clip still applies and cuts the shadow off at a frame's border.
    cairo_identity_matrix(cr);
    source(cr, pal::shadow, alpha);
    cairo_mask_surface(cr, mask, ox, oy);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha)
{
    if (r <= 0 || alpha <= 0) return;
    // The last stop keeps the colour and only drops the alpha, so the circle has no visible rim.
    // An alpha of 0.8 has fallen to 0.44 at 35 percent of the radius.
    Paint p = Paint::radial(cx, cy, cx, cy, r, {{0.0, color, alpha}, {0.35, color, alpha * 0.55}, {1.0, color, 0.0}});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    p.apply(cr);
    cairo_fill(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_new_path(cr);
    pathEllipse(cr, cx, cy, rx, ry);
    // The gradient is round even if the ellipse is flat. It fades out towards the long ends, while
    // above and below the highlight still ends in a visible edge.
    Paint::radial(cx - rx * 0.2, cy - ry * 0.2, cx, cy, std::max(rx, ry),
                  {{0.0, pal::white, alpha}, {1.0, pal::white, 0.0}})
        .apply(cr);
    cairo_fill(cr);
}

void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& body)
{
    if (alpha <= 0) return;
    // The body draws into a group of its own that is then faded as a whole; overlapping shapes
    // would otherwise show through each other. With alpha at 0 the body is not run at all, so
    // random numbers it would draw are not used up either.
    cairo_push_group(cr);
    body();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(1.0, alpha));
}

// ---- faces and magic -----------------------------------------------------------------

void eye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY, double lid, double line,
         Rgb lidColor)
{
    ellipse(cr, cx, cy, rx, ry, shade(pal::eyeWhite, cx - rx, cy - ry, 2 * rx, 2 * ry, 0.0, 0.12), 0);
    // The pupil moves within the room left beside it. With rx and ry at 10 its radius is 5.5, and
    // a look of 1 shifts it by 4.5 * 0.8 = 3.6, so its edge stays at 9.1.
    const double pr = std::min(rx, ry) * 0.55;
    const double px = cx + lookX * (rx - pr) * 0.8, py = cy + lookY * (ry - pr) * 0.8;
    cairo_save(cr);
    cairo_new_path(cr);
    pathEllipse(cr, cx, cy, rx, ry);
    // Keeps pupil and lid inside the eye. A clip can only be narrowed, so the restore below is
    // what lifts it again.
    cairo_clip(cr);
    ellipse(cr, px, py, pr, pr * 1.1, pal::pupil, 0);
    ellipse(cr, px - pr * 0.35, py - pr * 0.4, pr * 0.32, pr * 0.32, pal::white, 0);
    if (lid > 0) {
        // The lid is a band of skin coming down from the top of the eye.
        cairo_new_path(cr);
        // The band is 1 larger than the eye on every side, so the clip forms its edge. With ry 9
        // and a lid of 0.5 it is 10 high and ends exactly at cy.
        cairo_rectangle(cr, cx - rx - 1, cy - ry - 1, 2 * rx + 2, (2 * ry + 2) * clamp01(lid));
        source(cr, lidColor);
        cairo_fill(cr);
        if (lid < 1) {
            const double ly = cy - ry - 1 + (2 * ry + 2) * clamp01(lid);
            strokeLine(cr, {{cx - rx, ly}, {cx + rx, ly}}, line, pal::outline);
        }
    }
    cairo_restore(cr);
    // The outline comes last and outside the clip: it hides the cut edges of pupil and lid, and
    // the outer half of the line is not cut away.
    cairo_new_path(cr);
    pathEllipse(cr, cx, cy, rx, ry);
    source(cr, pal::outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb color, double alpha)
{
    if (size <= 0 || alpha <= 0) return;
    glow(cr, cx, cy, size * 1.1, color, alpha * 0.6);
    cairo_new_path(cr);
    // The waist of the star: the control points lie this close to the centre and pull the four
    // sides inwards, leaving thin tips. At size 10 it is 1.8.
    const double t = size * 0.18;
    cairo_move_to(cr, cx, cy - size);
    cairo_curve_to(cr, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + size, cy);
    cairo_curve_to(cr, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + size);
    cairo_curve_to(cr, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - size, cy);
    cairo_curve_to(cr, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - size);
    cairo_close_path(cr);
    source(cr, lighten(color, 0.6), alpha);
    cairo_fill(cr);
}

// ---- text ----------------------------------------------------------------------------

namespace {
// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* layoutFor(cairo_t* cr, const std::string& utf8, const TextStyle& style)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Hinting off and a fixed resolution keep glyph shapes identical under any transform.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), opts);
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96.0);
    cairo_font_options_destroy(opts);
    // The layout does not notice changes made to its context by itself; without this call it could
    // go on using older settings.
    pango_layout_context_changed(layout);

    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // Without a width lines break only at line ends in the text. Pango counts in units of
    // 1/PANGO_SCALE, hence the factor here and the divisions further down.
    if (style.width > 0) {
        pango_layout_set_width(layout, static_cast<int>(style.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    pango_layout_set_text(layout, utf8.c_str(), -1);
    PangoFontDescription* desc = pango_font_description_from_string(style.font.c_str());
    // Half a pixel smaller at a time until the text fits its room: a translation may be longer.
    for (double size = style.size;; size -= 0.5) {
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        // Without a fit the first size stands. Otherwise 20 is followed by 19.5, 19 and so on; at
        // size 1 or below the search ends even if the text is still too wide.
        if (style.fit <= 0 || logical.width <= style.fit * PANGO_SCALE || size <= 1) break;
    }
    pango_font_description_free(desc);
    return layout;
}

// Measures the logical rectangle, which includes the font's line height, and not the bare ink. The
// raw rectangle goes back to the caller too, who needs its offset for placing.
TextBox inkBox(PangoLayout* layout, PangoRectangle* logical)
{
    pango_layout_get_extents(layout, nullptr, logical);
    return {logical->width / double(PANGO_SCALE), logical->height / double(PANGO_SCALE)};
}
}  // namespace

// Uses the same layout as text, so wrapping and shrinking are already included. The outline's
// width is not.
TextBox measureText(cairo_t* cr, const std::string& utf8, const TextStyle& style)
{
    PangoLayout* layout = layoutFor(cr, utf8, style);
    PangoRectangle logical;
    const TextBox box = inkBox(layout, &logical);
    g_object_unref(layout);
    return box;
}

namespace {
// The laid-out path: outlined (twice as wide: the fill then covers the inner half), filled.
void paintTextPath(cairo_t* cr, PangoLayout* layout, const TextStyle& style)
{
    // The letters start at the current point, so the caller must have moved there first.
    pango_cairo_layout_path(cr, layout);
    if (style.outline > 0) {
        source(cr, style.outlineColor);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    style.fill.apply(cr);
    cairo_fill(cr);
}
}  // namespace

TextBox text(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style)
{
    PangoLayout* layout = layoutFor(cr, utf8, style);
    PangoRectangle logical;
    const TextBox box = inkBox(layout, &logical);
    cairo_save(cr);
    cairo_new_path(cr);
    // Subtracts the logical offset because a wrapped layout centres its lines within its width.
    // Text 120 wide in a width of 200 has the offset 40, so the layout starts at cx - 40 - 60,
    // which is 100 left of the middle.
    cairo_move_to(cr, cx - logical.x / double(PANGO_SCALE) - box.width / 2,
                  cy - logical.y / double(PANGO_SCALE) - box.height / 2);
    paintTextPath(cr, layout, style);
    cairo_restore(cr);
    g_object_unref(layout);
    return box;
}

TextBox textOnBaseline(cairo_t* cr, const std::string& utf8, double cx, double baseline, const TextStyle& style)
{
    PangoLayout* layout = layoutFor(cr, utf8, style);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = logical.width / double(PANGO_SCALE);
    cairo_save(cr);
    cairo_new_path(cr);
    // The baseline is that of the first line, measured from the layout's top. Texts of different
    // sizes placed this way stand on one common line.
    cairo_move_to(cr, cx - logical.x / double(PANGO_SCALE) - width / 2,
                  baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
    paintTextPath(cr, layout, style);
    cairo_restore(cr);
    g_object_unref(layout);
    return {width, logical.height / double(PANGO_SCALE)};
}

// ---- frames --------------------------------------------------------------------------

void eachFrame(cairo_t* cr, int frameW, int frameH, int columns, int count,
               const std::function<void(cairo_t*, int)>& frame)
{
    for (int n = 0; n < count; ++n) {
        cairo_save(cr);
        // Frames run along the rows: with 4 columns of 48 by 40, frame 5 starts at (48, 40). Each
        // callback draws as if its frame began at (0, 0), and the clip keeps it from spilling into
        // its neighbours.
        cairo_translate(cr, (n % columns) * frameW, (n / columns) * frameH);
        cairo_rectangle(cr, 0, 0, frameW, frameH);
        cairo_clip(cr);
        cairo_new_path(cr);
        frame(cr, n);
        cairo_restore(cr);
    }
}

Picture sheet(std::string path, int frameW, int frameH, int columns, int rows, std::function<void(cairo_t*, int)> frame,
              int drawn)
{
    // A negative number means every cell. With 5 columns, 2 rows and 7 drawn, the image still has
    // 10 cells and the last three stay transparent.
    const int count = drawn < 0 ? columns * rows : std::min(drawn, columns * rows);
    Picture p;
    p.path = std::move(path);
    p.width = frameW * columns;
    p.height = frameH * rows;
    p.frameWidth = frameW;
    p.frameHeight = frameH;
    // Captures by value, since the Picture is drawn long after these parameters are gone.
    p.draw = [=](cairo_t* cr) { eachFrame(cr, frameW, frameH, columns, count, frame); };
    return p;
}

// Leaves the frame size at 0, so the contact sheet treats the picture as one whole.
Picture single(std::string path, int width, int height, std::function<void(cairo_t*)> draw)
{
    Picture p;
    p.path = std::move(path);
    p.width = width;
    p.height = height;
    p.draw = std::move(draw);
    return p;
}

// ---- randomness ----------------------------------------------------------------------

std::uint64_t Rng::next()
{
    // SplitMix64: the state moves on by a fixed step and the output is a scrambled copy of it.
    // Unsigned arithmetic wraps around, so a given state yields the same numbers on every build.
    // One draw more or less in a picture shifts all later ones from the same generator.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The upper 53 bits fill a double's precision exactly, and the divisor is 2^53. The result can be
// 0 but never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

// Both ends are included: integer(1, 6) takes the remainder by 6, 0 to 5, and adds 1. hi must not
// be below lo; with hi = lo - 1 the divisor would be 0.
int Rng::integer(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

// ---- small maths ---------------------------------------------------------------------

double lerp(double a, double b, double t) { return a + (b - a) * t; }

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

// Starts and ends with slope 0, so movements and blends set in gently: 0.25 gives 0.156, 0.5 stays
// 0.5. Values outside 0 to 1 are held at the ends.
double smoothstep(double t)
{
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace draw
