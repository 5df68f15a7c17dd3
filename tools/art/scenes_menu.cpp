// The title menu with its stage, the spotlight, and the info and game-over pages.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "eigene_level_bild.h"
#include "optionen_bild.h"
#include "title_menu_bild.h"
#include "scene_draw.h"
#include "scene_parts.h"

namespace {

using namespace draw;

constexpr double kStageTop = 400;  // below this the title picture is see-through

// The four choices and the x bands the menu's clicks use (exclusive bounds).
struct Choice {
    // Kept untranslated, since a constexpr table cannot hold the result of a lookup at run time;
    // titlePicture passes it through _().
    const char* label;
    double x0, x1;
};
// The bands need not touch: 480 to 490 and 570 to 580 belong to no choice, and with exclusive
// bounds x 300 lies in neither of the first two.
constexpr Choice kChoices[] = {{N_("Neues Spiel"), 90, 300},
                               {N_("Weiterspielen"), 300, 480},
                               {N_("Info"), 490, 570},
                               {N_("Ende"), 580, 650}};

// The outline grows with the size, 5.88 at 84 and 2.1 at 30. A caller that changes the size
// afterwards keeps the old outline unless it sets that as well.
TextStyle titleGold(double size)
{
    TextStyle st;
    st.font = "DejaVu Serif Bold";
    st.size = size;
    st.fill = Paint::linear(0, -size * 0.45, 0, size * 0.45,
                            {{0, hex(0xFFF8D0)}, {0.45, pal::titleGold}, {1, darken(pal::goldDark, 0.1)}});
    st.outline = size * 0.07;
    return st;
}

void curtain(cairo_t* cr, double x, double w, int side)
{
    // side 1: hangs at the left edge, its free hem on the right; -1 the mirror image.
    const double hem = side > 0 ? x + w : x, wall = side > 0 ? x : x + w;
    // The left curtain (x -4, w 70, side 1) has its wall at -4 and hem points at 66, 56, 72 and
    // 58. The right one (x 734, side -1) has its wall at 804 and hem points at 734, 744, 728 and
    // 742.
    const std::vector<Pt> pts = {
        {wall, -5},       {hem, -5}, {hem - side * 10, 150}, {hem + side * 6, 320}, {hem - side * 8, kStageTop},
        {wall, kStageTop}};
    smooth(cr, pts,
           Paint::linear(x, 0, x + w, 0,
                         {{0, darken(pal::heroCap, 0.45)}, {0.5, pal::heroCap}, {1, darken(pal::heroCap, 0.4)}}),
           kOutlineLarge);
    for (double k : {0.3, 0.6})
        strokeLine(cr, {{x + w * k, 0}, {x + w * k + side * 4, 200}, {x + w * k, kStageTop}}, 2,
                   darken(pal::heroCap, 0.5), 0.6, true);
}

// Paints from back to front, so the order of the calls decides what covers what: sky, stars, far
// hills, castle, near hill, hero, curtains. Lettering, stage rim and labels follow once the clip
// is gone.
void titlePicture(cairo_t* cr)
{
    const double w = 800;
    // Evening sky over the hills, the castle glowing, Tromsel in front; all of it above
    // the stage, which stays see-through.
    cairo_save(cr);
    // The same rectangle is needed twice, because cairo_clip uses up the path; the second one is
    // there to be filled with the sky.
    cairo_rectangle(cr, 0, 0, w, kStageTop);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, kStageTop);
    fillStroke(cr, vertical(hex(0x2A3A78), hex(0xF0B080), 0, kStageTop), 0);
    Rng rng(3);
    for (int i = 0; i < 40; ++i) sparkle(cr, rng.range(0, w), rng.range(0, 160), rng.range(1.5, 3.5), pal::white, 0.8);
    glow(cr, 580, 250, 220, pal::goldLight, 0.35);
    smooth(cr,
           {{-20, 300}, {150, 240}, {330, 290}, {520, 230}, {700, 270}, {820, 250}, {820, kStageTop}, {-20, kStageTop}},
           vertical(mix(pal::w0Grass, hex(0x2A3A78), 0.45), mix(pal::w0Grass, hex(0x2A3A78), 0.3), 230, kStageTop),
           kOutline);
    sd::castle(cr, 470, 300, 0.72, hex(0xC8B8A8), pal::heroCap, 1.0);
    // The corners lie 20 pixels outside the picture at the left and right, so the outline of those
    // sides is not seen.
    smooth(cr, {{-20, 350}, {200, 320}, {420, 345}, {620, 325}, {820, 345}, {820, kStageTop + 2}, {-20, kStageTop + 2}},
           vertical(pal::w0Grass, darken(pal::w0Grass, 0.35), 320, kStageTop), kOutline);
    // Tromsel raises his shimmering wand.
    glow(cr, 248, 160, 110, pal::wandGlow, 0.45);
    // The glow around the wand is already painted, so the hero stands in front of it and the small
    // sparkles come on top of both.
    fig::HeroPose p;
    p.facing = 1;
    p.armsUp = true;
    p.wave = 0.3;
    p.mouthOpen = true;
    p.wand = fig::Wand::Bright;
    sd::hero(cr, 230, 392, 6.2, p);
    for (const auto& [x, y, r] :
         {std::tuple{300.0, 120.0, 16.0}, {335.0, 170.0, 10.0}, {270.0, 95.0, 9.0}, {352.0, 120.0, 7.0}})
        sparkle(cr, x, y, r, pal::wandGlow);
    curtain(cr, -4, 70, 1);
    curtain(cr, w - 66, 70, -1);
    cairo_restore(cr);
    // Title lettering.
    sd::bouncyText(cr, "Tromsel", w / 2, 62, titleGold(84), 4);
    TextStyle sub = titleGold(42);
    sub.font = "DejaVu Serif Bold Italic";
    // Looked up once, so the words measured by fitSize are the very ones drawn. The outline stays
    // at the value for size 42 even if the size changes.
    const char* subtitle = _("mit der Schimmerkeule");
    sub.size = sd::fitSize(cr, sub, {{subtitle, 740}}, sub.size);
    sd::bouncyText(cr, subtitle, w / 2 + 10, 140, sub, 3);
    // The stage rim, then only the labels below it.
    cairo_new_path(cr);
    // The rim covers y 396 to 404, across the stage edge; inside the clip its lower half would be
    // cut off.
    cairo_rectangle(cr, 0, kStageTop - 4, w, 8);
    fillStroke(cr, vertical(pal::goldLight, pal::goldDark, kStageTop - 4, kStageTop + 4), kOutline);
    TextStyle label = titleGold(30);
    label.font = "DejaVu Serif Bold";
    std::vector<std::pair<std::string, double>> fits;
    // The room for a label is its band less 14 pixels: 196, 166, 66 and 56. Measuring all four
    // together gives them one common size, so a long translation in a narrow band makes the others
    // smaller too.
    for (const Choice& c : kChoices) fits.push_back({_(c.label), c.x1 - c.x0 - 14});
    label.size = sd::fitSize(cr, label, fits, 30);
    label.fill = Paint::linear(0, 495, 0, 525, {{0, pal::white}, {0.4, hex(0xFFF0A0)}, {1, pal::titleGold}});
    label.outline = 3;
    // Centred in the bands, at x 195, 390, 530 and 615, so that a label sits where its click
    // counts.
    for (const Choice& c : kChoices) sd::shadowText(cr, _(c.label), (c.x0 + c.x1) / 2, 510, label, 2.5);
    // Right of the bands, the ways to the player's own levels and to the options: each its
    // key, or a click there.
    constexpr double capX = 672, corner = 790 - (capX + 18);
    TextStyle cap = label;
    cap.outline = 2;
    // The captions start at 690 and may reach 790, which leaves 100 pixels. Both are measured
    // together so that they share one size.
    cap.size = sd::fitSize(cr, cap, {{_("Eigene Level"), corner}, {_("Optionen"), corner}}, 17);
    // label and cap are captured by reference, so cap's size has to be settled before the calls
    // below. The key's letter works on a copy, which leaves label as it was.
    const auto way = [cr, &label, &cap](const char* key, const char* what, double capY) {
        roundRect(cr, capX - 12, capY - 12, 24, 24, 5, vertical(hex(0x5A4A40), hex(0x2A1E18), capY - 12, capY + 12),
                  kOutlineSmall);
        TextStyle letter = label;
        letter.size = 15;
        letter.outline = 0;
        letter.fill = Paint(pal::white);
        text(cr, key, capX, capY, letter);
        sd::textLeft(cr, what, capX + 18, capY, cap);
    };
    way("E", _("Eigene Level"), kEigeneLevelY);
    way("O", _("Optionen"), kOptionenY);
}

// One function paints both frames into a single 800 by 1200 picture, one under the other. It gets
// no frame number, so whatever belongs to frame 1 has to add 600 to its y.
void spotlightSheet(cairo_t* cr)
{
    // Frame 0: the dark stage floor under the title picture.
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillStroke(cr, vertical(hex(0x0A0806), hex(0x1A120C), 0, 600), 0);
    for (double y = 420; y < 600; y += 30) strokeLine(cr, {{0, y}, {800, y}}, 1.2, hex(0x000000), 0.6);
    Rng rng(8);
    // Each row of boards starts at its own random x and goes on in random steps of 110 to 190,
    // which keeps the joints of neighbouring rows from lining up in a regular pattern.
    for (double y = 420; y < 600; y += 30)
        for (double x = rng.range(0, 120); x < 800; x += rng.range(110, 190))
            strokeLine(cr, {{x, y}, {x, y + 30}}, 1, hex(0x000000), 0.5);
    // Frame 1: the spotlight, a soft oval of warm light centred on (140, 110).
    cairo_save(cr);
    cairo_translate(cr, 140, 600 + 110);
    // Stretches the unit circle into an oval 220 wide and 140 high. The gradient is applied while
    // this scale holds, so it becomes oval too and fades to nothing exactly at the rim. Its inner
    // point at -0.2 lies 14 pixels above the centre.
    cairo_scale(cr, 110, 70);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    Paint::radial(
        0, -0.2, 0, 0, 1,
        {{0, hex(0xFFF6D8), 0.95}, {0.55, hex(0xFFE6A8), 0.75}, {0.85, hex(0xE8C070), 0.35}, {1, hex(0xE8C070), 0}})
        .apply(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- info and game over -----------------------------------------------------------------

void page(cairo_t* cr, Rgb paper, Rgb rim)
{
    // Covers the whole picture, so a page has to call this before it draws anything else. The two
    // frames have a transparent fill and add just their rims.
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillStroke(cr, Paint::radial(400, 280, 400, 300, 560, {{0, lighten(paper, 0.25)}, {0.7, paper}, {1, rim}}), 0);
    roundRect(cr, 14, 14, 772, 572, 16, Paint(pal::white, 0), 4, rim);
    roundRect(cr, 24, 24, 752, 552, 12, Paint(pal::white, 0), 1.5, rim);
    for (const auto& [x, y] : {std::pair{38.0, 38.0}, {762.0, 38.0}, {38.0, 562.0}, {762.0, 562.0}})
        sparkle(cr, x, y, 10, pal::titleGold);
}

// Plain text in one colour without an outline; callers that want a gradient, an outline or a width
// limit change the copy they get.
TextStyle body(double size, Rgb c, bool bold = false)
{
    TextStyle st;
    st.font = bold ? "DejaVu Sans Bold" : "DejaVu Sans";
    st.size = size;
    st.fill = Paint(c);
    st.outline = 0;
    return st;
}

void footer(cairo_t* cr, Rgb c)
{
    TextStyle st = body(17, c, true);
    st.fit = 740;
    text(cr, _("Klick – zurück zum Menü"), 400, 556, st);
}

void infoPage(cairo_t* cr)
{
    page(cr, pal::parchment, pal::parchmentDark);
    sd::shadowText(cr, _("So spielst du"), 400, 62, titleGold(48), 3);
    // Keys: a key cap, then what it does.
    const std::pair<const char*, const char*> keys[] = {{"← →", N_("laufen")},
                                                        {"↑", N_("springen")},
                                                        {"↓", N_("ducken")},
                                                        {N_("Strg"), N_("Stein herzaubern oder wegzaubern (vor dir)")},
                                                        {N_("Strg + ↓"), N_("dasselbe eine Reihe tiefer")},
                                                        {"Enter", N_("Feuerball werfen")},
                                                        {"P", N_("Pause")},
                                                        {"Esc", N_("Spiel beenden")}};
    // Eight rows, 32 apart, run from 122 to 346 and end well above the advice at 440. One more key
    // moves the end down by 32.
    double y = 122;
    const TextStyle keyStyle = body(15, pal::white, true);
    TextStyle what = body(15, pal::outline);
    what.fit = 480 - 142;  // up to the items' column
    for (const auto& [key, action] : keys) {
        const TextBox box = measureText(cr, _(key), keyStyle);
        // The cap has 8 pixels on either side of its text and is never narrower than 30. Its right
        // edge stays at 130 and it grows to the left, so the explanations line up at 142. A text
        // 50 wide gives a cap of 66, from 64 to 130, with its centre at 97.
        const double kw = std::max(30.0, box.width + 16);
        roundRect(cr, 130 - kw, y - 13, kw, 26, 6, vertical(hex(0x5A4A40), hex(0x2A1E18), y - 13, y + 13),
                  kOutlineSmall);
        text(cr, _(key), 130 - kw / 2, y, keyStyle);
        sd::textLeft(cr, _(action), 142, y, what);
        y += 32;
    }
    // Advice.
    const char* tips[] = {N_("Nimm den Schlüssel – dann öffnet sich die Tür."),
                          N_("Spring von unten gegen Steine, dann zerbrechen sie."),
                          N_("Feste Steine lassen sich nicht wegzaubern.")};
    TextStyle tipStyle = body(16, pal::w1WoodDark, true);
    tipStyle.fit = 760 - 66;
    // y is used again for the second block: the tips stand at 440, 470 and 500, above the footer
    // at 556.
    y = 440;
    for (const char* tip : tips) {
        sparkle(cr, 52, y, 7, pal::goldDark);
        sd::textLeft(cr, _(tip), 66, y, tipStyle);
        y += 30;
    }
    // Items and what they bring.
    struct Item {
        const char* path;
        // Which frame of the picture at path is shown; the save stone uses frame 5, the other
        // items frame 0.
        int frame;
        double box;  // small pictures stay small
        // Null means that the next item stands beside this one in the same row; a caption closes
        // the row.
        const char* caption;
    };
    const Item items[] = {{"bilder/Bouns_Diamant.png", 0, 18, nullptr},
                          {"bilder/Bouns_Münze_30x30.png", 0, 30, nullptr},
                          {"bilder/Bouns_Vase_40x40.png", 0, 36, nullptr},
                          {"bilder/Bouns_Sack_40x40.png", 0, 36, N_("Punkte")},
                          {"bilder/Bouns_Energie_32x32.png", 0, 34, N_("Energie")},
                          {"bilder/Bouns_trans_32x32.png", 0, 34, N_("unsichtbar")},
                          {"bilder/Bouns_Time_40x40.png", 0, 36, N_("Monster langsam")},
                          {"bilder/Bouns_Gift_20x40.png", 0, 36, N_("Gift: links und\nrechts vertauscht")},
                          {"bilder/Bouns_was_40x40.png", 0, 36, N_("Überraschung")},
                          {"bilder/Bouns_Save_40x40.png", 5, 36, N_("Speichern")}};
    // ix moves 40 to the right per picture. The first three items have no caption, so the sack
    // follows at 612 and "Punkte" starts at 652 with 118 pixels left. Then ix returns to 492 and
    // iy goes down by 42; the seven rows end at 374.
    double ix = 492, iy = 122;
    for (const Item& it : items) {
        sd::figureFrame(cr, it.path, it.frame, ix + 17, iy, it.box);
        ix += 40;
        if (it.caption) {
            TextStyle caption = body(15, pal::outline, true);
            caption.fit = 770 - ix;
            sd::textLeft(cr, _(it.caption), ix, iy, caption);
            ix = 492, iy += 42;
        }
    }
    footer(cr, pal::w1WoodDark);
}

void gameOverPage(cairo_t* cr)
{
    const Rgb night = hex(0x2A3360);
    page(cr, night, darken(night, 0.5));
    Rng rng(6);
    // The stars stay between y 40 and 300 and are painted before the title and the line below it,
    // so the words lie on top of them.
    for (int i = 0; i < 50; ++i)
        sparkle(cr, rng.range(40, 760), rng.range(40, 300), rng.range(1.5, 3.5), pal::white, 0.6);
    sd::shadowText(cr, _("Spiel vorbei"), 400, 80, titleGold(56), 3);
    TextStyle line = body(24, pal::white, true);
    line.fit = 740;
    text(cr, _("Tromsel ist die Puste ausgegangen …"), 400, 150, line);
    // Tired Tromsel sits on a hillock, his wand's glow fading beside him.
    smooth(cr, {{180, 470}, {300, 420}, {500, 420}, {620, 470}},
           vertical(darken(pal::w0Grass, 0.35), darken(pal::w0Grass, 0.6), 420, 470), kOutline);
    fig::HeroPose p;
    p.exhausted = true;
    p.wand = fig::Wand::Plain;
    sd::hero(cr, 400, 440, 6.0, p);
    // The dropped wand's head (frame point 35.5, 34.8) dims; a last faint twinkle rises.
    glow(cr, 289 + 35.5 * 6, 218 + 34.8 * 6, 34, night, 0.55);
    // The glow above sits at about (502, 427); these sparkles are some 32 and 55 pixels higher,
    // the upper one smaller.
    for (const auto& [x, y, r] : {std::tuple{505.0, 395.0, 6.0}, {520.0, 372.0, 3.5}})
        sparkle(cr, x, y, r, pal::wandGlow, 0.45);
    TextStyle hint = body(18, lighten(pal::w0Sky, 0.3), true);
    hint.fit = 740;
    text(cr, _("Mit »Weiterspielen« geht es beim letzten Speicherstein weiter."), 400, 500, hint);
    footer(cr, pal::goldLight);
}

// ---- options ------------------------------------------------------------------------------

const Rgb kOptionenNacht = hex(0x23305A);

// Paints what stays the same on this screen: names, column heads, lines and sunken fields. The
// fields are left empty here, as the values in them change.
void optionsPage(cairo_t* cr)
{
    using namespace optionen;
    page(cr, kOptionenNacht, darken(kOptionenNacht, 0.5));
    sd::shadowText(cr, _("Optionen"), 400, 54, titleGold(44), 3);
    // Built in a lambda so that it can be const; each row then alters a copy of its own.
    const TextStyle name = [] {
        TextStyle st = body(17, hex(0xF4E8C8), true);
        st.outline = 2;
        return st;
    }();
    // Each value sits in a sunken field; the two last rows are buttons of their own.
    const auto field = [cr](double cx, double cy, double w) {
        roundRect(cr, cx - w / 2, cy - 11, w, 22, 6, Paint(darken(kOptionenNacht, 0.45), 0.85), 1,
                  darken(kOptionenNacht, 0.7));
    };
    for (int z = 0; z < kZeilen; ++z) {
        const double y = ZeilenMitte(z);
        // The order of the row constants decides the layout. Rows from ZeileLinks to ZeilePause
        // get two fields, rows from ZeileStandard on get none, and the remaining ones get a single
        // wide field. A new row has to be put into the right range.
        const bool aktion = z >= ZeileLinks && z <= ZeilePause, knopf = z >= ZeileStandard;
        TextStyle st = name;
        // The name has to end 12 pixels before the row's first field. The 120 is half of the 240
        // given to field() below, so the two numbers change together.
        st.fit = (aktion ? kTastaturX - kSpaltenBreite / 2 : kWertX - 120) - kNamenX - 12;
        if (knopf) {
            st.fill = Paint::linear(0, y - 9, 0, y + 9, {{0, pal::white}, {0.5, hex(0xFFF0A0)}, {1, pal::titleGold}});
            // A button has no field beside it, so the width worked out above does not apply.
            st.fit = 0;
        }
        sd::textLeft(cr, _(kZeilenNamen[z]), kNamenX, y, st);
        if (aktion) {
            field(kTastaturX, y, kSpaltenBreite);
            field(kControllerX, y, kSpaltenBreite);
        } else if (!knopf) {
            field(kWertX, y, 240);
        }
    }
    TextStyle kopf = body(15, pal::goldLight, true);
    kopf.fit = kSpaltenBreite;
    text(cr, _("Tastatur"), kTastaturX, kSpaltenKopf, kopf);
    text(cr, _("Controller"), kControllerX, kSpaltenKopf, kopf);
    // The .0 makes all three values double; the list needs one common type to be deduced.
    for (double y : {kSpaltenKopf - 16.0, ZeilenMitte(ZeilePause) + 18.0, ZeilenMitte(ZeileSprache) + 17.0})
        strokeLine(cr, {{kZeileLinks + 10.0, y}, {kZeileRechts - 10.0, y}}, 1, pal::goldDark, 0.6);
    TextStyle hilfe = body(14, lighten(pal::w0Sky, 0.3), true);
    hilfe.fit = 740;
    text(cr, _("↑ ↓ Zeile   ← → ändern   Eingabe: neue Taste   Esc: zurück"), 400, 568, hilfe);
}

// Frame 0, the chosen row's light (w x h): a soft gold band, brightest in the middle. Frame 1,
// at its left, the chosen field of the row, `field` wide: a bright rim.
void rowLight(cairo_t* cr, int n, double w, double h, double field)
{
    if (n == 0) {
        // Drawn slightly inside the frame so that the outline is not cut off at its edge.
        roundRect(cr, 1, 2, w - 2, h - 4, 8,
                  Paint::linear(0, 0, w, 0,
                                {{0, pal::titleGold, 0.08}, {0.5, pal::titleGold, 0.32}, {1, pal::titleGold, 0.08}}),
                  1.2, pal::goldLight);
    } else {
        roundRect(cr, 1.5, 1.5, field + 1, h - 3, 7, Paint(pal::titleGold, 0.25), 2.5, pal::goldLight);
    }
}

// Gives rowLight the measures of the options rows. The sheet in menu_pictures is built from the
// same constants for width and height, so the light fills its frame.
void optionsLight(cairo_t* cr, int n)
{
    using namespace optionen;
    rowLight(cr, n, kZeileRechts - kZeileLinks, kZeilenAbstand, kSpaltenBreite);
}

// ---- the player's own levels ----------------------------------------------------------------

const Rgb kEigeneNacht = hex(0x2A3E4C);

// The names come from the files; the page has the title, the two buttons and the help.
void ownLevelsPage(cairo_t* cr)
{
    using namespace eigene;
    page(cr, kEigeneNacht, darken(kEigeneNacht, 0.5));
    sd::shadowText(cr, _("Eigene Level"), 400, 54, titleGold(44), 3);
    TextStyle knopf = body(17, pal::white, true);
    knopf.outline = 2;
    // One style serves both buttons, but its gradient is tied to the row's y and has to be set
    // anew for each.
    for (const auto& [name, y] : {std::pair{kNeuerLevel, kNeuY}, {kZurueck, kZurueckY}}) {
        knopf.fill = Paint::linear(0, y - 9, 0, y + 9, {{0, pal::white}, {0.5, hex(0xFFF0A0)}, {1, pal::titleGold}});
        text(cr, _(name), 400, y, knopf);
    }
    // Half a row above the centre of the first button is its upper edge, and the line lies 4
    // pixels over that. Dividing by 2.0 keeps the half pixel of an odd row height.
    const double strich = kNeuY - kZeilenAbstand / 2.0 - 4;
    strokeLine(cr, {{kZeileLinks + 10.0, strich}, {kZeileRechts - 10.0, strich}}, 1, pal::goldDark, 0.6);
    TextStyle hilfe = body(14, lighten(pal::w0Sky, 0.3), true);
    hilfe.fit = 740;
    text(cr, _("↑ ↓ Level   ← → spielen oder bearbeiten   Eingabe: los   Esc: zurück"), 400, 568, hilfe);
}

// The same light as on the options screen, with the measures from eigene; its field may have
// another width.
void ownLevelsLight(cairo_t* cr, int n)
{
    using namespace eigene;
    rowLight(cr, n, kZeileRechts - kZeileLinks, kZeilenAbstand, kFeldBreite);
}

// The options screen's font: each letter white with the house's outline, on its baseline in
// the middle of its frame, so that the screen can tint and set them side by side.
void fontSheet(cairo_t* cr, int n)
{
    using namespace optionen;
    // Walks to letter n of a UTF-8 string: one step passes the first byte of a letter, then the
    // bytes of the form 10xxxxxx that belong to it. An "ä" is C3 A4, so both bytes are passed
    // together. n has to be below letters(kZeichen), or the walk would leave the string.
    const char* p = kZeichen;
    for (int i = 0; i < n; ++i) {
        ++p;
        while ((static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++p;
    }
    // Finds the end of this letter in the same way; after the last one the closing zero stops the
    // loop.
    const char* end = p + 1;
    while ((static_cast<unsigned char>(*end) & 0xC0) == 0x80) ++end;
    TextStyle st;
    st.font = "DejaVu Sans Mono Bold";
    st.size = 20;
    st.fill = Paint(pal::white);
    st.outline = 1.6;
    textOnBaseline(cr, std::string(p, end), kZeichenBreite / 2.0, 21, st);
}

// Counts the bytes that begin a letter, so "aä", three bytes long, gives 2 and an empty string 0.
// It goes by the same bit test as fontSheet, which keeps the number of frames in step with the
// letters found there.
int letters(const char* utf8)
{
    int n = 0;
    for (; *utf8; ++utf8) n += (static_cast<unsigned char>(*utf8) & 0xC0) != 0x80;
    return n;
}

}  // namespace

// The spotlight's entry is written out: it names the full size of 800 by 1200 and then the frame
// size, because its function paints both frames in one go. The sheets call their function with a
// frame number instead.
PictureList menu_pictures()
{
    // The font's row count is rounded up: 50 letters in 16 columns would give (50 + 15) / 16 = 4
    // rows. The letter count is passed as well, since the last row may not be full and fontSheet
    // has no letter for the rest.
    return {
        single("bilder/menu/titelbild.png", 800, 600, titlePicture),
        {"bilder/menu/titel_spotlight.png", 800, 1200, spotlightSheet, 800, 600},
        sheet("bilder/menu/Intro_Hintergrund_800x600.png", 800, 600, 1, 2,
              [](cairo_t* cr, int n) { n == 0 ? infoPage(cr) : gameOverPage(cr); }),
        single("bilder/menu/optionen.png", 800, 600, optionsPage),
        sheet("bilder/menu/optionen_leuchte.png", optionen::kZeileRechts - optionen::kZeileLinks,
              optionen::kZeilenAbstand, 1, 2, optionsLight),
        single("bilder/menu/eigene_level.png", 800, 600, ownLevelsPage),
        sheet("bilder/menu/eigene_level_leuchte.png", eigene::kZeileRechts - eigene::kZeileLinks,
              eigene::kZeilenAbstand, 1, 2, ownLevelsLight),
        sheet("bilder/menu/schrift_24x30.png", optionen::kZeichenBreite, optionen::kZeichenHoehe,
              optionen::kZeichenSpalten,
              (letters(optionen::kZeichen) + optionen::kZeichenSpalten - 1) / optionen::kZeichenSpalten, fontSheet,
              letters(optionen::kZeichen)),
    };
}
