/*
 * Shows the opening story as a chain of timed scenes. Load prepares pictures, music and start
 * values; each Update moves i_Szene along kZeitplan, and Draw paints the scene and moves its
 * positions and fades one step per call. The clock thus sets how long a scene lasts, while the
 * frame rate sets how far its motion gets. Scenes hand positions, alpha values and sprite settings
 * on to later ones, so their order matters. A click or key ends it through b_Laeuft, and the next
 * Update unloads.
 */
#include "screens/intro.h"

#include "sound/sound.h"
#include "sprite/farbe.h"

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;

// One step of the schedule: when szene has lasted longer than dauer, naechste follows.
struct Szene {
    int szene;
    unsigned dauer;  // ms
    int naechste;
};

// The last scene follows itself, so the intro does not end on its own: it waits there for a click
// or key.
constexpr Szene kZeitplan[] = {
    {10, 1000, 11},  {11, 11000, 12}, {12, 2000, 13}, {13, 16000, 14}, {14, 17000, 15}, {15, 4000, 16},
    {16, 11000, 17}, {17, 4000, 18},  {18, 6000, 19}, {19, 2000, 20},  {20, 4000, 21},  {21, 4000, 22},
    {22, 4000, 23},  {23, 3000, 24},  {24, 3000, 25}, {25, 10000, 25},
};

// Leaves the sprite's colour as last set; scenes 17 and 21 rely on this to keep the brightness the
// scene before them reached.
void Zeichne(Sprite& s, float x, float y)
{
    s.SetFrame(0);
    s.SetPosition(x, y);
    s.Draw();
}

void Zeichne(Sprite& s, float x, float y, D3DCOLOR color)
{
    s.SetColor(color);
    Zeichne(s, x, y);
}

}  // namespace

Intro::Intro() = default;

void Intro::Load(HINSTANCE instance)
{
    if (b_Geladen) return;
    b_Geladen = true;
    m_Land.LoadSprite2D(800, 800, "bilder/Intro/spielzeugland1.png", kKey);
    m_Tanz.LoadSprite2D(100, 100, "bilder/Intro/ppl_dance1.png", kKey);
    m_Schloss.LoadSprite2D(800, 530, "bilder/Intro/Schlosslayer1.png", kKey);
    m_Keller1.LoadSprite2D(800, 1067, "bilder/Intro/Keller1.png", kKey);
    m_Keller2.LoadSprite2D(800, 600, "bilder/Intro/Keller21.png", kKey);
    m_Keller3.LoadSprite2D(800, 600, "bilder/Intro/Keller31.png", kKey);
    m_Text.LoadSprite2D(800, 100, "bilder/Intro/introtext.png", kKey);
    s_Musik = LadeSample("Musik/intro_fertig_echo.mp3");
    m_Maus.b_Anlegen(g_hWnd, instance, 1);
    SetCursorPos(0, 0);

    // All running values start afresh here, since the scenes change them as they play and the
    // intro can be loaded again after Unload.
    i_LandAlpha = 255;
    f_LandScale = 1.0f;
    f_LandX = f_LandY = 0.0f;
    i_Tanz = 0;
    f_SchlossY = 530.0f;
    i_Keller1Alpha = 0;
    i_Keller1Y = 0;
    i_Keller2Alpha = 0;
    f_FigurX = 800.0f;
    f_FigurY = 600.0f;
    i_Keller3Alpha = 0;
    i_Szene = 8;
    b_Laeuft = true;
    // Taken after the loading, so that slow disks do not eat into the first scene's second.
    t_SzenenStart = timeGetTime();
}

void Intro::Unload()
{
    if (!b_Geladen) return;
    for (Sprite* s : {&m_Land, &m_Tanz, &m_Schloss, &m_Keller1, &m_Keller2, &m_Keller3, &m_Text}) s->FreeMaterial();
    GibSampleFrei(s_Musik);
    b_Geladen = false;
}

void Intro::TastenKlick()
{
    if (b_Geladen) b_Laeuft = false;
}

GameState Intro::Update()
{
    GameState result = StateIntro;
    if (!b_Laeuft) {
        Unload();
        result = StateMenu;
    }
    AdvanceTimeline();
    // Read after the check above, so a click takes effect on the next Update.
    if (m_Maus.ReadMouse(m_Cursor) == MOUSE_BUTTON0) b_Laeuft = false;
    return result;
}

void Intro::AdvanceTimeline()
{
    // Scenes 8 and 9 last one Update each. The music starts in Draw during scene 9, so a Draw has
    // to come between these two updates.
    if (i_Szene == 8 || i_Szene == 9) {
        ++i_Szene;
        return;
    }
    const unsigned long long now = timeGetTime();
    for (const Szene& s : kZeitplan) {
        // The limit must be passed, not just reached: scene 10, begun at 5000, ends at the first
        // update after 6000.
        if (s.szene != i_Szene || now <= t_SzenenStart + s.dauer) continue;
        i_Szene = s.naechste;
        // The next scene counts from now, not from the planned end, so a late update shifts the
        // rest of the schedule. At most one scene is passed per call.
        t_SzenenStart = now;
        // Scene 15 uses the dance counter as its fade-out alpha, which therefore has to start
        // full.
        if (s.szene == 14) i_Tanz = 255;
        if (s.szene == 18) {
            i_Keller1Alpha = 255;
            i_Keller3Alpha = 0;
        }
        // The swap reuses two cellar sprites. It happens on entering scene 22, which draws neither
        // of them, so the change is not seen.
        if (s.szene == 21) {
            // Outside at last: the castle's lawn and Tromsel walking into it.
            m_Keller1.LoadSprite2D(800, 600, "bilder/Intro/Draussen1.png", kKey);
            m_Keller2.LoadSprite2D(305, 242, "bilder/Intro/Draussen_tromsel1.png", kKey);
        }
        return;
    }
}

void Intro::DrawText(UINT frame, D3DCOLOR color)
{
    m_Text.SetFrame(frame);
    m_Text.SetPosition(0, 500);
    m_Text.SetColor(color);
    m_Text.Draw();
}

void Intro::DrawDance()
{
    unsigned d = i_Tanz;
    // Frame 0 shows in two stretches of the counter, 1 to 49 and 151 to 199, so it blinks twice
    // per round.
    if ((d > 0 && d < 50) || (d > 150 && d < 200)) {
        m_Tanz.SetColor(kWeiss);
        m_Tanz.SetFrame(0);
        m_Tanz.SetPosition(292, 462);
        m_Tanz.SetScale(1.3f, 1.3f);
        m_Tanz.Draw();
    }
    // Counts 0, 2, ... 254 and back to 0: a round takes 128 draws.
    d = d < 253 ? d + 2 : 0;
    i_Tanz = d;
    // Places a figure by its counter t: as t grows it rises, drifts right by t / q and gets
    // bigger. With t = 100 and q = 10 it stands at (410, 350) with scale 0.69.
    auto figur = [this](unsigned t, unsigned alpha, unsigned q) {
        m_Tanz.SetFrame(1);
        m_Tanz.SetColor(WeissMitAlpha(alpha));
        m_Tanz.SetPosition(static_cast<float>(t / q + 400), static_cast<float>(450 - static_cast<int>(t)));
        const float scale = static_cast<float>(t) / 255.0f + 0.3f;
        m_Tanz.SetScale(scale, scale);
        m_Tanz.Draw();
    };
    figur(d, 255 - d, 10);
    // Pairs of a head start and a divisor. With d = 50 the pair {100, 5} gives t = 152, so x =
    // 430, y = 298 and alpha 53.
    constexpr unsigned kVersatz[3][2] = {{30, 15}, {100, 5}, {150, 12}};
    for (const auto& [k, q] : kVersatz) {
        unsigned t = d + k;
        t = t < 253 ? t + 2 : t - 255;
        i_TanzTemp = t;
        figur(t, 129 - t / 2, q);
    }
}

void Intro::Draw()
{
    auto land = [this](D3DCOLOR color) {
        m_Land.SetScale(f_LandScale, f_LandScale);
        Zeichne(m_Land, f_LandX, f_LandY, color);
    };
    // Shares the land's scale, so both shrink together as the view pulls back in scene 14.
    auto schloss = [this](D3DCOLOR color) {
        m_Schloss.SetScale(f_LandScale, f_LandScale);
        Zeichne(m_Schloss, 0, f_SchlossY, color);
    };
    switch (i_Szene) {
        case 9: SpieleSample(s_Musik); return;  // the first intro frame is black
        case 10:
            Zeichne(m_Land, 0, 0);
            DrawText(0, kWeiss);
            return;
        case 11:
            // The land stops after about 613 draws, its scale then near 1.37; the remaining time
            // shows it still.
            if (f_LandY > -490) {
                f_LandY -= 0.8f;
                f_LandX -= 0.2f;
                f_LandScale += 0.0006f;
            }
            land(kWeiss);
            DrawText(0, kWeiss);
            return;
        case 12:
            // Ends at 5, not 0: from 255 the steps of 2 meet the limit exactly.
            if (i_LandAlpha > 5) i_LandAlpha -= 2;
            land(WeissMitAlpha(i_LandAlpha));
            DrawText(0, WeissMitAlpha(i_LandAlpha));
            return;
        case 13:
            land(kWeiss);
            DrawDance();
            DrawText(1, kWeiss);
            return;
        case 14:
            // The castle climbs from 530 to 99.5 in 861 draws, while the land moves part of the
            // way back from where scene 11 left it.
            if (f_SchlossY >= 100) {
                f_SchlossY -= 0.5f;
                f_LandX += 0.1f;
                f_LandY += 0.2f;
                f_LandScale -= 0.0003f;
            }
            land(kWeiss);
            schloss(kWeiss);
            DrawText(4, kWeiss);
            return;
        case 15:
            if (i_Tanz >= 5) i_Tanz -= 2;
            land(WeissMitAlpha(i_Tanz));
            schloss(WeissMitAlpha(i_Tanz));
            DrawText(4, WeissMitAlpha(i_Tanz));
            return;
        case 16:
            if (i_Keller1Alpha < 255) ++i_Keller1Alpha;
            // Scrolls the tall cellar picture up to -468; scenes 17 and 18 draw it where this
            // stopped.
            if (i_Keller1Y >= -467) --i_Keller1Y;
            Zeichne(m_Keller1, 0, static_cast<float>(i_Keller1Y), WeissMitAlpha(i_Keller1Alpha));
            DrawText(2, WeissMitAlpha(i_Keller1Alpha));
            return;
        case 17:
            Zeichne(m_Keller1, 0, static_cast<float>(i_Keller1Y));
            DrawText(2, kWeiss);
            return;
        case 18:
            i_Keller2Alpha += 5;
            // Steps of 5 from 0 to 255 make a flicker of 52 draws, each rising slowly and dropping
            // at once.
            if (i_Keller2Alpha > 255) i_Keller2Alpha = 0;  // the cellar light flickers
            Zeichne(m_Keller1, 0, static_cast<float>(i_Keller1Y), WeissMitAlpha(i_Keller1Alpha));
            Zeichne(m_Keller2, 0, 0, WeissMitAlpha(i_Keller2Alpha));
            DrawText(3, kWeiss);
            return;
        case 19:
            // Gives scene 20 a full value to fade from. Frame and position are still those set by
            // scene 18.
            i_Keller2Alpha = 255;
            m_Keller2.SetColor(kWeiss);
            m_Keller2.Draw();
            DrawText(3, kWeiss);
            return;
        case 20:
            --i_Keller2Alpha;
            Zeichne(m_Keller2, 0, 0, WeissMitAlpha(i_Keller2Alpha));
            if (i_Keller3Alpha < 255) ++i_Keller3Alpha;
            Zeichne(m_Keller3, 0, 0, WeissMitAlpha(i_Keller3Alpha));
            DrawText(3, kWeiss);
            return;
        case 21:
            Zeichne(m_Keller3, 0, 0);
            DrawText(3, kWeiss);
            return;
        case 22:
            // Fades from the value scene 20 reached, with the text on the same alpha.
            if (i_Keller3Alpha > 0) --i_Keller3Alpha;
            Zeichne(m_Keller3, 0, 0, WeissMitAlpha(i_Keller3Alpha));
            DrawText(3, WeissMitAlpha(i_Keller3Alpha));
            return;
        case 23:
            if (i_Keller1Alpha < 255) ++i_Keller1Alpha;
            Zeichne(m_Keller1, 0, 0, WeissMitAlpha(i_Keller1Alpha));
            DrawText(5, WeissMitAlpha(i_Keller1Alpha));
            return;
        case 24:
            // Drawn with the frame, position and colour that scene 23 left in the sprite.
            m_Keller1.Draw();
            DrawText(5, kWeiss);
            return;
        case 25:
            m_Keller1.Draw();
            Zeichne(m_Keller2, f_FigurX, f_FigurY, kWeiss);
            // The figure walks diagonally from (800, 600) to (556, 356) in 244 draws and then
            // stands still.
            if (f_FigurX > 556) {
                f_FigurX -= 1;
                f_FigurY -= 1;
            }
            DrawText(5, kWeiss);
            return;
        default: return;
    }
}
