// Helpers of the scene and screen pictures on top of draw.h: shapes filled over their own
// extents, the 8-bit pixel look, Tromsel at any size, the castle and soft clouds.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw.h"
#include "figures.h"

namespace sd {

using draw::Pt;

// Fill the current path with a top-to-bottom gradient over its extents, then outline it
// (line <= 0: no outline). The path is consumed.
void fillV(cairo_t* cr, Rgb top, Rgb bottom, double line);
// The same with the house's round shading (light up-left) of base.
void fillRound(cairo_t* cr, Rgb base, double line);

// Left-aligned text: its box starts at x, centred on cy. Returns its size.
draw::TextBox textLeft(cairo_t* cr, const std::string& utf8, double x, double cy, const draw::TextStyle& style);

// Largest size (at most maxSize) at which every text fits within its width.
double fitSize(cairo_t* cr, draw::TextStyle style, const std::vector<std::pair<std::string, double>>& textsAndWidths,
               double maxSize);

// Fairy-tale lettering: each letter drawn on its own, tilted and bobbing along the line,
// filled with the style's paint. Centred on (cx, cy).
void bouncyText(cairo_t* cr, const std::string& utf8, double cx, double cy, const draw::TextStyle& style,
                double shadow);

// One frame of a figure picture (items, hero, ...) scaled to fit a box x box square centred
// on (cx, cy); nothing is drawn if the figure set has no such picture.
void figureFrame(cairo_t* cr, const std::string& path, int frame, double cx, double cy, double box);

// Text with a soft dark drop shadow offset by (d, d) under it.
void shadowText(cairo_t* cr, const std::string& utf8, double cx, double cy, const draw::TextStyle& style, double d);

// Draws into a w x h surface with hard edges and blows it up by scale: the 8-bit
// home-computer look. With a palette every pixel snaps to its nearest colour there.
void chunky(cairo_t* cr, int w, int h, int scale, const std::function<void(cairo_t*)>& paint,
            const std::vector<Rgb>& palette = {});
// The 16 colours of that home computer.
const std::vector<Rgb>& c64Palette();

// Tromsel's figure drawing blown up: his 37 x 37 frame scaled by s with his feet centred
// on (cx, feetY).
void hero(cairo_t* cr, double cx, double feetY, double s, const fig::HeroPose& pose);

// A storybook castle standing on groundY with its left edge at x, about 300 s wide and
// 300 s tall; lit 0 .. 1 lights its windows.
void castle(cairo_t* cr, double x, double groundY, double s, Rgb wall, Rgb roof, double lit);

// A wall of bricks in running bond over (x, y, w, h): each brick's colour wanders around
// base by up to vary; mortar shows between them.
void bricks(cairo_t* cr, double x, double y, double w, double h, double bw, double bh, Rgb base, Rgb mortar,
            double vary, std::uint64_t seed);

// A round-topped arch opening: the dark recess and a ring of voussoir stones.
void arch(cairo_t* cr, double cx, double bottom, double w, double h, Rgb recess, Rgb stone, double line);

// Flat sheet of colour over the whole picture: calms a backdrop down.
void veil(cairo_t* cr, double w, double h, Rgb c, double alpha);

// The great iron-bound treasure chest in the box (x, y, w, h). shine 0 .. 1: light
// through its seams. open: the lid thrown back, gold and jewels heaped up; glint picks one
// of the twinkle patterns.
void chest(cairo_t* cr, double x, double y, double w, double h, double shine, bool open, int glint);

// A soft cloud or fog bank of about w x h centred on (cx, cy).
void cloud(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double alpha);

}  // namespace sd
