// Monsters and figures of worlds 1 and 2 that live in bilder/: more funny than frightening.
#include "figures.h"

#include <cmath>

namespace fig {

using namespace draw;

namespace {

// Outline width shared by the small monsters here. Limbs that need a rim are stroked twice along
// the same points, first in outline colour at width + 2 * kLine and then in their own colour at
// width, so 1.4 units stay dark on either side: a 3.4 leg sits on a 6.2 stroke.
constexpr double kLine = 1.4;

// A puff of magic smoke with sparkles, t 0 .. 1, for monsters appearing or vanishing.
void poof(cairo_t* cr, double cx, double cy, double size, double t, Rgb tint)
{
    // Eased progress for the outward motion. With size 30 the ring of puffs widens from 4.5 to 18
    // units while the radius of a puff grows from 4.8 to 9, so the puffs keep overlapping as one
    // cloud.
    const double spread = smoothstep(t);
    // The eased argument runs from 0 at t = 0.55 to 1 at t = 1, which puts the fading into the
    // last 45 percent of the life.
    const double fade = 1 - smoothstep((t - 0.55) / 0.45);
    std::vector<Puff> cloud;
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * kPi / 7 + 0.4;
        const double d = size * (0.15 + 0.45 * spread);
        cloud.push_back({cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, size * (0.16 + 0.14 * spread)});
    }
    // The cloud's alpha is 0 at t = 1, so a caller can hold t there for spare frames without smoke
    // hanging in the picture. The sparkles below keep half their alpha at that point.
    puffs(cr, cloud, mix(pal::white, tint, 0.35), 0.8, 0.85 * fade);
    for (int k = 0; k < 4; ++k) {
        // Quarter-turn spacing plus t * 2, so the four sparkles swing about two radians round the
        // centre while they drift out.
        const double a = k * kPi / 2 + t * 2;
        const double d = size * (0.3 + 0.5 * spread);
        sparkle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, size * 0.12 * (0.4 + fade), pal::white,
                0.5 + 0.5 * fade);
    }
}

// Mirror everything drawn by body about the vertical line x = cx when facing left.
void facingScope(cairo_t* cr, double cx, int facing, const std::function<void()>& body)
{
    // Translating by 2 * cx and then scaling x by -1 sends x to 2 * cx - x; with cx = 20 a point
    // at 28 lands on 12. The order matters, and save and restore keep the mirror away from
    // whatever is drawn next. A facing of 0 is drawn unmirrored.
    cairo_save(cr);
    if (facing < 0) {
        cairo_translate(cr, 2 * cx, 0);
        cairo_scale(cr, -1, 1);
    }
    body();
    cairo_restore(cr);
}

// ---- frog -----------------------------------------------------------------------------

enum class FrogState { Hop, Fall, Squash };

// p is the progress of one hop, 0 to 1, and counts only in state Hop; squash is the remaining
// height, 1 down to 0.35 from frog(), and counts only in state Squash. Other states ignore the
// value passed, so callers hand in 0 or 1 as a filler.
void frogBody(cairo_t* cr, double p, FrogState state, double squash)
{
    // Drawn facing right; ground at y 29.6.
    const Rgb green = hex(0x58B840), belly = hex(0xD8F0A0);
    // The first 65 percent of a hop is flight and the rest is the landing squeeze. Both are half
    // sine waves that are 0 at their ends, so the pose doesn't jump at p = 0.65 or where the loop
    // restarts.
    const double air = state == FrogState::Hop && p < 0.65 ? std::sin(kPi * p / 0.65) : 0;
    const double land = state == FrogState::Hop && p >= 0.65 ? std::sin(kPi * (p - 0.65) / 0.35) : 0;
    const double h = 8 * air;
    // Height factor of the body: 1.08 at the top of the jump, 0.85 at the deepest point of the
    // landing. A lower body also gets wider, so at 0.85 rx becomes 12.32 instead of 11.
    const double sq = state == FrogState::Squash ? squash : 1 - 0.15 * land + 0.08 * air;
    // Solved so that the underside, cy + ry, sits at 28.6 - h whatever sq is. Squashing therefore
    // lowers the back and leaves the belly where it was; change the 7 here together with the one
    // in ry.
    const double cy = 29.6 - 7 * sq - h - 1;
    const double rx = 11 * (1 + (1 - sq) * 0.8), ry = 7 * sq;
    // The ground shadow is dropped as soon as the frog is one unit or more up. In Fall and Squash
    // h is 0.
    if (h < 1) ellipse(cr, 21, 29.4, 13, 1.4, Paint(pal::shadow, 0.22), 0);
    // Back legs: folded while sitting, kicked out behind in the air.
    if (state == FrogState::Fall) {
        for (double s : {-1.0, 1.0})
            strokeLine(cr, {{20 + s * 6, cy + 4}, {20 + s * 9, cy + 10}, {20 + s * 8, cy + 13}}, 3.2,
                       darken(green, 0.2), 1, true);
    } else if (air > 0.2) {
        // Kicked-out legs while air is above 0.2. In the twelve-frame hop that covers frames 1 to
        // 7; frame 0 and the landing frames 8 to 11 use the folded legs of the next branch.
        strokeLine(cr, {{13, cy + 2}, {6, cy + 6}, {2, cy + 8}}, 3.4 + 2 * kLine, pal::outline, 1, true);
        strokeLine(cr, {{13, cy + 2}, {6, cy + 6}, {2, cy + 8}}, 3.4, darken(green, 0.15), 1, true);
        ellipse(cr, 2.5, cy + 8.5, 2.5, 1.4, darken(green, 0.2), kLine);
    } else {
        ellipse(cr, 12, cy + 3.5 * sq, 6, 4.5 * sq, shade(green, 6, cy, 12, 9, 0.35, 0.35), kLine);
        ellipse(cr, 11, 28.4, 4.5, 1.5, darken(green, 0.2), kLine);
    }
    // Front legs tucked under the chin, then the body over their tops.
    const double footY = state == FrogState::Fall ? cy + 9 : std::min(28.6, cy + ry + 1.5);
    strokeLine(cr, {{25, cy + 2}, {27, footY}}, 2.6 + 2 * kLine, pal::outline);
    strokeLine(cr, {{25, cy + 2}, {27, footY}}, 2.6, darken(green, 0.1));
    ellipse(cr, 28.2, footY, 2.4, 1.2, darken(green, 0.15), 0.9);
    ellipse(cr, 20, cy, rx, ry, shade(green, 20 - rx, cy - ry, 2 * rx, 2 * ry, 0.4, 0.35), kLine);
    ellipse(cr, 24, cy + ry * 0.35, rx * 0.55, ry * 0.55, Paint(belly, 0.9), 0);
    // Eyes on top, a wide grin.
    const double eyeY = cy - ry * 0.75;
    for (double ex : {21.5, 27.5}) {
        // The eye height factor has a floor of 0.6, since a body squashed to 0.35 would otherwise
        // turn the eyes into slits with no room for the crosses.
        ellipse(cr, ex, eyeY, 3.3, 3.3 * std::max(0.6, sq), shade(green, ex - 3, eyeY - 3, 6, 6, 0.4, 0.3), kLine);
        // Crosses replace the eyes once the body is below three quarters of its height. frog()
        // passes 1, 0.78, 0.57 and 0.35 for frames 32 to 35, so they appear from frame 34 on.
        if (state == FrogState::Squash && squash < 0.75) {
            strokeLine(cr, {{ex - 1.5, eyeY - 1.5}, {ex + 1.5, eyeY + 1.5}}, 1.0, pal::outline);
            strokeLine(cr, {{ex + 1.5, eyeY - 1.5}, {ex - 1.5, eyeY + 1.5}}, 1.0, pal::outline);
        } else {
            eye(cr, ex + 0.3, eyeY - 0.2, 2.3, 2.4 * std::max(0.6, sq), state == FrogState::Fall ? 0 : 0.6,
                state == FrogState::Fall ? -0.6 : 0, 0, 0.9);
        }
    }
    if (state == FrogState::Fall) {
        ellipse(cr, 28, cy + 1.5, 1.6, 1.8, hex(0x7A2A2A), 0.9);
    } else {
        strokeLine(cr, {{22, cy + 0.5}, {27, cy + 2.2}, {31, cy - 0.5}}, 1.0, pal::outline, 1, true);
    }
}

// Maps the cell number of the sheet to a pose: 0 to 13 hop left, 14 to 29 hop right, 30 and 31
// fall, 32 and up squash. frogBody draws to the right, so the left hop goes through facingScope
// about x = 20, the middle of the 40 wide cell.
void frog(cairo_t* cr, int n)
{
    if (n <= 13) {  // hopping left, twelve shown frames per hop
        // The fmod wraps the hop, so frames 12 and 13 repeat frames 0 and 1 and a loop of either
        // length stays in step.
        facingScope(cr, 20, -1, [&] { frogBody(cr, std::fmod(n / 12.0, 1.0), FrogState::Hop, 1); });
    } else if (n <= 29) {  // hopping right, thirteen per hop; 29 spare
        // Frames 14 to 26 hold one whole hop of thirteen steps; 27 to 29 wrap round to its first
        // three poses.
        facingScope(cr, 20, 1, [&] { frogBody(cr, std::fmod((n - 14) / 13.0, 1.0), FrogState::Hop, 1); });
    } else if (n <= 31) {
        frogBody(cr, 0, FrogState::Fall, 1);
    } else {  // squashed flat after a long fall
        // Reaches 1 at frame 35 and is held there, so the later cells of the sheet repeat the
        // flattest pose, with the stars still moving.
        const double t = std::min(1.0, (n - 32) / 3.0);
        frogBody(cr, 0, FrogState::Squash, 1 - 0.65 * t);
        if (n >= 33)
            for (int k = 0; k < 3; ++k) {
                // Adding n turns the ring of stars by one radian per frame, and the 10 by 3 radii
                // flatten it into a halo above the frog.
                const double a = k * 2.1 + n;
                sparkle(cr, 20 + std::cos(a) * 10, 10 + std::sin(a) * 3, 2.5, pal::goldLight);
            }
    }
}

// ---- bat ----------------------------------------------------------------------------

void batBody(cairo_t* cr, double beat, double look)
{
    // Drawn centred on (20, 18); beat -1 wings down .. 1 wings up.
    const Rgb fur = hex(0x5A3C7A), wing = hex(0x7A5AA0);
    // y grows downwards, so the body rises 1.5 units with the wings up and sinks 1.5 with them
    // down. Every part of the bat adds bob, which keeps it in one piece.
    const double bob = -1.5 * beat;
    for (double s : {-1.0, 1.0}) {
        const double sx = 20 + s * 4, sy = 16 + bob;
        // The tip swings furthest and the elbow less, which bends the wing: tipY is 3.5 at beat 1
        // and 26.5 at beat -1, while elY goes from 2.5 to 17.5.
        const double tipX = 20 + s * 19, tipY = 15 + bob - 10 * beat;
        const double elX = 20 + s * 11, elY = 10 + bob - 6 * beat;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, elX, elY);
        cairo_line_to(cr, tipX, tipY);
        // Scalloped trailing edge back to the body.
        const double bx = 20 + s * 4, by = 22 + bob;
        // The straight line from tip to body is cut into thirds, and each third becomes a curve
        // whose two control points lie 4 units lower. Such a curve sags 3 units at its middle,
        // which gives the scallops. The last one ends exactly on (bx, by), so closing the path
        // only adds the short edge at the shoulder.
        for (int k = 1; k <= 3; ++k) {
            const double t0 = (k - 1) / 3.0, t1 = k / 3.0;
            const double x0 = lerp(tipX, bx, t0), y0 = lerp(tipY, by, t0);
            const double x1 = lerp(tipX, bx, t1), y1 = lerp(tipY, by, t1);
            cairo_curve_to(cr, x0, y0 + 4, x1, y1 + 4, x1, y1);
        }
        cairo_close_path(cr);
        fillStroke(cr, shade(wing, 20 - 20, 4 + bob, 40, 22, 0.3, 0.35), kLine);
        // A finger bone from the elbow to just below the first scallop joint, which is why it uses
        // the same lerp at about one third.
        strokeLine(cr, {{elX, elY}, {lerp(tipX, bx, 0.33), lerp(tipY, by, 0.33) + 2}}, 0.8, darken(wing, 0.4));
    }
    // Ears, body, face.
    for (double s : {-1.0, 1.0})
        polygon(cr, {{20 + s * 1.5, 10 + bob}, {20 + s * 5.5, 4 + bob}, {20 + s * 5.5, 11 + bob}},
                shade(fur, 15, 4, 10, 8), kLine);
    ellipse(cr, 20, 16 + bob, 6.5, 7, shade(fur, 13.5, 9, 13, 14, 0.4, 0.35), kLine);
    // look moves eyes, teeth and mouth sideways by the same amount while head and ears stay put,
    // so the bat seems to turn its face without a second drawing.
    for (double s : {-1.0, 1.0}) eye(cr, 20 + s * 2.6 + look, 14 + bob, 2.2, 2.5, look * 0.8, 0.2, 0, 0.9);
    polygon(cr, {{18.2 + look, 19 + bob}, {19.4 + look, 19 + bob}, {18.8 + look, 21 + bob}}, pal::white, 0.6);
    polygon(cr, {{20.6 + look, 19 + bob}, {21.8 + look, 19 + bob}, {21.2 + look, 21 + bob}}, pal::white, 0.6);
    strokeLine(cr, {{17.5 + look, 18.8 + bob}, {20 + look, 19.6 + bob}, {22.5 + look, 18.8 + bob}}, 0.9, pal::outline,
               1, true);
}

// Cells 0 to 6 fly left, 7 to 13 fly right, 14 to 20 appear and 21 onwards die. The bat is
// symmetric apart from its face, so the direction is passed as look and no mirroring is needed.
void bat(cairo_t* cr, int n)
{
    if (n <= 6) {  // flying left, six per beat
        // A cosine over six frames starts with the wings up, has them down at frame 3 and is back
        // up at frame 6, which equals frame 0.
        batBody(cr, std::cos(2 * kPi * n / 6.0), -1);
    } else if (n <= 13) {  // flying right
        batBody(cr, std::cos(2 * kPi * (n - 7) / 6.0), 1);
    } else if (n <= 20) {  // appearing out of smoke
        // Frames 14 to 18 run from 0 to 1; 19 and 20 hold the finished bat while its wings keep
        // beating.
        const double t = std::min(1.0, (n - 14) / 4.0);
        withAlpha(cr, t, [&] {
            cairo_save(cr);
            // Move the bat's centre to the origin, scale, move it back: without the two
            // translations it would grow out of the cell's top left corner.
            cairo_translate(cr, 20, 18);
            cairo_scale(cr, 0.4 + 0.6 * t, 0.4 + 0.6 * t);
            cairo_translate(cr, -20, -18);
            batBody(cr, std::cos(2 * kPi * (n - 14) / 6.0), 0);
            cairo_restore(cr);
        });
        // The smoke is drawn outside withAlpha so that the bat's own fade doesn't thin it. It
        // starts at 0.3, already partly spread, and the cloud has faded out at the moment the bat
        // is solid.
        poof(cr, 20, 18, 30, 0.3 + 0.7 * t, pal::magic);
    } else {  // dying: spinning down into a puff
        // Dividing by 6.5 gives 0.92 for frame 27 and more than 1 for frame 28, so the clamp makes
        // 28 the empty end of the animation, with just the last sparkles left.
        const double t = std::min(1.0, (n - 21) / 6.5);
        withAlpha(cr, 1 - t, [&] {
            cairo_save(cr);
            // The bat sinks 6 units, makes one full turn and shrinks to 0.4 of its size.
            // Translation comes first so that the fall goes straight down and isn't turned by the
            // rotation.
            cairo_translate(cr, 20, 18 + 6 * t);
            cairo_rotate(cr, 2 * kPi * t);
            cairo_scale(cr, 1 - 0.6 * t, 1 - 0.6 * t);
            cairo_translate(cr, -20, -18);
            batBody(cr, -0.5, 0);
            cairo_restore(cr);
        });
        poof(cr, 20, 20, 32, 0.2 + 0.8 * t, pal::magic);
    }
}

// ---- mosquito -----------------------------------------------------------------------

void mosquitoBody(cairo_t* cr, double beat)
{
    // Facing right, centred near (20, 17); beat flips the buzzing wings.
    const Rgb body = hex(0x8A7A68), stripe = hex(0x4A3E34);
    // The wobble is 0 at beat -1, 0 and 1 and largest at one half, so the strict up-down beats of
    // the left flight leave the body still.
    const double bob = 0.8 * std::sin(beat * kPi);
    // Wings first: two glassy ovals, up or down.
    for (int k = 0; k < 2; ++k) {
        // Only the sign of beat matters for the wings: above 0 the first wing is at -1.5 radians,
        // nearly upright, otherwise at -0.78. The second wing follows half a radian behind.
        const double a = -0.9 - 0.6 * (beat > 0 ? 1 : -0.2) + k * 0.5;
        cairo_save(cr);
        cairo_translate(cr, 18, 13 + bob);
        // The rotation turns about the shoulder at (18, 13 + bob). The oval is centred 7 units out
        // along the turned axis, so it swings from its root and not about its own middle.
        cairo_rotate(cr, a);
        ellipse(cr, 7, 0, 8, 3.2, Paint(hex(0xE8F4FF), 0.75), 1.0, hex(0x6A8090));
        cairo_restore(cr);
    }
    // Legs dangling.
    for (int k = 0; k < 3; ++k) {
        const double x = 15 + k * 4;
        strokeLine(cr, {{x, 19 + bob}, {x - 2 - k, 25 + bob}, {x - 4 - k, 31 + bob}}, 0.9, pal::outline);
    }
    // Striped abdomen trailing behind.
    cairo_save(cr);
    cairo_translate(cr, 11, 19 + bob);
    cairo_rotate(cr, 0.35);
    ellipse(cr, 0, 0, 8, 4, shade(body, -8, -4, 16, 8, 0.35, 0.3), kLine);
    cairo_new_path(cr);
    pathEllipse(cr, 0, 0, 7.4, 3.4);
    // Clipping to an ellipse 0.6 smaller than the abdomen lets the stripes be plain rectangles
    // that follow its curve and leave the outline uncovered. The clip lasts until the restore
    // after the loop.
    cairo_clip(cr);
    for (double sx : {-4.0, -0.5, 3.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, sx, -5, 1.6, 10);
        source(cr, stripe, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    ellipse(cr, 20, 17 + bob, 4.5, 3.8, shade(body, 15, 13, 9, 8, 0.4, 0.3), kLine);
    // Head with a long sucking nose and big eyes.
    strokeLine(cr, {{27, 18 + bob}, {37, 21 + bob}}, 1.2, pal::outline);
    ellipse(cr, 26, 16 + bob, 3.6, 3.4, shade(body, 22, 12, 8, 8, 0.45, 0.3), kLine);
    eye(cr, 27, 14.8 + bob, 2.0, 2.2, 0.7, 0.1, 0.25, 0.9, body);
}

void mosquito(cairo_t* cr, int n)
{
    if (n <= 6) {
        // Two beats in five frames, which reads as buzzing: the cosine is 1, -0.81, 0.31, 0.31,
        // -0.81 and then 1 again, so frames 5 and 6 repeat 0 and 1.
        mosquitoBody(cr, std::cos(2 * kPi * n / 5.0 * 2));
    } else if (n <= 11) {
        // Here the angle is pi per frame, so the wings simply alternate between up and down over
        // the five frames.
        facingScope(cr, 20, -1, [&] { mosquitoBody(cr, std::cos(2 * kPi * (n - 7) / 4.0 * 2)); });
    } else {  // appearing and dying share a puff
        const double t = std::min(1.0, (n - 12) / 4.0);
        // The body fades to 0.2 while the puff drifts apart, and the parity of n keeps the wings
        // moving even after t has been clamped at frame 16.
        withAlpha(cr, 1 - 0.8 * t, [&] { mosquitoBody(cr, n % 2 ? 1 : -1); });
        poof(cr, 20, 17, 28, t, hex(0xB0A090));
    }
}

// ---- crawling spider ----------------------------------------------------------------

void spiderBody(cairo_t* cr, double cx, double cy, double scale, double step, double look, double legReach,
                bool hanging)
{
    const Rgb body = hex(0x3A2E4A);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Four legs a side, knees up; alternate legs lift and reach forward.
    for (double s : {-1.0, 1.0})
        for (int k = 0; k < 4; ++k) {
            // The sign alternates along a side and is reversed on the other side. With step = 1
            // the right legs 1 and 3 and the left legs 0 and 2 lift; with step = -1 the other four
            // do, so four feet remain on the floor.
            const double phase = (k % 2 ? 1 : -1) * step * s;
            // Only a positive phase lifts a leg, by up to 3.5 units; a negative one leaves the
            // foot on the floor and merely shifts it sideways. A hanging spider has no floor to
            // lift from.
            const double up = hanging ? 0 : std::max(0.0, phase) * 3.5;
            // legReach acts only while hanging and is strongest on the legs with low k: at 1 the
            // knee of leg 0 rises 3 units and that of leg 3 not at all. The foot below uses 4 - k,
            // so it rises one unit more than the knee.
            const double kneeX = s * (8 + k * 1.4), kneeY = -8 + k * 2 - up + (hanging ? -legReach * (3 - k) : 0);
            const double footX = s * (11 + k * 2.2) + phase * 2.5;
            const double footY = hanging ? 3 + k * 2.5 - legReach * (4 - k) : 11.5 - up;
            strokeLine(cr, {{s * 3, -1}, {kneeX, kneeY}, {footX, footY}}, 1.8 + 2 * 1.0, pal::outline);
            strokeLine(cr, {{s * 3, -1}, {kneeX, kneeY}, {footX, footY}}, 1.8, lighten(body, 0.2));
        }
    // Drawn after the legs, so the body covers their roots at x = 3 and -3.
    ellipse(cr, 0, -1, 9, 8, shade(body, -9, -9, 18, 16, 0.4, 0.35), kLine);
    // A purple mark on the back and a goofy face.
    ellipse(cr, 0, -5, 3, 1.5, Paint(pal::magic, 0.7), 0);
    for (double s : {-1.0, 1.0}) eye(cr, s * 3 + look * 1.5, 0, 2.6, 2.9, look, 0.2, 0, 0.9);
    for (double s : {-1.0, 1.0}) ellipse(cr, s * 1.3 + look * 1.5, 4.8, 0.9, 1.4, pal::white, 0.7);
    cairo_restore(cr);
}

void crawlingSpider(cairo_t* cr, int n)
{
    // Two poses make the walk, picked by whether i is odd. facing goes in only as the look of the
    // face, since the body is the same both ways.
    auto crawl = [&](int facing, int i) { spiderBody(cr, 20, 27, 1.0, i % 2 ? 1 : -1, facing, 0, false); };
    if (n <= 3)
        crawl(1, n);
    else if (n <= 7)
        crawl(1, n - 4);  // spare: copies of the crawl
    else if (n <= 11)
        crawl(-1, n - 8);
    else if (n <= 14)
        crawl(-1, n - 12);
    else {
        // Gives 0, 0.4, 0.8 and 1 for frames 15 to 18, with later frames held at 1. The spider
        // shrinks about its own centre, because spiderBody scales after moving to (cx, cy).
        const double t = std::min(1.0, (n - 15) / 2.5);
        withAlpha(cr, 1 - 0.8 * t, [&] { spiderBody(cr, 20, 27, 1 - 0.3 * t, 0, 0, 0, false); });
        poof(cr, 20, 26, 30, t, pal::magic);
    }
}

void hangingSpider(cairo_t* cr, int n)
{
    // Down: legs spread and twitching; up: front legs reach up the thread.
    const bool up = n >= 4;
    // Three frames per cycle in both directions. Frame 3 equals frame 0, and frames 7 and 8 equal
    // 4 and 5.
    const double phase = up ? (n - 4) / 3.0 : n / 3.0;
    const double bodyY = 23 + (up ? -1 : 1) * 1.2 * std::sin(2 * kPi * phase);
    // The thread ends 6 units above the spider's centre. The body, drawn later at scale 0.85,
    // reaches about 7.6 above it and hides the loose end.
    strokeLine(cr, {{20, 0}, {20, bodyY - 6}}, 1.0, hex(0xE8E8F0));
    strokeLine(cr, {{20.6, 0}, {20.6, bodyY - 6}}, 0.5, hex(0x8890A0));
    // Stays between 0.2 and 1.0, so the front legs never let go of the upward pose while they
    // climb.
    const double reach = up ? 0.6 + 0.4 * std::sin(2 * kPi * phase) : 0;
    spiderBody(cr, 20, bodyY, 0.85, up ? 0 : std::sin(2 * kPi * phase), 0, reach, true);
}

// ---- ghosts and bubbles ---------------------------------------------------------------

// A wavy-hemmed ghost; phase moves the hem, eyesDark gives sheet-ghost holes.
void ghost(cairo_t* cr, double cx, double top, double w, double h, double phase, bool eyesDark, double look)
{
    const Rgb sheet = hex(0xF4F0FF);
    const double hw = w / 2, bottom = top + h;
    std::vector<Pt> pts;
    // The points run clockwise from the left shoulder over the head, down the right side, along
    // the hem to the left and up again. The curve joins them in this order, so a new point has to
    // go in at its place in the round.
    pts.push_back({cx - hw, top + hw});
    pts.push_back({cx - hw * 0.72, top + hw * 0.25});
    pts.push_back({cx, top});
    pts.push_back({cx + hw * 0.72, top + hw * 0.25});
    pts.push_back({cx + hw, top + hw});
    pts.push_back({cx + hw * 1.05, bottom - 4});
    // Five hem points from right to left, a quarter of the width apart. The odd ones sit 4.5 units
    // higher and make the notches, and the sine, shifted by k, sends a ripple along the hem that
    // repeats when phase grows by 1.
    for (int k = 0; k <= 4; ++k) {
        const double x = cx + hw - k * w / 4;
        const double y = bottom - (k % 2 ? 4.5 : 0) + 1.5 * std::sin(2 * kPi * phase + k);
        pts.push_back({x, y});
    }
    pts.push_back({cx - hw * 1.05, bottom - 4});
    softShadow(
        cr, [&](cairo_t* c) { pathSmooth(c, pts, true); }, 1.5, 1.5, 2, 0.25);
    smooth(cr, pts, shade(sheet, cx - hw, top, w, h, 0.2, 0.3), kLine, hex(0x3A3060));
    if (eyesDark) {
        for (double s : {-1.0, 1.0})
            ellipse(cr, cx + s * hw * 0.35 + look * 2, top + h * 0.35, hw * 0.17, hw * 0.25, hex(0x2A2040), 0);
        ellipse(cr, cx + look * 2, top + h * 0.58, hw * 0.14, hw * 0.18, hex(0x2A2040), 0);
    } else {
        for (double s : {-1.0, 1.0})
            eye(cr, cx + s * hw * 0.35 + look * 2, top + h * 0.36, hw * 0.22, hw * 0.27, look, 0, 0, 1.0);
        // The mouth opens and closes with the hem. Its half height is hw * 0.13 plus or minus 0.8,
        // so hw must stay above about 6.2 to keep it positive; the 26 wide ghost has 13 and gets
        // 0.89 to 2.49.
        ellipse(cr, cx + look * 2, top + h * 0.6, hw * 0.15, hw * 0.13 + 0.8 * std::sin(2 * kPi * phase), hex(0x3A2050),
                0.8);
        ellipse(cr, cx - hw * 0.65, top + h * 0.52, hw * 0.12, hw * 0.07, Paint(pal::brausePink, 0.6), 0);
        ellipse(cr, cx + hw * 0.65, top + h * 0.52, hw * 0.12, hw * 0.07, Paint(pal::brausePink, 0.6), 0);
    }
}

void floatingGhost(cairo_t* cr, int n)
{
    // Four frames give 0, 0.5, 1 and 1.5, so the sines of kPi * phase below go 0, 1, 0, -1: one
    // full sway. ghost() multiplies by 2 * kPi and therefore gets half the value.
    const double phase = n / 2.0;
    cairo_save(cr);
    cairo_translate(cr, 20, 20);
    cairo_rotate(cr, 0.08 * std::sin(kPi * phase));
    cairo_translate(cr, -20, -20);
    ghost(cr, 20, 4 + std::sin(kPi * phase), 26, 31, phase / 2, false, 0);
    // Little waving arms.
    for (double s : {-1.0, 1.0}) {
        // The factor s lets one arm rise while the other sinks, by 3 units at most.
        const double ay = 20 - 3 * s * std::sin(kPi * phase);
        ellipse(cr, 20 + s * 14.5, ay, 3.2, 2.2, hex(0xF4F0FF), kLine, hex(0x3A3060));
    }
    cairo_restore(cr);
}

void bubble(cairo_t* cr, int n)
{
    // Frame 0 is a round bubble and frame 1 a flattened one. The centre moves down with the
    // smaller ry, so both end at y = 36: 20 + 16 and 22 + 14.
    const double rx = n == 0 ? 16 : 17.5, ry = n == 0 ? 16 : 14;
    const double cy = n == 0 ? 20 : 22;
    cairo_new_path(cr);
    pathEllipse(cr, 20, cy, rx, ry);
    Paint::radial(20, cy, 20, cy, rx, {{0, hex(0xE8F8FF), 0.15}, {0.75, hex(0xD0ECFF), 0.3}, {1, hex(0xA8D8FF), 0.8}})
        .apply(cr);
    cairo_fill(cr);
    // Rainbow sheen swirling over the skin.
    cairo_save(cr);
    cairo_new_path(cr);
    pathEllipse(cr, 20, cy, rx - 1, ry - 1);
    cairo_clip(cr);
    Paint::linear(4, cy + ry, 36, cy - ry,
                  {{0.0, hex(0xFF7AB0), 0},
                   {0.3, hex(0xFF7AB0), 0.45},
                   {0.45, hex(0xFFF07A), 0.45},
                   {0.6, hex(0x7AF0C0), 0.45},
                   {0.75, hex(0x7AB0FF), 0.45},
                   {1.0, hex(0x7AB0FF), 0}})
        .apply(cr);
    // The second ellipse lies 3 units below the first, and even-odd filling keeps the parts
    // covered by just one of them. What remains is a curved band, about 2.2 units thick at the top
    // of the round bubble.
    cairo_new_path(cr);
    pathEllipse(cr, 20, cy + 3, rx, ry * 0.8);
    pathEllipse(cr, 20, cy + 6, rx, ry * 0.85);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // This drops the clip, which is one unit smaller than the bubble and would cut away the
    // outline stroked next.
    cairo_restore(cr);
    cairo_new_path(cr);
    pathEllipse(cr, 20, cy, rx, ry);
    source(cr, hex(0x4A78A8));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    gloss(cr, 13, cy - 8, 5, 3.2, 0.95);
    ellipse(cr, 27, cy + 9, 1.5, 1.2, Paint(pal::white, 0.8), 0);
}

// ---- flying eyeball -----------------------------------------------------------------

void eyeball(cairo_t* cr, int n)
{
    // Four rows of movement: left, right, down, up; each a seven-frame wing beat.
    static const Pt kLook[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    // Directions change every eight cells, although the sheet has eleven columns, so they don't
    // line up with its rows. The min keeps cell 32 in the last direction, where it becomes step 8.
    const int dir = std::min(3, n / 8);
    const int i = n - dir * 8;
    // One beat takes seven frames, so step 7 repeats step 0 and a loop may include it or leave it
    // out.
    const double beat = std::cos(2 * kPi * i / 7.0);
    const Pt look = kLook[dir];
    const double bob = -0.8 * beat;
    for (double s : {-1.0, 1.0}) {
        // Little bat wings beating up and down behind the ball.
        const double tipY = 9 + bob - 5 * beat;
        polygon(cr,
                {{9.5 + s * 3, 8 + bob},
                 {9.5 + s * 9.2, tipY},
                 {9.5 + s * 8.2, tipY + 3.5},
                 {9.5 + s * 6.5, tipY + 2.5},
                 {9.5 + s * 5.5, 12 + bob}},
                shade(hex(0x9A6AB0), 0, 2, 19, 12, 0.3, 0.3), 0.9);
    }
    const double cx = 9.5, cy = 10 + bob, r = 6.3;
    ellipse(cr, cx, cy, r, r, shade(pal::eyeWhite, cx - r, cy - r, 2 * r, 2 * r, 0.0, 0.25), 1.1);
    for (int k = 0; k < 3; ++k) {
        const double a = k * 2.1 + 0.5;
        strokeLine(cr,
                   {{cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95},
                    {cx + std::cos(a + 0.3) * r * 0.55, cy + std::sin(a + 0.3) * r * 0.55}},
                   0.5, pal::energyRed, 0.7);
    }
    // The iris has radius 3.1 and moves 2.4, which reaches 5.5 and stays inside the ball's 6.3.
    // The pupil moves another 0.4 the same way to strengthen the glance.
    const double ix = cx + look.x * 2.4, iy = cy + look.y * 2.4;
    ellipse(cr, ix, iy, 3.1, 3.1, shade(hex(0x3AA860), ix - 3, iy - 3, 6, 6, 0.4, 0.3), 0.7);
    ellipse(cr, ix + look.x * 0.4, iy + look.y * 0.4, 1.5, 1.5, pal::pupil, 0);
    ellipse(cr, ix - 1, iy - 1.1, 0.7, 0.7, pal::white, 0);
}

// ---- fire and drops -----------------------------------------------------------------

void logs(cairo_t* cr, double cx, double y, double w)
{
    for (double s : {-1.0, 1.0}) {
        // Each log is drawn lying flat about its own middle and then tilted by a quarter radian,
        // one each way, so the two cross at (cx, y). The pale cut end goes on the outer side
        // chosen by s.
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_rotate(cr, s * 0.25);
        roundRect(cr, -w / 2, -2.5, w, 5, 2.5, vertical(lighten(pal::w1Wood, 0.15), pal::w1WoodDark, -2.5, 2.5), kLine);
        ellipse(cr, s * w / 2 - s * 1.5, 0, 1.8, 2.3, hex(0xD8B080), 0.8);
        cairo_restore(cr);
    }
}

void floorFire(cairo_t* cr, int n)
{
    logs(cr, 20, 35.5, 24);
    flame(cr, 20, 35, 22, 30, n / 4.0, kLine);
    for (int k = 0; k < 2; ++k) {
        // The two sparks are half a cycle apart, so one is on its way up while the other starts
        // again. Each climbs from y = 14 towards 2 and has lost its alpha when it wraps, which
        // hides the jump.
        const double t = std::fmod(n / 4.0 + k * 0.5, 1.0);
        sparkle(cr, 14 + 12 * k + 3 * std::sin(t * 6), 14 - 12 * t, 1.6, pal::fireCore, 1 - t);
    }
}

void slimeDrop(cairo_t* cr, int n)
{
    const Rgb slime = hex(0x7ADC3A);
    auto drop = [&](double cx, double cy, double r, double stretch) {
        // A teardrop: stretch moves only the tip, which lies r * stretch above cy, while the round
        // lower part depends on r alone. Drops of different length thus keep the same belly.
        auto path = [&](cairo_t* c) {
            cairo_move_to(c, cx, cy - r * stretch);
            cairo_curve_to(c, cx + r * 0.4, cy - r * 0.6, cx + r, cy - r * 0.1, cx + r, cy + r * 0.3);
            cairo_curve_to(c, cx + r, cy + r * 1.0, cx - r, cy + r * 1.0, cx - r, cy + r * 0.3);
            cairo_curve_to(c, cx - r, cy - r * 0.1, cx - r * 0.4, cy - r * 0.6, cx, cy - r * stretch);
            cairo_close_path(c);
        };
        shape(cr, path, shade(slime, cx - r, cy - r * stretch, 2 * r, r * (stretch + 1)), 1.0, darken(slime, 0.6));
        gloss(cr, cx - r * 0.35, cy, r * 0.25, r * 0.35, 0.9);
    };
    if (n <= 4) {  // forming under the ceiling: a blob swelling and stretching
        const double t = n / 4.0;
        const double r = 2.2 + 2.4 * t;
        ellipse(cr, 8.5, 0.5, 5, 1.8, slime, 0.8, darken(slime, 0.6));
        // Radius, centre and stretch grow together so that the tip stays above the cell's top
        // edge, from -0.2 at t = 0 to -5.5 at t = 1. The drop therefore looks attached to the
        // ceiling until frame 5.
        drop(8.5, 2 + 4 * t, r, 1 + 1.5 * t);
    } else if (n == 5) {  // falling drop, also the moment it hits
        drop(8.5, 11, 4.2, 2.4);
    } else {  // splash: a crown, flying droplets, then a fading puddle
        const double t = std::min(1.0, (n - 6) / 2.0);
        // Full strength for frames 6 and 7, then 0.65 and 0.3 for 8 and 9. One more frame would
        // make the value negative, so a longer splash needs a gentler slope.
        const double fade = n <= 7 ? 1.0 : 1 - (n - 7) * 0.35;
        withAlpha(cr, fade, [&] {
            ellipse(cr, 8.5, 18.5, 4 + 4 * t, 1.6, shade(slime, 0, 16, 17, 4), 0.9, darken(slime, 0.6));
            for (double s : {-1.0, 1.0}) {
                // The droplets start at 0.2 of their arc, already in the air at y = 11.9, and the
                // clamp brings them down to y = 16 at t = 1, since 0.9 + 0.2 would overshoot the
                // half wave.
                const double x = 8.5 + s * (2 + 5 * t), y = 16 - 7 * std::sin(kPi * std::min(1.0, t * 0.9 + 0.2));
                ellipse(cr, x, y, 1.4, 1.6, slime, 0.8, darken(slime, 0.6));
            }
            ellipse(cr, 8.5, 12 - 3 * t, 1.2, 1.4, slime, 0.8, darken(slime, 0.6));
        });
    }
}

// ---- steam --------------------------------------------------------------------------

// Puffs born at `from`, drifting to `to` and growing; phase loops seamlessly.
void steamFlow(cairo_t* cr, double phase, Pt from, Pt to, double r0, double r1, int count)
{
    for (int k = count - 1; k >= 0; --k) {
        // The puffs are spread evenly over the path, with count = 5 one fifth apart. Raising phase
        // by 1 gives the same q values, which closes the loop. phase must not be negative, because
        // fmod keeps the sign.
        const double q = std::fmod(phase + double(k) / count, 1.0);
        const double x = lerp(from.x, to.x, q) + 1.5 * std::sin(q * 7 + k);
        const double y = lerp(from.y, to.y, q) + 1.2 * std::cos(q * 6 + k);
        const double r = lerp(r0, r1, q);
        // Fades in over the first sixth of the way and out over the last 40 percent. Alpha is 0 at
        // both ends, so the jump from `to` back to `from` can't be seen.
        const double a = std::min(1.0, q * 6) * (1 - smoothstep((q - 0.6) / 0.4));
        const double turn = q * 4 + k;
        withAlpha(cr, a, [&] {
            // Three overlapping balls form one puff. The two smaller ones sit on opposite sides
            // and turn with q, so the cloud rolls as it travels.
            puffs(cr,
                  {{x, y, r * 0.8},
                   {x + std::cos(turn) * r * 0.6, y + std::sin(turn) * r * 0.45, r * 0.6},
                   {x - std::cos(turn) * r * 0.55, y - std::sin(turn) * r * 0.4 + r * 0.2, r * 0.55}},
                  hex(0xF0F4F8), 0.8);
        });
    }
}

void vent(cairo_t* cr, double x, double y, double w, double h)
{
    roundRect(cr, x, y, w, h, 1.5, shade(pal::w2Steel, x, y, w, h, 0.35, 0.4), 1.2);
    // Slats start 3 units in and stop 2 before the far edge: the 20 wide vent gets five. A vent 4
    // wide gets none, as x + 3 is already past x + 2.
    for (double k = x + 3; k < x + w - 2; k += 3.5)
        strokeLine(cr, {{k, y + 1.2}, {k, y + h - 1.2}}, 1.2, pal::w2SteelDark);
}

// ---- sheet ghost, whirlwind, boss spider, fireball ------------------------------------

void sheetGhost(cairo_t* cr, int n)
{
    if (n >= 6) {  // appearing and dying
        const double t = std::min(1.0, (n - 6) / 2.0);
        // Top and height change by the same 4 units in opposite directions, so the ghost shrinks
        // from above and its hem stays at y = 39.
        withAlpha(cr, 1 - 0.7 * t, [&] { ghost(cr, 20, 5 + 4 * t, 26, 34 - 4 * t, 0, true, 0); });
        poof(cr, 20, 24, 32, t, hex(0xC0C8FF));
        return;
    }
    const int facing = n < 3 ? 1 : -1;
    const double phase = (n < 3 ? n : n - 3) / 2.0;
    cairo_save(cr);
    cairo_translate(cr, 20, 38);
    // The turn is about (20, 38), close to the hem, so the head leans ahead and the foot stays in
    // place. The same facing shifts the holes of the face by 2 units.
    cairo_rotate(cr, facing * 0.08);  // leaning into the glide
    cairo_translate(cr, -20, -38);
    ghost(cr, 20, 4, 26, 34, phase, true, facing);
    cairo_restore(cr);
}

void whirlwind(cairo_t* cr, int n)
{
    const bool forming = n < 4;
    // While forming, the size goes 0.35, 0.55, 0.75, 0.95 and then stays at 1. The origin has been
    // put at the foot for this, so the whirlwind grows upwards from the floor.
    const double size = forming ? 0.35 + 0.2 * n : 1.0;
    const double phase = forming ? n / 4.0 : (n - 4) / 3.0;
    const Rgb air = hex(0xC8D8E8);
    cairo_save(cr);
    cairo_translate(cr, 20, 39);
    cairo_scale(cr, size, size);
    // A misty funnel body behind the bands of wind.
    std::vector<Pt> cone;
    // Up the right edge, then down the left one in the next loop, which makes one closed outline.
    // Half the width is 3 at the foot and 15 at the top. The sway formula is repeated for the
    // bands below; change both together or the bands slide off the funnel.
    for (int k = 0; k <= 6; ++k) {
        const double t = k / 6.0;
        cone.push_back({2.5 * std::sin(2 * kPi * phase + t * 3) + (3 + t * 12), -3 - t * 31});
    }
    for (int k = 6; k >= 0; --k) {
        const double t = k / 6.0;
        cone.push_back({2.5 * std::sin(2 * kPi * phase + t * 3) - (3 + t * 12), -3 - t * 31});
    }
    cairo_new_path(cr);
    pathPolygon(cr, cone);
    Paint::linear(-15, 0, 15, 0, {{0, air, 0.75}, {0.4, lighten(air, 0.4), 0.8}, {1, darken(air, 0.3), 0.8}}).apply(cr);
    cairo_fill(cr);
    // Bands of wind from the narrow foot up to the wide top, each turning.
    for (int k = 0; k < 7; ++k) {
        const double t = k / 6.0;
        const double y = -3 - t * 31;
        const double r = 3 + t * 12;
        const double sway = 2.5 * std::sin(2 * kPi * phase + t * 3);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, sway, y);
        // The circle is built in a squashed space, but the restore comes before the stroke. Cairo
        // keeps the path across a restore, so the ring is an ellipse while the pen keeps an even
        // width.
        cairo_scale(cr, r, r * 0.28);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        source(cr, pal::outline, 0.9);
        cairo_set_line_width(cr, 3.4);
        cairo_stroke_preserve(cr);
        source(cr, lighten(air, 0.3 - 0.2 * t));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        // A darker streak running round each band shows the spin.
        const double a = 2 * kPi * phase * (k % 2 ? 1 : -1) + k;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, sway, y);
        cairo_scale(cr, r, r * 0.28);
        cairo_arc(cr, 0, 0, 1, a, a + 1.4);
        cairo_restore(cr);
        source(cr, hex(0x6A7E96));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    if (!forming || n >= 2) {
        for (double s : {-1.0, 1.0}) eye(cr, s * 3.2 + 2 * std::sin(2 * kPi * phase), -22, 2.2, 2.6, 0, 0.3, 0, 0.9);
    }
    cairo_restore(cr);
    // Dust kicked up at the foot.
    for (int k = 0; k < 3; ++k) {
        // The dust lies outside the scaled space, so it is multiplied by size by hand to match the
        // young whirlwind.
        const double a = 2 * kPi * (phase + k / 3.0);
        ellipse(cr, 20 + std::cos(a) * 8 * size, 37.5, 2.2 * size, 1.4 * size, Paint(hex(0xB8A888), 0.8), 0);
    }
}

void bossSpider(cairo_t* cr, int n)
{
    // The loop shows frames 0 .. 2: level, leaning right, leaning left.
    const double rock = 0.06 * std::sin(2 * kPi * n / 3.0);
    const double lift = 2.5 * std::fabs(std::sin(2 * kPi * n / 3.0));
    const Rgb body = hex(0x3A2A4E), belly = hex(0x5A3C6E);
    const double line = 2.6;
    // At (300, 450) the frame reaches 20 px below the play field, where the frame picture's
    // bottom band lies under the monsters; so the spider stands on the field's last row.
    cairo_save(cr);
    cairo_translate(cr, 65, 0);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -65, 0);
    ellipse(cr, 66, 127, 52, 3, Paint(pal::shadow, 0.28), 0);
    // Jointed legs arching up and out from the body and down to the floor, rear to front.
    struct Leg {
        double kneeX, kneeY, footX;
    };
    static const Leg kLegs[] = {{40, 16, 62}, {50, 30, 60}, {52, 50, 50}, {42, 68, 34}};
    for (double s : {-1.0, 1.0})
        for (int k = 0; k < 4; ++k) {
            const Leg& l = kLegs[k];
            const double sx = 65 + s * 16, sy = 64 - lift + k * 8;
            // Hips and knees follow lift, while the feet stay at y = 126. The rock term raises one
            // side's knees and lowers the other's by about 1.6 units, so the legs appear to carry
            // the weight.
            const double kx = 65 + s * l.kneeX, ky = l.kneeY - lift + s * rock * 30;
            const double fx = 65 + s * l.footX, fy = 126;
            const double w = 6.5 - k * 0.4;
            strokeLine(cr, {{sx, sy}, {kx, ky}, {fx, fy}}, w + 2 * line, pal::outline);
            strokeLine(cr, {{sx, sy}, {kx, ky}, {fx, fy}}, w, lighten(body, 0.12 + k * 0.04));
            strokeLine(cr, {{kx - s * 1.5, ky + 2}, {lerp(kx, fx, 0.8) - s * 1.5, lerp(ky, fy, 0.8)}}, 1.5,
                       lighten(body, 0.45), 0.6);
            ellipse(cr, kx, ky, 4.2, 4.2, shade(belly, kx - 4, ky - 4, 8, 8), line * 0.7);
        }
    cairo_save(cr);
    cairo_translate(cr, 65, 120);
    cairo_rotate(cr, rock);
    // The body tilts about (65, 120), near the floor, and lift is added here to match the hips.
    // The legs were drawn before this transform, which is why their feet don't slide.
    cairo_translate(cr, -65, -120 - lift);
    // Big round abdomen with a golden pattern, then the head in front.
    softShadow(
        cr, [](cairo_t* c) { pathEllipse(c, 65, 62, 34, 30); }, 3, 3, 4, 0.3);
    ellipse(cr, 65, 62, 34, 30, shade(body, 31, 32, 68, 60, 0.4, 0.4), line);
    polygon(cr, {{65, 40}, {73, 52}, {65, 60}, {57, 52}}, shade(pal::gold, 57, 40, 16, 20), 1.6);
    ellipse(cr, 65, 68, 6, 5, shade(pal::gold, 59, 63, 12, 10), 1.6);
    ellipse(cr, 65, 92, 22, 16, shade(belly, 43, 76, 44, 32, 0.35, 0.35), line);
    // Two big eyes, four small ones, a grumpy-funny grin with fangs.
    for (double s : {-1.0, 1.0}) {
        eye(cr, 65 + s * 8, 88, 6, 7, 0, 0.35, 0.25, 1.4, belly);
        ellipse(cr, 65 + s * 16, 82, 2.4, 2.4, pal::energyRed, 1.0);
        ellipse(cr, 65 + s * 4, 79, 2.0, 2.0, pal::energyRed, 1.0);
    }
    strokeLine(cr, {{55, 99}, {65, 103}, {75, 99}}, 1.8, pal::outline, 1, true);
    for (double s : {-1.0, 1.0})
        polygon(cr, {{65 + s * 3, 101.5}, {65 + s * 7, 100.5}, {65 + s * 5, 108}}, pal::white, 1.2);
    cairo_restore(cr);
    cairo_restore(cr);
}

}  // namespace

// Ties each picture path to its cell size, its grid of columns and rows and the function that
// draws cell n. Those functions split n by fixed limits, so altering a grid means checking the
// ranges in its function: the frog's 10 by 4 cells need n from 0 to 39.
PictureList monsterPictures()
{
    return {
        sheet("bilder/Monster_Frosch_40x30.png", 40, 30, 10, 4, frog),
        sheet("bilder/Monster_Fledermaus_40x40.png", 40, 40, 10, 3, bat, 29),
        sheet("bilder/Monster_Mücke_40x35.png", 40, 35, 10, 2, mosquito, 19),
        sheet("bilder/Monster_Spinne2_40x40.png", 40, 40, 10, 2, crawlingSpider, 19),
        sheet("bilder/Monster_Geist2_40x40.png", 40, 40, 4, 1, floatingGhost),
        sheet("bilder/Monster_Blase_40x40.png", 40, 40, 2, 1, bubble),
        sheet("bilder/Monster_Auge_19x19.png", 19, 19, 11, 3, eyeball, 33),
        sheet("bilder/Monster_Feuer_40x40.png", 40, 40, 4, 1, floorFire),
        sheet("bilder/Monster_Tropfengrun_17x20.png", 17, 20, 10, 1, slimeDrop),
        sheet("bilder/Monster_Spinne_40x40.png", 40, 40, 9, 1, hangingSpider),
        sheet("bilder/Monster_dampf_40x40.png", 40, 40, 10, 1,
              [](cairo_t* cr, int n) {
                  // Eight frames make one cycle, so cells 8 and 9 repeat 0 and 1. The vent is
                  // drawn afterwards and covers the place where the steam is born.
                  steamFlow(cr, n / 8.0, {20, 34}, {20, 7}, 3.5, 10, 5);
                  vent(cr, 10, 36, 20, 4);
              }),
        sheet("bilder/Monster_dampfl_40x40.png", 40, 40, 10, 1,
              [](cairo_t* cr, int n) {
                  steamFlow(cr, n / 8.0, {34, 20}, {7, 16}, 3, 10, 5);
                  vent(cr, 36, 12, 4, 16);
              }),
        sheet("bilder/Monster_dampfr_40x40.png", 40, 40, 10, 1,
              [](cairo_t* cr, int n) {
                  // The mirror image of the entry above: x values are 40 minus the others, so 34
                  // and 7 become 6 and 33. Only the positions are mirrored, not the wobble of the
                  // puffs.
                  steamFlow(cr, n / 8.0, {6, 20}, {33, 16}, 3, 10, 5);
                  vent(cr, 0, 12, 4, 16);
              }),
        sheet("bilder/Monster_Geist_40x40.png", 40, 40, 10, 1, sheetGhost),
        sheet("bilder/Monster_Tornardo.png", 40, 40, 9, 1, whirlwind),
        sheet("bilder/Monster_Spinne_130x130.png", 130, 130, 5, 1, bossSpider),
        sheet("bilder/Monster_Feuerball_35x35.png", 35, 35, 4, 4,
              [](cairo_t* cr, int n) { fireball(cr, 17.5, 11, 7.5, -kPi / 2, n / 14.0, 1.2); }),
    };
}

}  // namespace fig
