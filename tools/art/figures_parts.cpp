// Parts shared by several figure pictures.
#include "figures.h"

#include <cmath>

namespace fig {

using namespace draw;

// Draws a flame standing on baseY and reaching h upwards, with cx as its middle. It repeats when
// phase grows by 1, so callers pass frame / frames. fireball() reuses it as a tail by turning the
// context.
void flame(cairo_t* cr, double cx, double baseY, double w, double h, double phase, double line)
{
    const double a = 2 * kPi * phase;
    // Three tongues of fire that sway against each other, outer red-orange to a yellow core.
    auto tongue = [&](double scale, double sway, Rgb outer, Rgb inner, double lw) {
        // scale shrinks a tongue in width and height while the base stays on baseY, so the smaller
        // tongues nest inside the larger at the foot.
        const double hw = w / 2 * scale, hh = h * scale;
        const double tipX = cx + sway * w * 0.22, tipY = baseY - hh;
        // Sway moves the tip most, by up to 0.22 of w, the shoulders by 0.08 and 0.1, and the
        // lower points not at all. The flame licks from side to side without sliding off its base.
        std::vector<Pt> pts = {
            {cx - hw, baseY - hh * 0.28},
            {cx - hw * 0.55 + sway * w * 0.08, baseY - hh * 0.62},
            {tipX, tipY},
            {cx + hw * 0.6 + sway * w * 0.1, baseY - hh * 0.58},
            {cx + hw, baseY - hh * 0.26},
            {cx + hw * 0.55, baseY - hh * 0.02},
            {cx, baseY},
            {cx - hw * 0.55, baseY - hh * 0.02},
        };
        smooth(cr, pts, Paint::linear(0, tipY, 0, baseY, {{0, inner}, {1, outer}}), lw);
    };
    glow(cr, cx, baseY - h * 0.4, std::max(w, h) * 0.75, pal::fire, 0.35);
    // Largest first, so the brighter, smaller tongues lie on top, and only the outer one gets the
    // line width. The offsets 2.1 and 4.2 are about a third and two thirds of a turn, which keeps
    // the three from leaning the same way together.
    tongue(1.0, std::sin(a), pal::energyRed, pal::fire, line);
    tongue(0.72, std::sin(a + 2.1), pal::fire, pal::fireCore, 0);
    tongue(0.42, std::sin(a + 4.2), pal::fireCore, pal::white, 0);
}

void fireball(cairo_t* cr, double cx, double cy, double r, double angle, double phase, double line)
{
    glow(cr, cx, cy, r * 2.3, pal::fire, 0.5);
    // The tail is a flame whose tip streams away from the flight direction.
    // Two short side tongues fan out around the long middle one.
    for (int k : {-1, 1, 0}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // flame() points to negative y. The flip by -1 turns it round and the rotation by angle +
        // kPi / 2 aims it against the flight: for a ball flying up, angle is -kPi / 2, the
        // rotation is 0 and the middle tail hangs straight down. k fans the side tongues out by
        // 0.55 radians.
        cairo_rotate(cr, angle + kPi / 2 + k * 0.55);
        cairo_scale(cr, 1, -1);
        const double len = k == 0 ? 3.0 : 2.0;
        // The root lies 0.2 r behind the centre, hidden by the ball drawn later. The middle tail
        // ends 3.2 r behind it, so r = 7.5 at cy = 11 flying up fills a 35 high cell exactly.
        flame(cr, 0, -r * 0.2, r * (k == 0 ? 2.0 : 1.4), r * len, phase + k * 0.33, line);
        cairo_restore(cr);
    }
    // The ball melts into its tail: outlined only along its leading edge.
    ellipse(cr, cx, cy, r, r,
            Paint::radial(cx - r * 0.25, cy - r * 0.3, cx, cy, r * 1.05,
                          {{0, pal::white}, {0.35, pal::fireCore}, {0.8, pal::fire}, {1, pal::fire, 0.9}}),
            0);
    cairo_new_path(cr);
    // Covers the front half plus 0.2 radians at either end. The new path before it matters:
    // cairo_arc would otherwise draw a line from the current point to the arc's start.
    cairo_arc(cr, cx, cy, r, angle - kPi / 2 - 0.2, angle + kPi / 2 + 0.2);
    source(cr, darken(pal::energyRed, 0.35));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    sparkle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.5, pal::white);
}

namespace {
// The key is drawn upright in a local box; a turn squashes it sideways like a coin.
void keyShape(cairo_t* cr, double len, double line, bool back)
{
    // Sizes are fractions of len in a box from -len / 2 to len / 2, centred on the origin so that
    // key() can squash it about its own axis.
    const double bowR = len * 0.19, shaftW = len * 0.11;
    const double top = -len / 2, bowCy = top + bowR;
    const Rgb face = back ? pal::goldDark : pal::gold;
    const Paint metal = shade(face, -bowR, top, 2 * bowR, len, 0.5, 0.3);
    // Bit and shaft first, then the bow over the shaft's end.
    cairo_new_path(cr);
    // The height adds up to len / 2 - bowCy - bowR * 0.2, so the shaft starts at the bow's centre
    // and ends just short of the box. For len = 100 that is 77.2 high, from -31 to 46.2.
    cairo_rectangle(cr, -shaftW / 2, bowCy, shaftW, len / 2 - bowCy + top + len - len / 2 - bowR * 0.2);
    const double bitY = len / 2 - len * 0.22;
    // Both teeth begin 0.2 inside the shaft's right edge, so no gap can open between them.
    cairo_rectangle(cr, shaftW / 2 - 0.2, bitY, len * 0.15, len * 0.09);
    cairo_rectangle(cr, shaftW / 2 - 0.2, bitY + len * 0.13, len * 0.1, len * 0.08);
    fillStroke(cr, metal, line);
    cairo_new_path(cr);
    pathEllipse(cr, 0, bowCy, bowR, bowR);
    pathEllipse(cr, 0, bowCy, bowR * 0.45, bowR * 0.45);
    // Even-odd filling turns the inner ellipse into the hole of the bow. The rule is put back to
    // winding afterwards, because nothing in this function saves the context and puffs(), among
    // others, needs overlapping shapes to stay filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillStroke(cr, metal, line);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (!back) {
        gloss(cr, -bowR * 0.45, bowCy - bowR * 0.5, bowR * 0.35, bowR * 0.22, 0.9);
        strokeLine(cr, {{-shaftW * 0.15, bowCy + bowR * 1.1}, {-shaftW * 0.15, len / 2 - len * 0.06}}, shaftW * 0.3,
                   pal::goldLight, 0.8);
    }
}
}  // namespace

// turn counts half turns: 0 shows the front, 0.5 the edge, 1 the back and 2 the front again. The
// glint is drawn after the restore, so it isn't squashed, and its size follows the cube of 1 -
// |c|: at |c| = 0.5 it has just an eighth of its full size.
void key(cairo_t* cr, double cx, double cy, double len, double turn, double line)
{
    const double c = std::cos(kPi * turn);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The floor of 0.12 leaves a thin sliver at the side view; a scale of 0 would also give cairo
    // a matrix it can't invert. The sign mirrors the key when its back shows, so the teeth change
    // sides as on a real one.
    cairo_scale(cr, std::max(0.12, std::fabs(c)) * (c < 0 ? -1 : 1), 1);
    keyShape(cr, len, line, c < 0);
    cairo_restore(cr);
    // The edge catches the light as it swings through the side view.
    sparkle(cr, cx - len * 0.12, cy - len * 0.3, len * 0.28 * std::pow(1 - std::fabs(c), 3), pal::goldLight);
}

void padlock(cairo_t* cr, double cx, double cy, double h, double turn, double line)
{
    const double c = std::cos(kPi * turn);
    const double bodyW = h * 0.78, bodyH = h * 0.58;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turns like key() but without the mirrored sign, since the lock is symmetric. Front and back
    // differ by colour and by the details drawn further down.
    cairo_scale(cr, std::max(0.15, std::fabs(c)), 1);
    const double bodyTop = h / 2 - bodyH;
    // Shackle: a thick steel arch.
    cairo_new_path(cr);
    // With y pointing down, the arc from kPi to 2 * kPi passes over the top. It ends at bodyTop,
    // where the body drawn afterwards covers its two cut ends.
    cairo_arc(cr, 0, bodyTop, bodyW * 0.3, kPi, 2 * kPi);
    source(cr, pal::outline);
    cairo_set_line_width(cr, h * 0.13 + 2 * line);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the same arc has to be built again for the narrower steel
    // stroke that leaves a rim of width line on both sides.
    cairo_arc(cr, 0, bodyTop, bodyW * 0.3, kPi, 2 * kPi);
    source(cr, hex(0xB8C2CC));
    cairo_set_line_width(cr, h * 0.13);
    cairo_stroke(cr);
    cairo_arc(cr, 0, bodyTop, bodyW * 0.3, kPi * 1.15, kPi * 1.45);
    source(cr, pal::white, 0.8);
    cairo_set_line_width(cr, h * 0.04);
    cairo_stroke(cr);
    const Rgb face = c < 0 ? pal::goldDark : pal::gold;
    roundRect(cr, -bodyW / 2, bodyTop, bodyW, bodyH, h * 0.1, shade(face, -bodyW / 2, bodyTop, bodyW, bodyH), line);
    if (c >= 0) {
        // Keyhole and rivets on the face only.
        ellipse(cr, 0, bodyTop + bodyH * 0.4, h * 0.07, h * 0.07, pal::outline, 0);
        polygon(cr,
                {{-h * 0.04, bodyTop + bodyH * 0.42},
                 {h * 0.04, bodyTop + bodyH * 0.42},
                 {h * 0.06, bodyTop + bodyH * 0.75},
                 {-h * 0.06, bodyTop + bodyH * 0.75}},
                pal::outline, 0);
        for (double rx : {-1.0, 1.0})
            for (double ry : {0.15, 0.85})
                ellipse(cr, rx * bodyW * 0.36, bodyTop + bodyH * ry, h * 0.035, h * 0.035, pal::goldLight, 0);
        gloss(cr, -bodyW * 0.25, bodyTop + bodyH * 0.2, bodyW * 0.15, bodyH * 0.1, 0.8);
    } else {
        strokeLine(cr, {{-bodyW * 0.3, bodyTop + bodyH * 0.5}, {bodyW * 0.3, bodyTop + bodyH * 0.5}}, h * 0.04,
                   pal::outline, 0.6);
    }
    cairo_restore(cr);
    sparkle(cr, cx - bodyW * 0.2, cy, h * 0.3 * std::pow(1 - std::fabs(c), 3), pal::goldLight);
}

void heart(cairo_t* cr, double cx, double cy, double w, double line)
{
    const double s = w / 2;
    auto path = [&](cairo_t* c) {
        // Starts at the lower point, goes up the left lobe to the notch at cy - 0.45 s and down
        // the right one. The right half repeats the left half's numbers with the sign of x changed
        // and the order reversed, so edit both sides together.
        cairo_move_to(c, cx, cy + s * 0.95);
        cairo_curve_to(c, cx - s * 0.35, cy + s * 0.55, cx - s * 1.05, cy + s * 0.15, cx - s * 1.0, cy - s * 0.35);
        cairo_curve_to(c, cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 1.0, cx, cy - s * 0.45);
        cairo_curve_to(c, cx + s * 0.15, cy - s * 1.0, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.35);
        cairo_curve_to(c, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.55, cx, cy + s * 0.95);
        cairo_close_path(c);
    };
    shape(cr, path, shade(pal::energyRed, cx - s, cy - s, 2 * s, 2 * s, 0.5, 0.35), line);
    gloss(cr, cx - s * 0.5, cy - s * 0.45, s * 0.28, s * 0.18, 0.9);
}

// Shrinks the type in steps of 0.5 until the digits and their outline on both sides fit maxWidth.
// It stops once the size is 6 or less, so a very long number may still be wider than maxWidth, and
// a size that starts at 6 or below is not reduced.
void goldNumber(cairo_t* cr, const std::string& digits, double cx, double cy, double size, double outline,
                double maxWidth)
{
    TextStyle st;
    st.font = "DejaVu Sans Bold";
    st.size = size;
    st.outline = outline;
    while (measureText(cr, digits, st).width + 2 * outline > maxWidth && st.size > 6) st.size -= 0.5;
    st.fill = Paint::linear(0, cy - size * 0.4, 0, cy + size * 0.4,
                            {{0, pal::goldLight}, {0.5, pal::gold}, {1, pal::goldDark}});
    text(cr, digits, cx, cy, st);
}

void puffs(cairo_t* cr, const std::vector<Puff>& all, Rgb color, double line, double alpha)
{
    // Without this an empty list would leave the box below inverted, from 1e9 to -1e9, and hand
    // that to the shading.
    if (all.empty()) return;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Puff& p : all) {
        x0 = std::min(x0, p.x - p.r), y0 = std::min(y0, p.y - p.r);
        x1 = std::max(x1, p.x + p.r), y1 = std::max(y1, p.y + p.r);
    }
    // Outlines first, fills over them: only the outer rim of the union stays dark.
    cairo_push_group(cr);
    cairo_new_path(cr);
    // The ellipses go into one path, so the winding rule fills their union once. With even-odd
    // filling left on by a caller, the overlaps would turn into holes.
    for (const Puff& p : all) pathEllipse(cr, p.x, p.y, p.r, p.r);
    if (line > 0) {
        source(cr, darken(color, 0.55));
        // Half of a stroke lies inside the shape and is covered by the fill, so twice the width is
        // needed to leave line visible outside.
        cairo_set_line_width(cr, line * 2);
        cairo_stroke_preserve(cr);
    }
    // One shading across the box of the whole cloud, so the puffs share their light instead of
    // looking like separate balls.
    shade(color, x0, y0, x1 - x0, y1 - y0, 0.55, 0.3).apply(cr);
    cairo_fill(cr);
    // Each puff keeps a soft highlight of its own so the cloud looks lumpy.
    for (const Puff& p : all) gloss(cr, p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.5, p.r * 0.4, 0.35);
    cairo_pop_group_to_source(cr);
    // The cloud was drawn opaque into a group and is made transparent in one go here. Applying
    // alpha to the single steps would let the hidden inner outlines shine through.
    cairo_paint_with_alpha(cr, alpha);
}

// Lights up the wand's head before the figure is drawn, so the glow ends up behind him. The head
// position is worked out as in wand(), so both must be given the same grip, angle and length.
void wandHalo(cairo_t* cr, double x, double y, double angle, double len)
{
    const double hx = x + std::cos(angle) * len, hy = y + std::sin(angle) * len;
    glow(cr, hx, hy, len * 1.6, pal::wandGlow, 0.9);
    glow(cr, hx, hy, len * 0.7, pal::white, 0.6);
}

// (x, y) is the grip and angle points from there to the head. glowAmount from 0 to 1 raises the
// glow from 0.5 to 0.9 and enlarges the sparkle; tromsel() passes 1 for a bright wand, 0.3 for a
// dim one and 0 for one lying on the floor.
void wand(cairo_t* cr, double x, double y, double angle, double len, double glowAmount, double line)
{
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double hx = x + ux * len, hy = y + uy * len;
    const double headR = len * 0.3;
    // Stick: slightly thicker towards the head, like a club.
    const double nx = -uy, ny = ux;
    const double w0 = len * 0.08, w1 = len * 0.14;
    polygon(cr,
            {{x + nx * w0, y + ny * w0},
             {hx + nx * w1, hy + ny * w1},
             {hx - nx * w1, hy - ny * w1},
             {x - nx * w0, y - ny * w0}},
            Paint::linear(x + nx * w1, y + ny * w1, x - nx * w1, y - ny * w1,
                          {{0, lighten(pal::wandWood, 0.3)}, {1, darken(pal::wandWood, 0.3)}}),
            line);
    glow(cr, hx, hy, headR * 1.9, pal::wandGlow, 0.5 + 0.4 * glowAmount);
    pathStar(cr, hx, hy, headR * 1.15, headR * 0.75, 6, angle);
    fillStroke(cr,
               Paint::radial(hx - headR * 0.4, hy - headR * 0.4, hx, hy, headR * 1.2,
                             {{0, pal::white}, {0.4, pal::wandGlow}, {1, mix(pal::gold, pal::magic, 0.25)}}),
               line);
    sparkle(cr, hx - headR * 0.2, hy - headR * 0.25, headR * (0.9 + glowAmount), pal::white);
}

// ---- Tromsel ---------------------------------------------------------------------------

namespace {
// The line he stands on and the middle he is built around. Squashing pivots on this point, so both
// feet and shadow depend on these two values.
constexpr double kGround = 36.6;
constexpr double kMid = 18.5;
constexpr double kLine = 1.2;

void foot(cairo_t* cr, double x, double y, int facing)
{
    const Rgb shoe = pal::w1WoodDark;
    ellipse(cr, x + facing * 0.8, y, 3.3, 2.1, shade(shoe, x - 3, y - 2, 6, 4, 0.35, 0.3), kLine);
}

void hand(cairo_t* cr, double x, double y)
{
    ellipse(cr, x, y, 1.9, 1.9, shade(pal::heroSkin, x - 2, y - 2, 4, 4, 0.3, 0.25), kLine);
}

// Drawn as two strokes, the wider dark one underneath. Call hand() afterwards so that it covers
// the arm's end.
void arm(cairo_t* cr, double sx, double sy, double hx, double hy)
{
    strokeLine(cr, {{sx, sy}, {hx, hy}}, 3.2 + 2 * kLine, pal::outline);
    strokeLine(cr, {{sx, sy}, {hx, hy}}, 3.2, darken(pal::heroBody, 0.1));
}
}  // namespace

// Draws him from back to front: shadow, halo, feet, back hand, body, head, cap, then the front
// arm, wand and hand. The order does the hiding, so moving a block changes what covers what.
// facing is -1, 0 or 1, and most parts multiply by it, which centres them when he faces the
// viewer.
void tromsel(cairo_t* cr, const HeroPose& p)
{
    const int f = p.facing;
    // A facing of 0 can't choose a side, so the wand hand then goes to the right of the picture.
    const double side = f == 0 ? 1 : f;  // the wand hand's side
    const double swing = std::sin(2 * kPi * p.step);
    // While walking the body is 0.5 higher when the feet pass each other and 0.4 lower at full
    // stride, twice per step cycle because of the absolute value.
    const double bob = p.walking ? -0.9 * (1 - std::fabs(swing)) + 0.4 : 0;

    cairo_save(cr);
    if (p.lift == 0 && !p.exhausted) {
        ellipse(cr, kMid + 1, kGround - 0.8, 10, 1.6, Paint(pal::shadow, 0.22), 0);
    }
    cairo_translate(cr, 0, -p.lift);
    cairo_translate(cr, kMid, kGround);
    // The scale is taken about (kMid, kGround), so he is pressed towards his feet. Below 1 he also
    // gets wider, 0.8 giving 1.08; above 1 he only gets taller.
    cairo_scale(cr, p.squash < 1 ? 1 + (1 - p.squash) * 0.4 : 1, p.squash);
    cairo_translate(cr, -kMid, -kGround);

    const double bodyY = 26.2 + bob, headY = 16.6 + bob + (p.exhausted ? 2.5 : 0);
    const double headX = kMid + f * 1.2 + (p.exhausted ? side * 1.5 : 0);

    // Where the wand hand goes; its shining head lights him from behind.
    const double sx = kMid + side * 5.2, sy = bodyY - 2.2;
    // Worked out before anything of him is drawn, because the halo behind him and the wand in
    // front need the same hand and angle. Exhaustion is tested first and wins over raised arms.
    double hx, hy, wandAngle;
    if (p.exhausted) {
        hx = kMid + side * 8.5, hy = bodyY + 4;
        wandAngle = side > 0 ? 0.05 : kPi - 0.05;
    } else if (p.armsUp) {
        hx = kMid + side * 7.6 + p.wave * 1.5, hy = bodyY - 11.5;
        wandAngle = -kPi / 2 + side * 0.25 + p.wave * 0.45;
    } else {
        const double armSwing = p.walking ? f * swing * 1.6 : 0;
        hx = kMid + side * 8.4 - armSwing, hy = bodyY + 0.5;
        // Both angles point up and outwards: kPi + 1.0 is the mirror image of -1.0, with the same
        // sine and the opposite cosine.
        wandAngle = side > 0 ? -1.0 : kPi + 1.0;
    }
    constexpr double kWandLen = 9.5;
    if (p.wand == Wand::Bright && !p.exhausted) wandHalo(cr, hx, hy, wandAngle, kWandLen);

    // Feet: one swings forward while the other pushes back, the swinging one lifted.
    const double lift1 = p.walking ? 1.6 * std::max(0.0, std::cos(2 * kPi * p.step)) * std::fabs(swing) : 0;
    const double lift2 = p.walking ? 1.6 * std::max(0.0, -std::cos(2 * kPi * p.step)) * std::fabs(swing) : 0;
    const double spread = f == 0 ? 4.2 : 3.0;
    // During a jump with raised arms the feet are drawn up a little, by 0.8.
    const double footY = kGround - 2.1 - (p.armsUp && p.lift > 0 ? 0.8 : 0);
    if (p.exhausted) {
        foot(cr, kMid - 6, footY, -1);
        foot(cr, kMid + 6.5, footY, 1);
    } else {
        foot(cr, kMid - spread + f * swing * 4.2, footY - lift2, f);
        foot(cr, kMid + spread - f * swing * 4.2 + (f == 0 ? 0 : 0.5 * f), footY - lift1, f);
    }

    // The back hand peeks out behind the body.
    const double backX = kMid - side * 7.2;
    if (p.armsUp) {
        arm(cr, kMid - side * 5, bodyY - 3, backX - side * 1.5, bodyY - 11);
        hand(cr, backX - side * 1.5, bodyY - 11);
    } else if (!p.exhausted) {
        hand(cr, backX + (p.walking ? -f * swing * 1.5 : 0), bodyY + 1.5);
    }

    // Body: a round blue tunic with a belt.
    const double brx = 8.2, bry = p.exhausted ? 6.4 : 7.0;
    softShadow(
        cr, [&](cairo_t* c) { pathEllipse(c, kMid, bodyY, brx, bry); }, 1.0, 1.0, 1.5, 0.25);
    ellipse(cr, kMid, bodyY, brx, bry, shade(pal::heroBody, kMid - brx, bodyY - bry, 2 * brx, 2 * bry, 0.45, 0.4),
            kLine);
    cairo_save(cr);
    cairo_new_path(cr);
    pathEllipse(cr, kMid, bodyY, brx - 0.5, bry - 0.5);
    // The belt is a plain rectangle, and the clip gives it the curve of the tunic. The clip
    // ellipse is half a unit smaller, so the belt doesn't run over the body's outline.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, kMid - brx, bodyY + 1.2, 2 * brx, 2.0);
    fillStroke(cr, vertical(pal::w1Wood, pal::w1WoodDark, bodyY + 1.2, bodyY + 3.2), 0.8);
    roundRect(cr, kMid + f * 2.5 - 1.4, bodyY + 0.9, 2.8, 2.6, 0.5, shade(pal::gold, kMid - 1.4, bodyY + 0.9, 2.8, 2.6),
              0.7);
    cairo_restore(cr);

    // Head with cheeks.
    const double hrx = 6.9, hry = 6.3;
    ellipse(cr, headX, headY, hrx, hry, shade(pal::heroSkin, headX - hrx, headY - hry, 2 * hrx, 2 * hry, 0.35, 0.22),
            kLine);
    const double faceX = headX + f * 1.6;
    for (double s : {-1.0, 1.0}) {
        // In a side view the cheek on the averted side is left out: facing 1 skips s = -1.
        if (f != 0 && s == -f) continue;
        ellipse(cr, faceX + s * 4.1 + (f ? f * 0.3 : 0), headY + 3.4, 1.4, 0.9, Paint(pal::heroCap, 0.35), 0);
    }

    // Eyes and mouth.
    const double lookX = f * 0.7, lookY = p.armsUp ? -0.5 : 0.1;
    const double eyeGap = f == 0 ? 2.6 : 2.3;
    for (double s : {-1.0, 1.0}) {
        const double ex = faceX + s * eyeGap, ey = headY + 0.7;
        if (p.exhausted) {
            // The middle point lies lower than the ends, so the line reads as a closed, drooping
            // lid.
            strokeLine(cr, {{ex - 1.6, ey - 0.3}, {ex, ey + 0.8}, {ex + 1.6, ey - 0.3}}, 1.0, pal::outline, 1, true);
        } else {
            eye(cr, ex, ey, 2.1, 2.6, lookX, lookY, 0, 0.6);
        }
    }
    if (p.exhausted) {
        // A drop of sweat at his temple: quite worn out.
        const double dx = headX - side * 7.8, dy = headY + 1.0;
        smooth(cr, {{dx, dy - 2.4}, {dx + 1.2, dy}, {dx, dy + 1.3}, {dx - 1.2, dy}},
               shade(hex(0x9AD8FF), dx - 1.2, dy - 2.4, 2.4, 3.7), 0.6, hex(0x2A5A8A));
    }
    // A button nose points where he looks.
    const double nx = faceX + f * 3.4, ny = headY + 2.6;
    ellipse(cr, nx, ny, 1.4, 1.2, shade(darken(pal::heroSkin, 0.08), nx - 1.4, ny - 1.2, 2.8, 2.4, 0.4, 0.25), 0.6);
    const double mx = faceX + f * 0.8, my = headY + 4.2;
    if (p.mouthOpen) {
        ellipse(cr, mx, my, 1.6, 1.3, hex(0x8A2A2A), 0.9);
    } else if (p.exhausted) {
        // Ends below the middle make a frown; the branch after this one has them above it for a
        // smile. An open mouth takes precedence over both.
        strokeLine(cr, {{mx - 1.5, my + 0.6}, {mx, my - 0.1}, {mx + 1.5, my + 0.6}}, 0.9, pal::outline, 1, true);
    } else {
        strokeLine(cr, {{mx - 1.6, my - 0.3}, {mx, my + 0.8}, {mx + 1.6, my - 0.3}}, 0.9, pal::outline, 1, true);
    }

    // Cap: a red point curling backwards, with a white bobble.
    const double back = f == 0 ? 0.8 : -f;
    const double droop = p.exhausted ? 3.0 : 0;
    const double cy0 = headY - 2.7;
    const double tipX = headX + back * 7.8, tipY = headY - 10.2 + droop;
    auto capPath = [&](cairo_t* c) {
        // From the left end of the brim over the top to the tip, back underneath to the right end
        // and along the brim. droop lowers the tip fully but the underside by half, so a tired cap
        // sags instead of sinking as a whole.
        cairo_move_to(c, headX - 7.2, cy0);
        cairo_curve_to(c, headX - 6.5, headY - 8.5, headX + back * 1.5, headY - 12.5 + droop, tipX, tipY);
        cairo_curve_to(c, headX + back * 3.5, headY - 7.0 + droop * 0.5, headX + 6.5, headY - 7.5, headX + 7.2, cy0);
        cairo_curve_to(c, headX + 3, cy0 - 1.3, headX - 3, cy0 - 1.3, headX - 7.2, cy0);
        cairo_close_path(c);
    };
    shape(cr, capPath, shade(pal::heroCap, headX - 7, headY - 12, 14, 11, 0.35, 0.35), kLine);
    strokeLine(cr, {{headX - 6.6, cy0 + 0.2}, {headX, cy0 - 0.9}, {headX + 6.6, cy0 + 0.2}}, 1.3, pal::white, 0.9,
               true);
    ellipse(cr, tipX, tipY, 2.0, 2.0, shade(pal::white, tipX - 2, tipY - 2, 4, 4, 0, 0.25), kLine);

    // Front arm with the wand (or an empty hand).
    if (!p.exhausted) arm(cr, sx, sy, hx, hy);
    if (p.wand != Wand::None) {
        if (p.exhausted) {
            // Dropped beside him on the floor, its shimmer gone faint.
            wand(cr, hx - side * 1.0, kGround - 1.8, wandAngle, kWandLen, 0.0, 1.0);
        } else {
            wand(cr, hx, hy, wandAngle, kWandLen, p.wand == Wand::Bright ? 1.0 : 0.3, 1.0);
        }
    }
    // The hand comes last and covers both the arm's end and the grip, so the wand looks held. It
    // is drawn even when there is no wand.
    hand(cr, hx, hy);
    cairo_restore(cr);
}

}  // namespace fig
