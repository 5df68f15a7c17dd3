// The seven stones sheets. They share one frame layout: 1 ... 9 fixed stones, 10 ... 12 a
// stone growing, 13 the plain breakable stone, 14 ... 16 cracking, 17 ... 19 crumbling.
#include <array>
#include <cmath>
#include <cstdlib>

#include "scene_draw.h"
#include "scene_parts.h"

namespace {

// A kind selects the texture in fixedFace, the extras in fixedStone and the brick or plate layout
// in plainStone. The switch in fixedFace has no default, so a new kind without a case there gets
// just the bare block.
enum class Kind { Cellar, Iron, Workshop, Machine, Cave, Sherbet };

// Filled by position in stone_pictures, so a field added or moved here must be added or moved in
// the six lists there too.
struct Theme {
    Kind kind;
    Rgb fixed, fixedDark;  // indestructible stones: darker, cooler
    Rgb plain, plainDark;  // breakable stone: lighter, with a seam
    Rgb seam;
    Rgb top;     // grass, moss or icing on frame 7
    Rgb accent;  // iron bands, pipes, crystals
};

// Many shapes below use literal numbers that assume a 40 px cell, such as the centre (20, 20) and
// the crack starts at y = 40. Changing this constant alone would tear the frames apart.
constexpr double kS = 40;  // cell size

// Strokes two open L shapes 1 px inside the rectangle: a pale one up the left side and along the
// top, then a dark one down the right side and along the bottom, as if lit from the upper left.
void bevel(cairo_t* cr, double x, double y, double w, double h, double depth)
{
    cairo_move_to(cr, x + 1, y + h - 1);
    cairo_line_to(cr, x + 1, y + 1);
    cairo_line_to(cr, x + w - 1, y + 1);
    draw::source(cr, pal::white, 0.35);
    cairo_set_line_width(cr, depth);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w - 1, y + 1);
    cairo_line_to(cr, x + w - 1, y + h - 1);
    cairo_line_to(cr, x + 1, y + h - 1);
    // The line width set for the pale edge still applies here, so both edges come out equally
    // thick.
    draw::source(cr, pal::shadow, 0.3);
    cairo_stroke(cr);
}

// The rectangle is inset by half the line width so that the outline ends exactly on the given box.
// With lw = 1.4 and w = 40 it runs from 0.7 to 39.3, and the stroke reaches 0 and 40.
void block(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b, double lw = 1.4)
{
    cairo_rectangle(cr, x + lw / 2, y + lw / 2, w - lw, h - lw);
    sd::fillV(cr, a, b, 0);
    bevel(cr, x + lw / 2, y + lw / 2, w - lw, h - lw, 2);
    // The strokes in bevel empty the current path, so the rectangle is built again. The outline
    // comes last and covers the outer rim of the bevel.
    cairo_rectangle(cr, x + lw / 2, y + lw / 2, w - lw, h - lw);
    draw::source(cr, pal::outline);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

void rivet(cairo_t* cr, double x, double y, double r, Rgb c)
{
    draw::pathEllipse(cr, x, y, r, r);
    sd::fillRound(cr, c, 0.8);
}

// Flecks that make a surface read as stone, not as flat paint.
void grain(cairo_t* cr, std::uint32_t seed, double x, double y, double w, double h, Rgb c, int n)
{
    // The generator is local and starts from the caller's seed, so the flecks of one surface don't
    // depend on what was drawn before it.
    draw::Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        // Centres keep 3 px from the rim. With a radius of up to 1.6 a fleck stays at least 1.4 px
        // inside, clear of the outline. The face must therefore be more than 6 px wide and high.
        draw::pathEllipse(cr, rng.range(x + 3, x + w - 3), rng.range(y + 3, y + h - 3), rng.range(0.6, 1.6),
                          rng.range(0.5, 1.1));
        draw::source(cr, rng.uniform() < 0.5 ? draw::darken(c, 0.3) : draw::lighten(c, 0.3), 0.5);
        cairo_fill(cr);
    }
}

// (x, y) is the middle of the foot, and the crystal turns about it. The tilt is in radians, and a
// negative one leans the tip to the left. The width follows the height: h = 14 gives about 6.2 px.
void crystal(cairo_t* cr, double x, double y, double h, double tilt, Rgb c)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    draw::pathPolygon(cr, {{-h * 0.22, 0}, {-h * 0.22, -h * 0.7}, {0, -h}, {h * 0.22, -h * 0.7}, {h * 0.22, 0}});
    sd::fillV(cr, draw::lighten(c, 0.5), draw::darken(c, 0.25), 1.0);
    // A pale ridge from tip to foot splits the body into two facets.
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, 0, 0);
    draw::source(cr, pal::white, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The surface of a fixed stone in this theme's material.
void fixedFace(cairo_t* cr, const Theme& t, double x, double y, double w, double h, std::uint32_t seed)
{
    block(cr, x, y, w, h, t.fixed, t.fixedDark);
    switch (t.kind) {
        // The fleck count follows the area, so short faces look as dense as full ones: 40 x 40
        // gives 17 flecks, 40 x 30 gives 13.
        case Kind::Cellar: grain(cr, seed, x, y, w, h, t.fixed, int(w * h / 90)); break;
        case Kind::Cave: {
            grain(cr, seed, x, y, w, h, t.fixed, int(w * h / 70));
            // A fresh generator, separate from the one inside grain, so changing the number of
            // flecks doesn't move this crack.
            draw::Rng rng(seed);
            // The three points are drawn from bands that shift to the right. For w = 40 they are 4
            // to 20, about 13 to 28, and 20 to 36, so the crack slants down to the right and stays
            // inside the face.
            cairo_move_to(cr, x + rng.range(4, w / 2), y + 2);
            cairo_line_to(cr, x + rng.range(w / 3, w * 0.7), y + h * 0.5);
            cairo_line_to(cr, x + rng.range(w / 2, w - 4), y + h - 2);
            draw::source(cr, draw::darken(t.fixedDark, 0.3), 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
        }
        case Kind::Iron:
        case Kind::Machine:
            // Rivets are placed from the corners of the face, not of the cell. The shortened face
            // of frame 3 starts at y = 10 and gets them at 15 and 35, below its capping band.
            for (double rx : {x + 5, x + w - 5})
                for (double ry : {y + 5, y + h - 5}) rivet(cr, rx, ry, 1.8, t.accent);
            cairo_move_to(cr, x + w * 0.2, y + h - 4);
            cairo_line_to(cr, x + w - 4, y + h * 0.2);
            draw::source(cr, pal::white, 0.18);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case Kind::Workshop:
            // Two joints make three courses. For h = 40 the lines fall at 13.3 and 26.7; the bound
            // of h - 1 stops a third one at the bottom edge, even when rounding leaves ry slightly
            // under 40. The lines collect in one path and are stroked together after the loop.
            for (double ry = y + h / 3; ry < y + h - 1; ry += h / 3) {
                cairo_move_to(cr, x + 2, ry);
                cairo_line_to(cr, x + w - 2, ry);
            }
            draw::source(cr, t.seam, 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            grain(cr, seed, x, y, w, h, t.fixed, int(w * h / 120));
            break;
        case Kind::Sherbet:
            // Clipping in cairo can only shrink the clip region, so save and restore are what lift
            // it again for the ornaments drawn afterwards.
            cairo_save(cr);
            cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h - 3);
            cairo_clip(cr);
            // Each stripe moves h to the right as it rises, so the first must start h to the left
            // of the face, or the upper left corner would stay bare. On a full cell d runs from
            // -40 to 30, which makes eight stripes.
            for (double d = -h; d < w; d += 10) {
                cairo_move_to(cr, x + d, y + h);
                cairo_line_to(cr, x + d + h, y);
            }
            draw::source(cr, pal::white, 0.45);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            cairo_restore(cr);
            break;
    }
}

// Builds a fixed stone in layers: the face in the theme's material, then the shape of frame v,
// then extras for some themes on top. Expects v from 1 to 9; stoneFrame sees to that.
void fixedStone(cairo_t* cr, const Theme& t, int v)
{
    // Each frame has its own seed, so neighbouring stones of different frames don't repeat the
    // same flecks.
    const std::uint32_t seed = 100 + v;
    switch (v) {
        case 1:  // massive block
            fixedFace(cr, t, 0, 0, kS, kS, seed);
            break;
        case 2:  // framed pillar block
            fixedFace(cr, t, 0, 0, kS, kS, seed);
            cairo_rectangle(cr, 8, 4, 24, 32);
            sd::fillV(cr, draw::darken(t.fixed, 0.15), draw::lighten(t.fixedDark, 0.1), 1.2);
            // The three flutes stay in one path until the stroke after the loop.
            for (double fx : {14.0, 20.0, 26.0}) {
                cairo_move_to(cr, fx, 7);
                cairo_line_to(cr, fx, 33);
            }
            draw::source(cr, draw::darken(t.fixedDark, 0.3), 0.7);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case 3:  // top edge: a capping band
            // The face starts at 10 while the band reaches down to 11. The overlap of 1 px lets
            // the two outlines merge and leaves no gap.
            fixedFace(cr, t, 0, 10, kS, 30, seed);
            block(cr, 0, 0, kS, 11, draw::lighten(t.fixed, 0.25), t.fixed);
            break;
        case 4:  // bottom block: a heavy plinth
            // The same overlap as in frame 3, at the other end: the face ends at 30, the plinth
            // runs from 29 to 40.
            fixedFace(cr, t, 0, 0, kS, 30, seed);
            block(cr, 0, 29, kS, 11, t.fixedDark, draw::darken(t.fixedDark, 0.35));
            break;
        case 5:    // left end
        case 6: {  // right end
            fixedFace(cr, t, 0, 0, kS, kS, seed);
            // The end block is 12 px wide, so it starts at 0 on the left or at 28 on the right.
            const double ex = v == 5 ? 0 : kS - 12;
            block(cr, ex, 0, 12, kS, draw::lighten(t.fixed, 0.2), t.fixedDark);
            break;
        }
        case 7: {  // ground with a grass (moss, icing) top
            fixedFace(cr, t, 0, 0, kS, kS, seed);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, kS, 0);
            cairo_line_to(cr, kS, 9);
            // The path returns from right to left as a fringe of points 5 px wide. Odd i hang down
            // to 14, even ones to 12, with 9 in between: i = 7 adds the tip (37.5, 14) and the
            // root (35, 9).
            for (int i = 8; i >= 0; --i) {
                const double bx = i * 5.0;
                cairo_line_to(cr, bx + 2.5, (i % 2) ? 14 : 12);
                cairo_line_to(cr, bx, 9);
            }
            cairo_close_path(cr);
            sd::fillV(cr, draw::lighten(t.top, 0.3), draw::darken(t.top, 0.2), 1.2);
            break;
        }
        case 8:  // iron-bound block
            fixedFace(cr, t, 0, 0, kS, kS, seed);
            // Each band is 6 px high, so by + 3 puts its rivets on the centre line.
            for (double by : {7.0, 27.0}) {
                cairo_rectangle(cr, 0, by, kS, 6);
                sd::fillV(cr, draw::lighten(t.accent, 0.2), draw::darken(t.accent, 0.4), 1.0);
                for (double rx : {6.0, 20.0, 34.0}) rivet(cr, rx, by + 3, 1.4, t.accent);
            }
            break;
        // Being the default, this also catches any number that has no case of its own.
        default: {  // 9 ornamented block
            fixedFace(cr, t, 0, 0, kS, kS, seed);
            draw::pathPolygon(cr, {{20, 7}, {33, 20}, {20, 33}, {7, 20}});
            sd::fillV(cr, draw::lighten(t.accent, 0.3), draw::darken(t.accent, 0.3), 1.2);
            draw::pathEllipse(cr, 20, 20, 4, 4);
            sd::fillRound(cr, draw::lighten(t.fixed, 0.25), 1.0);
            break;
        }
    }
    // The foot moves with v, so the pair doesn't stand in the same place on each stone: x is 13
    // and 19 on frame 1, 21 and 27 on frame 9.
    if (t.kind == Kind::Cave && (v == 1 || v == 3 || v == 5 || v == 9)) {
        crystal(cr, 12 + v, 36, 14, -0.3, t.accent);
        crystal(cr, 18 + v, 37, 10, 0.25, draw::lighten(t.accent, 0.2));
    }
    // Runs after the switch so that the pipe passes over the plinth and the end blocks. It spans
    // the full cell width at a fixed height and so continues across neighbouring stones.
    if (t.kind == Kind::Workshop && (v == 4 || v == 5 || v == 6)) {  // not on 1: it is the border
        // A pipe crossing the bricks.
        cairo_rectangle(cr, 0, 15, kS, 9);
        sd::fillV(cr, draw::lighten(t.accent, 0.4), draw::darken(t.accent, 0.35), 1.1);
        // The coupling is 13 px high against the pipe's 9 and stands out by 2 px above and below.
        cairo_rectangle(cr, 16, 13, 6, 13);
        sd::fillV(cr, draw::lighten(t.accent, 0.2), draw::darken(t.accent, 0.45), 1.1);
    }
    // Centred at y = 26 with radius 8, the dial covers 18 to 34 and so fits on the face under the
    // capping band, which ends at 11.
    if (t.kind == Kind::Machine && v == 3) {  // a gauge; not on 1, which is the border
        draw::pathEllipse(cr, 20, 26, 8, 8);
        sd::fillRound(cr, pal::white, 1.2);
        cairo_move_to(cr, 20, 26);
        cairo_line_to(cr, 25, 22);
        draw::source(cr, pal::energyRed);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    if (t.kind == Kind::Machine && v == 2) {
        // Five dark slots, at y = 10, 15, 20, 25 and 30, laid over the fluted panel of frame 2.
        for (double vy = 10; vy < 31; vy += 5) {
            draw::pathRoundRect(cr, 11, vy, 18, 2.5, 1.2);
            draw::source(cr, pal::outline, 0.8);
            cairo_fill(cr);
        }
    }
}

// The plain breakable stone: lighter, two courses split by a mortar seam.
void plainStone(cairo_t* cr, const Theme& t)
{
    // Flooding the cell first puts the seam colour, and not transparency, behind the soft edges of
    // the blocks.
    cairo_rectangle(cr, 0, 0, kS, kS);
    draw::source(cr, t.seam);
    cairo_fill(cr);
    const bool plates = t.kind == Kind::Iron || t.kind == Kind::Machine;
    if (plates) {
        // The two plates overlap by 1 px, from 19.5 to 20.5. Their outlines of 1.4 px then share
        // most of their width and read as one joint about 1.8 px thick.
        block(cr, 0, 0, kS, 20.5, t.plain, t.plainDark);
        block(cr, 0, 19.5, kS, 20.5, t.plain, t.plainDark);
        for (double rx : {5.0, 35.0})
            for (double ry : {5.0, 15.0, 25.0, 35.0}) rivet(cr, rx, ry, 1.5, t.plainDark);
    } else {
        // The upper course is split near x = 26 and the lower one near x = 11, so the upright
        // joints don't line up. Here too the neighbours overlap by 1 px: 27 + 14 - 1 = 40.
        block(cr, 0, 0, 27, 20.5, t.plain, t.plainDark);
        block(cr, 26, 0, 14, 20.5, t.plain, t.plainDark);
        block(cr, 0, 19.5, 12, 20.5, t.plain, t.plainDark);
        block(cr, 11, 19.5, 29, 20.5, t.plain, t.plainDark);
        // The seed is a constant because the growing, cracked and breaking frames call plainStone
        // again. The flecks must sit in the same places there, or the pattern would jump during
        // the animation.
        if (t.kind != Kind::Sherbet) grain(cr, 7, 0, 0, kS, kS, t.plain, 8);
    }
    if (t.kind == Kind::Sherbet) {
        // A constant seed for the same reason as the grain above. The colour follows i and not the
        // generator: four sprinkles are mint, three pink and three white.
        draw::Rng rng(3);
        for (int i = 0; i < 10; ++i) {
            draw::pathRoundRect(cr, rng.range(3, 35), rng.range(3, 35), 3, 1.5, 0.7);
            draw::source(cr, i % 3 == 0 ? pal::brauseMint : i % 3 == 1 ? pal::brausePink : pal::white);
            cairo_fill(cr);
        }
    }
}

// A jagged crack from (x, y) heading along angle.
void crack(cairo_t* cr, draw::Rng& rng, double x, double y, double angle, double length)
{
    cairo_move_to(cr, x, y);
    // Walks in steps of 4 px, so the length is rounded up: 22 gives six steps or 24 px, 18 gives
    // five steps or 20 px.
    for (double l = 0; l < length; l += 4) {
        // The turn adds to the current heading instead of the first one, so the crack wanders and
        // doesn't just jitter about a straight line.
        angle += rng.range(-0.6, 0.6);
        x += std::cos(angle) * 4;
        y += std::sin(angle) * 4;
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Stroking empties the path, but the crack is needed twice: a broad pale stroke first, then a
    // narrower dark one over it. The copy belongs to this function and has to be destroyed after
    // it is appended.
    cairo_path_t* path = cairo_copy_path(cr);
    draw::source(cr, pal::white, 0.35);
    cairo_set_line_width(cr, 2.4);
    cairo_save(cr);
    cairo_translate(cr, 0.7, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    draw::source(cr, pal::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Level 1 draws one crack, level 2 two, level 3 six and two missing corners. The seed depends on
// the level, so the shared cracks start at the same points but wander differently in each frame.
void crackedStone(cairo_t* cr, const Theme& t, int level)
{
    plainStone(cr, t);
    draw::Rng rng(40 + level);
    // Angles are in radians with y pointing down, so -1.7 climbs from the bottom edge, slightly to
    // the left.
    crack(cr, rng, 20, 40, -1.7, 22);
    if (level >= 2) crack(cr, rng, 20, 22, -0.3, 18);
    if (level >= 3) {
        crack(cr, rng, 20, 22, 3.5, 18);
        crack(cr, rng, 8, 40, -1.2, 14);
        crack(cr, rng, 34, 40, -2.0, 14);
        crack(cr, rng, 20, 22, -2.2, 14);
        // Chipped corners.
        for (const auto& chip :
             {std::vector<draw::Pt>{{0, 0}, {7, 0}, {0, 6}}, std::vector<draw::Pt>{{40, 40}, {32, 40}, {40, 33}}}) {
            draw::pathPolygon(cr, chip);
            // CLEAR wipes the pixels to transparent, so the background shows at the corners. The
            // operator has to go back to OVER, or whatever is drawn next would erase as well.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
    }
}

// The outline is given in cell coordinates where the piece sits in the whole stone. The shift, the
// turn in radians and the scale then carry it from there.
struct Piece {
    std::vector<draw::Pt> poly;
    double dx, dy, turn, scale;
};

void drawPieces(cairo_t* cr, const Theme& t, const std::vector<Piece>& pieces)
{
    for (const Piece& p : pieces) {
        double cx = 0, cy = 0;
        // The pivot is the average of the corners, not the centre of area. A piece needs at least
        // one corner, or this divides by zero.
        for (const draw::Pt& q : p.poly) cx += q.x, cy += q.y;
        cx /= p.poly.size(), cy /= p.poly.size();
        cairo_save(cr);
        // Read from the last call to the first: the pivot goes to the origin, the piece is scaled
        // and turned there, then set down at its old place plus the shift.
        cairo_translate(cr, cx + p.dx, cy + p.dy);
        cairo_rotate(cr, p.turn);
        cairo_scale(cr, p.scale, p.scale);
        cairo_translate(cr, -cx, -cy);
        draw::pathPolygon(cr, p.poly);
        cairo_save(cr);
        // With the clip in place, plainStone paints the whole stone, but just the part inside the
        // piece shows. The fragment thus carries the bricks and seams it had before breaking.
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        plainStone(cr, t);
        cairo_restore(cr);
        draw::source(cr, pal::outline);
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void breakingStone(cairo_t* cr, const Theme& t, int stage)
{
    if (stage == 1) {  // halves falling apart
        // Both halves list the same break line, (22, 0), (17, 14), (23, 26), (16, 40). Moving a
        // point in one means moving it in the other, or they no longer fit together.
        drawPieces(cr, t,
                   {{{{0, 0}, {22, 0}, {17, 14}, {23, 26}, {16, 40}, {0, 40}}, -3, 1, -0.12, 0.97},
                    {{{22, 0}, {40, 0}, {40, 40}, {16, 40}, {23, 26}, {17, 14}}, 3, 2, 0.14, 0.97}});
        return;
    }
    if (stage == 2) {  // chunks tumbling down
        // The first four chunks together cover the cell along the break line of stage 1. The fifth
        // is cut from the middle, overlaps them and is drawn last, so it tumbles in front.
        drawPieces(cr, t,
                   {{{{0, 0}, {22, 0}, {17, 14}, {0, 18}}, -7, 4, -0.4, 0.85},
                    {{{22, 0}, {40, 0}, {40, 16}, {25, 17}, {17, 14}}, 7, 3, 0.5, 0.85},
                    {{{0, 18}, {17, 14}, {23, 26}, {16, 40}, {0, 40}}, -8, 9, 0.3, 0.8},
                    {{{17, 14}, {25, 17}, {40, 16}, {40, 40}, {16, 40}, {23, 26}}, 8, 8, -0.35, 0.8},
                    {{{14, 12}, {26, 12}, {24, 24}, {15, 22}}, 0, 10, 0.9, 0.7}});
        return;
    }
    std::vector<Piece> crumbs;  // crumbs scattered over the floor
    draw::Rng rng(77);
    for (int i = 0; i < 11; ++i) {
        const double x = rng.range(4, 32), y = rng.range(4, 32), s = rng.range(5, 9);
        // Crumbs spread sideways from x = 18: one at x = 4 moves 4.9 px left, one at 32 moves 4.9
        // px right. The drop is a floor height of 26 to 34 minus y, so high crumbs fall further.
        // Braced lists are evaluated from left to right, so the random numbers are drawn in the
        // order written, and reordering changes the picture.
        crumbs.push_back(
            {{{x, y}, {x + s, y + rng.range(0, 2)}, {x + s * 0.7, y + s * 0.8}, {x + rng.range(-1, 1), y + s * 0.6}},
             (x - 18) * 0.35,
             rng.range(26, 34) - y,
             rng.range(-1.5, 1.5),
             0.75});
    }
    drawPieces(cr, t, crumbs);
}

void growingStone(cairo_t* cr, const Theme& t, double size)
{
    cairo_save(cr);
    // Scales about the middle of the cell: size 0.3 gives a stone of 12 px from 14 to 26. Its
    // outlines shrink with it.
    cairo_translate(cr, 20, 20);
    cairo_scale(cr, size, size);
    cairo_translate(cr, -20, -20);
    plainStone(cr, t);
    cairo_restore(cr);
    // The seed comes from the size, so the sparks jump to new places with each growing frame.
    draw::Rng rng(int(size * 100));
    for (int i = 0; i < 5; ++i) {
        // The ring grows with the stone. At size 0.85, d is 17 to 21, and the factor 0.8 brings
        // the sparks to 13.6 to 16.8 px from the middle.
        const double a = rng.range(0, 2 * M_PI), d = 20 * size + rng.range(0, 4);
        draw::sparkle(cr, 20 + std::cos(a) * d * 0.8, 20 + std::sin(a) * d * 0.8, rng.range(2.5, 4.5), pal::wandGlow);
    }
}

void stoneFrame(cairo_t* cr, const Theme& t, int f)
{
    // Frame 0 stays empty. The tests below check just the upper bound of each range and rely on
    // the earlier returns, so their order matters. Frames 14 to 16 become levels 1 to 3, and 17 to
    // 19 become stages 1 to 3.
    if (f == 0) return;
    if (f <= 9) return fixedStone(cr, t, f);
    if (f <= 12) return growingStone(cr, t, f == 10 ? 0.3 : f == 11 ? 0.6 : 0.85);
    if (f == 13) return plainStone(cr, t);
    if (f <= 16) return crackedStone(cr, t, f - 13);
    breakingStone(cr, t, f - 16);
}

// ---- the 8-bit sheet: each frame is a 10 x 10 grid of palette colours -------------------

using Grid = std::array<int, 100>;  // palette index per pixel, -1 transparent
// Unscoped so that the names convert to int and can be stored in a Grid. The values are positions
// in the list from sd::c64Palette, so they must not be renumbered to close the gaps.
enum C64 {
    Black = 0,
    White = 1,
    Red = 2,
    Green = 5,
    Yellow = 7,
    Brown = 9,
    LightRed = 10,
    DarkGrey = 11,
    Grey = 12,
    LightGreen = 13,
    LightBlue = 14,
    LightGrey = 15
};

Grid pixelPlain()
{
    Grid g;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Rows 4 and 9 are level joints. The upright joint is at x = 6 in the upper course and
            // x = 2 in the lower, so the bricks are staggered as in plainStone.
            const bool seam = y == 4 || y == 9 || (y < 4 && x == 6) || (y > 4 && x == 2);
            g[y * 10 + x] = seam ? Black : (y == 0 || y == 5) ? LightRed : (y == 3 || y == 8) ? Red : LightRed;
            // Scatters darker pixels by a fixed rule instead of a generator, for example at (4,
            // 1), since 4 + 3 = 7.
            if (!seam && (x + y * 3) % 7 == 0) g[y * 10 + x] = Red;
        }
    return g;
}

Grid pixelFixed(int v)
{
    Grid g;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The rules run from general to special, and the last match wins: first the body, then
            // light and dark edges, then the marks of frame v. At (9, 0) both edge rules match and
            // the dark one stays.
            int c = Grey;
            if (x == 0 || y == 0) c = LightGrey;
            if (x == 9 || y == 9) c = DarkGrey;
            if (v == 2 && (x == 2 || x == 7) && y > 1 && y < 8) c = DarkGrey;
            if (v == 3 && y < 3) c = y == 2 ? DarkGrey : LightGrey;
            if (v == 4 && y > 6) c = y == 7 ? LightGrey : DarkGrey;
            if (v == 5 && x < 3) c = x == 2 ? DarkGrey : LightGrey;
            if (v == 6 && x > 6) c = x == 7 ? LightGrey : DarkGrey;
            // Row 2 is grey at odd x, which leaves grass tufts at even x; row 0 gets a light blade
            // at each third pixel.
            if (v == 7 && y < 3) c = (y == 2 && x % 2) ? Grey : (y == 0 && x % 3 == 0) ? LightGreen : Green;
            if (v == 8 && (y == 2 || y == 7)) c = x % 3 == 1 ? White : LightBlue;
            // The sum of the two distances from the centre at 4.5 makes a diamond. In row 4 it
            // covers x = 2 to 7.
            if (v == 9 && std::abs(x - 4.5) + std::abs(y - 4.5) < 3.5) c = (x == 4 && y == 4) ? White : Yellow;
            // Has to come last and ask for Grey, so that the speckles don't break the light and
            // dark edges.
            if (v == 1 && (x * 7 + y * 3) % 11 == 0 && c == Grey) c = DarkGrey;
            g[y * 10 + x] = c;
        }
    return g;
}

Grid pixelFrame(int f)
{
    Grid out;
    out.fill(-1);
    if (f == 0) return out;
    if (f <= 9) return pixelFixed(f);
    const Grid plain = pixelPlain();
    if (f <= 12) {  // grown to 3, 6 and 8 pixels, centred, with white and yellow sparks
        // The offset centres the small stone: n = 3 starts at 3, n = 6 at 2, n = 8 at 1. Pixels
        // are picked by integer division, so n = 3 takes rows and columns 0, 3 and 6 of the plain
        // stone.
        const int n = f == 10 ? 3 : f == 11 ? 6 : 8, o = (10 - n) / 2;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) out[(y + o) * 10 + x + o] = plain[(y * 10 / n) * 10 + x * 10 / n];
        // Each row holds two points as x, y. A third spark reuses the numbers: for frame 10 the
        // white one is at (1, 2), the yellow one at (8, 7) and the extra white one at (7, 1).
        const int sparks[3][4] = {{1, 2, 8, 7}, {0, 1, 9, 8}, {0, 0, 9, 9}};
        const int* s = sparks[f - 10];
        out[s[1] * 10 + s[0]] = White;
        out[s[3] * 10 + s[2]] = Yellow;
        out[s[0] * 10 + s[3]] = White;
        return out;
    }
    if (f <= 16) {  // cracks grow with each bump
        out = plain;
        // Each row is one crack of four x, y pairs. Frame 14 draws the first row, 15 two and 16
        // three, so earlier cracks stay where they were.
        const int cracks[3][8] = {{4, 9, 5, 8, 4, 7, 5, 6}, {6, 5, 7, 4, 7, 3, 8, 2}, {2, 3, 1, 2, 3, 7, 8, 6}};
        for (int k = 0; k <= f - 14; ++k)
            for (int i = 0; i < 8; i += 2) out[cracks[k][i + 1] * 10 + cracks[k][i]] = Black;
        if (f == 16) out[0] = out[99] = -1;
        return out;
    }
    // Crumbling: pieces move apart and fall, fewer pixels each frame.
    const int spread = f - 16;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const int side = x < 5 ? -1 : 1;
            // The halves move apart by the spread, and rows from 5 down fall one pixel more. With
            // spread 2 the pixel (4, 6) goes to (2, 8). At spread 3 the rest lands in rows 8 and
            // 9, where later pixels may overwrite earlier ones.
            const int nx = x + side * spread, ny = spread == 3 ? 8 + y % 2 : y + spread - 1 + (y >= 5);
            const bool keep = spread == 1 || (spread == 2 && (x + y) % 3 != 0) || (spread == 3 && (x * 3 + y) % 4 == 0);
            // Pixels that leave the grid sideways or at the bottom are dropped, which also guards
            // the index. ny can't be negative, so it has no lower test.
            if (keep && nx >= 0 && nx < 10 && ny < 10) out[ny * 10 + nx] = plain[y * 10 + x];
        }
    return out;
}

void pixelSheet(cairo_t* cr)
{
    const auto& colours = sd::c64Palette();
    // Draws on a small canvas of 50 x 40, five frames across and four down, enlarged by 4 to the
    // sheet's 200 x 160.
    sd::chunky(cr, 50, 40, 4, [&](cairo_t* small) {
        for (int f = 0; f < 20; ++f) {
            const Grid g = pixelFrame(f);
            for (int i = 0; i < 100; ++i) {
                // Transparent pixels must be skipped before the palette lookup, since -1 is not a
                // valid index.
                if (g[i] < 0) continue;
                draw::source(small, colours[g[i]]);
                // Frame 13 is in column 3, row 2, so its grid starts at (30, 20) on the small
                // canvas.
                cairo_rectangle(small, (f % 5) * 10 + i % 10, (f / 5) * 10 + i / 10, 1, 1);
                cairo_fill(small);
            }
        }
    });
}

// The outer lambda copies the theme because it runs after this call has returned, when the
// caller's local theme may be gone.
Picture sheet(const std::string& path, const Theme& t)
{
    return {path,
            200,
            160,
            [t](cairo_t* cr) { draw::eachFrame(cr, 40, 40, 5, 20, [&](cairo_t* c, int f) { stoneFrame(c, t, f); }); },
            40,
            40};
}

}  // namespace

PictureList stone_pictures()
{
    // clang-format off
    const Theme cellar{Kind::Cellar,   hex(0x7A6A60), hex(0x4A3C36), pal::w1Brick, pal::w1BrickDark,
                       pal::w1Mortar, pal::w0Grass,  hex(0x5A5A62)};
    const Theme iron{Kind::Iron,       pal::w2SteelDark, hex(0x1C2634), hex(0x9DB2C6), hex(0x6A8098),
                     pal::w2SteelDark, pal::w2Acid,      pal::w2Steel};
    const Theme workshop{Kind::Workshop, hex(0x54443E), hex(0x30262A), hex(0xC77A4E), hex(0x8A4A30),
                         hex(0x3A2A26),  pal::w2Acid,   pal::w2Brass};
    const Theme machine{Kind::Machine, hex(0x3E5A50), hex(0x22342E), hex(0xC9B27A), hex(0x8F7A48),
                        hex(0x2A2A2A),  pal::w2Acid,   pal::w2Brass};
    const Theme cave{Kind::Cave,       pal::w3RockDark, hex(0x1A1E28), hex(0x98A6BA), hex(0x687690),
                     hex(0x3A4250),    hex(0x5E8A6A),   pal::w3Crystal};
    const Theme sherbet{Kind::Sherbet, hex(0xE0508E), hex(0xA8306A), pal::brauseLemon, hex(0xE8C040),
                        hex(0xF8E0B0), pal::brauseMint, hex(0x7AD0F0)};
    // The last entry lists its fields directly instead of calling sheet, because pixelSheet takes
    // no theme and lays out the 20 frames itself.
    return {sheet("bilder/steine.png", cellar),           sheet("bilder/welt2/steine2.png", iron),
            sheet("bilder/welt2/steine3.png", workshop),  sheet("bilder/welt2/steine4.png", machine),
            sheet("bilder/welt3/steine.png", cave),       sheet("bilder/bouns/steine_brausix.png", sherbet),
            {"bilder/bouns/steine_c64.png", 200, 160, pixelSheet, 40, 40}};
    // clang-format on
}
