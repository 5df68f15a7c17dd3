// Drawing helpers shared by every picture of the set: outlined shapes with soft shading,
// shadows, eyes, sparkles, outlined text and a seeded random source. All functions draw in
// the current user space of the cairo context, so they work inside translated or scaled frames.
#pragma once

#include "art.h"
#include "style.h"
#include "words.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace draw {

struct Pt {
    double x = 0, y = 0;
};

// ---- colours -------------------------------------------------------------------------

Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, t = 1 gives b
Rgb lighten(Rgb c, double t);     // towards white
Rgb darken(Rgb c, double t);      // towards black
void source(cairo_t* cr, Rgb c, double alpha = 1.0);

// ---- paints: a solid colour or a gradient, applied as cairo source --------------------

struct Stop {
    double offset;
    Rgb color;
    double alpha = 1.0;
};

class Paint {
public:
    Paint(Rgb c, double alpha = 1.0);  // NOLINT: a colour converts to a solid paint
    static Paint linear(double x0, double y0, double x1, double y1, const std::vector<Stop>& stops);
    // Circles (fx, fy, 0) -> (cx, cy, r): a focal highlight inside a disc.
    static Paint radial(double fx, double fy, double cx, double cy, double r, const std::vector<Stop>& stops);
    void apply(cairo_t* cr) const;

private:
    std::shared_ptr<cairo_pattern_t> pattern_;
};

// The house look of a round body: light up-left, base colour, shade down-right.
// (x, y, w, h) is the shape's bounding box.
Paint shade(Rgb base, double x, double y, double w, double h, double light = 0.45, double dark = 0.35);
// Top-to-bottom gradient from `top` to `bottom` over y0 .. y1.
Paint vertical(Rgb top, Rgb bottom, double y0, double y1);

// ---- paths (they only build the current path) -----------------------------------------

void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathPolygon(cairo_t* cr, const std::vector<Pt>& pts);  // closed
// A smooth curve through the points (Catmull-Rom turned into Béziers).
void pathSmooth(cairo_t* cr, const std::vector<Pt>& pts, bool closed);
// A star with `points` tips; rotation in radians, 0 puts a tip straight up.
void pathStar(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation = 0.0);

using PathFn = std::function<void(cairo_t*)>;

// ---- filled, outlined shapes ----------------------------------------------------------

// Fills the current path with `fill`, then strokes it with the outline (line <= 0: no
// outline). The path is consumed.
void fillStroke(cairo_t* cr, const Paint& fill, double line, Rgb stroke = pal::outline);
void shape(cairo_t* cr, const PathFn& path, const Paint& fill, double line, Rgb stroke = pal::outline);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Paint& fill, double line,
             Rgb stroke = pal::outline);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r, const Paint& fill, double line,
               Rgb stroke = pal::outline);
void polygon(cairo_t* cr, const std::vector<Pt>& pts, const Paint& fill, double line, Rgb stroke = pal::outline);
void smooth(cairo_t* cr, const std::vector<Pt>& pts, const Paint& fill, double line, Rgb stroke = pal::outline);
// An open stroked line through the points, round caps; smooth = curve through them.
void strokeLine(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb color, double alpha = 1.0,
                bool smooth = false);

// ---- light and shadow -----------------------------------------------------------------

// A soft, blurred shadow of the path, offset by (dx, dy), drawn under what follows.
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, double alpha = 0.3);
// A glow: a disc fading from `alpha` at the centre to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha = 1.0);
// A small white gloss highlight (ellipse) for shiny surfaces.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);

// Draws `body` into a group and lays it down at the given opacity (fading figures).
void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& body);

// ---- faces and magic ------------------------------------------------------------------

// A cartoon eye: white ellipse with outline, pupil looking along (lookX, lookY) in -1 .. 1,
// a catch light. lid 0 = open, 1 = closed (an upper lid comes down).
void eye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY, double lid = 0.0,
         double line = kOutlineSmall, Rgb lidColor = pal::heroSkin);
// A four-pointed twinkle with a soft glow; size is the tip radius.
void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb color = pal::white, double alpha = 1.0);

// ---- text -----------------------------------------------------------------------------

struct TextStyle {
    std::string font = "DejaVu Sans Bold";  // a Pango font description without size
    double size = 20;                       // pixels
    Paint fill = Paint(pal::white);
    double outline = 2.0;  // outline width outside the letters (0 = none)
    Rgb outlineColor = pal::outline;
    double width = 0;  // wrap width in px (0 = no wrapping); lines are centred
    double fit = 0;    // the widest the text may be (0 = any): a wider one is drawn smaller
};

struct TextBox {
    double width = 0, height = 0;
};

TextBox measureText(cairo_t* cr, const std::string& utf8, const TextStyle& style);
// Draws the text centred on (cx, cy); '\n' starts a new line. Returns its size.
TextBox text(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style);
// One line centred on cx by its advance, standing on the baseline: letters drawn one at a time
// line up as in a word.
TextBox textOnBaseline(cairo_t* cr, const std::string& utf8, double cx, double baseline, const TextStyle& style);

// ---- frames ---------------------------------------------------------------------------

// Calls frame(cr, n) for frames 0 .. count-1 of a grid with `columns` columns, each with the
// origin at its frame's corner and clipped to it.
void eachFrame(cairo_t* cr, int frameW, int frameH, int columns, int count,
               const std::function<void(cairo_t*, int)>& frame);
// A sheet of columns x rows frames; only frames 0 .. drawn-1 are drawn (drawn < 0: all).
Picture sheet(std::string path, int frameW, int frameH, int columns, int rows, std::function<void(cairo_t*, int)> frame,
              int drawn = -1);
// A single picture of one frame.
Picture single(std::string path, int width, int height, std::function<void(cairo_t*)> draw);

// ---- randomness -----------------------------------------------------------------------

// A small seeded generator (splitmix64): the same seed draws the same picture every build.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();  // 0 .. 1
    double range(double lo, double hi);
    int integer(int lo, int hi);  // lo .. hi inclusive

private:
    std::uint64_t state_;
};

// ---- small maths ----------------------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;
double lerp(double a, double b, double t);
double smoothstep(double t);  // eased 0 .. 1
double clamp01(double t);

}  // namespace draw
