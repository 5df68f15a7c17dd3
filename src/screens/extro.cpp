/*
 * Plays the ending as numbered scenes: Update moves i_Szene on by the clock, and Draw picks
 * picture, line and fade from that number. From scene 11 on each line of text takes three scenes.
 * Fades advance by one step per Draw, not by time. A click or key only clears b_Laeuft; the next
 * Update frees everything and returns the menu state.
 */
#include "screens/extro.h"

#include "sound/sound.h"
#include "sprite/farbe.h"

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;
constexpr int kLetzteSzene = 34;

// How long a scene from 9 on lasts; the lines come in threes: fade in, fade out, pause.
unsigned Dauer(int szene)
{
    if (szene == 9) return 5000;
    if (szene == 10) return 4000;
    return (szene - 11) % 3 == 2 ? 2000 : 6000;
}

}  // namespace

void Extro::Enter(HINSTANCE instance)
{
    if (b_Geladen) return;
    i_Szene = 7;
    hInstance = instance;
    b_Laeuft = true;
    b_Geladen = true;
    m_Bild.LoadSprite2D(800, 600, "bilder/Intro/extro.png", kKey);
    m_Text.LoadSprite2D(600, 100, "bilder/Intro/extrotext.png", kKey);
    s_Musik = LadeSample("Musik/musik_menu.mp3");
    m_Maus.b_Anlegen(g_hWnd, hInstance, 1);
    t_SzenenStart = timeGetTime();
    i_BildAlpha = 255;
    i_TextAlpha = 0;
}

GameState Extro::Update()
{
    GameState result = StateExtro;
    if (!b_Laeuft) {
        m_Bild.FreeMaterial();
        m_Text.FreeMaterial();
        GibSampleFrei(s_Musik);
        // Lets the next Enter load and start over; while it is set, Enter returns at once.
        b_Geladen = false;
        result = StateMenu;
    }
    if (i_Szene == 7) {
        SpieleSample(s_Musik);
        i_Szene = 8;
    } else if (i_Szene == 8) {
        i_Szene = 9;
    } else if (i_Szene < kLetzteSzene) {
        const unsigned long long now = timeGetTime();
        if (now > t_SzenenStart + Dauer(i_Szene)) {
            ++i_Szene;
            t_SzenenStart = now;
        }
    }
    if (m_Maus.ReadMouse(m_Cursor) == MOUSE_BUTTON0) b_Laeuft = false;
    return result;
}

void Extro::TastenKlick()
{
    if (b_Geladen) b_Laeuft = false;
}

void Extro::DrawBild()
{
    m_Bild.SetFrame(0);
    m_Bild.SetPosition(0, 0);
    m_Bild.Draw();
}

void Extro::DrawZeile(UINT zeile)
{
    m_Text.SetFrame(zeile);
    m_Text.SetPosition(100, 100);
    m_Text.Draw();
}

void Extro::Draw()
{
    if (i_Szene <= 7) return;
    // The last two scenes are caught before the general rule: 33 would count as phase 1 and fade
    // the text out, where the picture should fade instead.
    if (i_Szene == kLetzteSzene) {
        DrawZeile(7);
        return;
    }
    if (i_Szene == 33) {
        if (i_BildAlpha > 0) --i_BildAlpha;
        m_Bild.SetColor(WeissMitAlpha(i_BildAlpha));
        DrawBild();
        DrawZeile(7);  // in the colour line 7 faded in with
        return;
    }
    DrawBild();
    if (i_Szene < 11) return;
    const int phase = (i_Szene - 11) % 3;
    const UINT zeile = static_cast<UINT>((i_Szene - 11) / 3);
    if (phase == 2) return;  // the picture alone for a while
    // A full fade takes 255 draws, which fit into 6000 ms at up to about 23 ms each. Fading out
    // starts from whatever value was reached.
    if (phase == 0 && i_TextAlpha < 255) ++i_TextAlpha;
    if (phase == 1 && i_TextAlpha > 0) --i_TextAlpha;
    m_Text.SetColor(WeissMitAlpha(i_TextAlpha));
    DrawZeile(zeile);
}
