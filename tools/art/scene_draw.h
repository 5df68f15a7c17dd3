// Drawing helpers of the scene and screen pictures: shapes with outlines, gradients,
// outlined lettering, sparkles, frame grids and a repeatable random source.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art.h"
#include "style.h"

namespace sd {

// Colour helpers.
void set(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

// Paths (no fill or stroke).
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, const std::vector<double>& xy);  // x0, y0, x1, y1, ...

// Fill the current path with a vertical gradient (top-left light) and stroke it in the
// outline colour; width 0 skips the stroke. The path is consumed.
void shade(cairo_t* cr, Rgb top, Rgb bottom, double width);
// The same with a radial highlight up-left of the path's extents.
void shade_round(cairo_t* cr, Rgb light, Rgb dark, double width);
// Linear gradient source from (x0, y0) to (x1, y1).
void vgrad(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b, double alphaA = 1,
           double alphaB = 1);
// A soft round glow: radial gradient from colour at alpha to transparent.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Four-pointed twinkle star.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// Soft drop shadow ellipse below right of a shape.
void drop_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);

// Lettering. font is a Pango description ("DejaVu Serif Bold 30"). The text is centred on
// cx; cy is the centre of its ink. width > 0 wraps and centres lines.
struct TextStyle {
    std::string font = "DejaVu Serif Bold 24";
    Rgb fill = pal::white;
    Rgb fill2 = pal::white;  // gradient bottom colour (same as fill: flat)
    double outline = 0;      // outline width, 0 for none
    Rgb outlineColour = pal::outline;
    double shadow = 0;       // drop-shadow offset in px, 0 for none
    int width = 0;
};
void text(cairo_t* cr, const std::string& s, double cx, double cy, const TextStyle& st);
// Left-aligned variant: (x, y) is the top-left of the layout.
void text_left(cairo_t* cr, const std::string& s, double x, double y, const TextStyle& st);

// Runs draw once per frame with the origin at the frame corner and a clip to the frame.
void frames(cairo_t* cr, int cols, int fw, int fh, int count, const std::function<void(cairo_t*, int)>& draw);

// Draws with the picture's own code into a small surface and blows it up by scale with hard
// pixel edges (the 8-bit home-computer look).
// With a palette, every pixel snaps to its nearest colour there (alpha stays on or off).
void chunky(cairo_t* cr, int w, int h, int scale, const std::function<void(cairo_t*)>& draw,
            const std::vector<Rgb>& palette = {});

// The 16 colours of the 8-bit home computer.
const std::vector<Rgb>& c64_palette();

// Repeatable random source (same pictures on every build).
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 1u) {}
    double next();  // 0 ... 1
    double range(double a, double b) { return a + (b - a) * next(); }
};

// Tromsel at any size. Centre of the body at (cx, cy), body radius r (the whole figure is
// about 3.2 r tall, cap included). facing 1 right, -1 left.
struct HeroPose {
    int facing = 1;
    double armAngle = 0.6;   // wand arm, radians up from horizontal
    double wandGlow = 1.0;   // 0 dull, 1 shining
    double step = 0;         // -1 ... 1 leg swing
    bool sitting = false;
    bool tired = false;      // half-closed eyes
    bool front = false;      // facing the viewer
    bool wand = true;
};
void hero(cairo_t* cr, double cx, double cy, double r, const HeroPose& p);

// Outlined castle silhouette standing on ground y, left x, scale s (about 300 s wide).
void castle(cairo_t* cr, double x, double groundY, double s, Rgb wall, Rgb roof, double lit);

// Soft, blurred blob of fog or cloud.
void cloud(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double alpha);

}  // namespace sd
