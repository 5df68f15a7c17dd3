/*
 * Runs the menu, info and game-over pages on one shared fade. Each update first lets Blende move
 * i_Alpha; a click stores i_NextState and turns the fade downwards, and the update that reaches 0
 * returns that state. Options, own levels and quitting return theirs at once. Keys take the
 * mouse's path: NaechsterBereich moves the cursor, and TastenKlick leaves a click for the next
 * update.
 */
#include "screens/title_menu.h"

#include "platform/language.h"
#include "platform/settings.h"
#include "sound/sound.h"
#include "sprite/farbe.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;

bool In(const KlickBereich& b, int x) { return x > b.links && x < b.rechts; }

// NaechsterBereich depends on this order; the corner is not among its stops.
constexpr KlickBereich kBereiche[] = {kNeuesSpiel, kWeiterspielen, kInfo, kBeenden};  // left to right

int Mitte(const KlickBereich& b) { return (b.links + b.rechts) / 2; }

// The info page's key caps show the first keys; a player who moved any is sent to the options.
bool TastenGeaendert()
{
    const Keymap& jetzt = settings().keys;
    const Keymap anfang = Keymap::defaults();
    return !std::equal(std::begin(jetzt.keys), std::end(jetzt.keys), std::begin(anfang.keys));
}
constexpr int kHinweisX = 260, kHinweisY = 395;  // below the keys, above the advice

}  // namespace

void TitleMenu::Load(HINSTANCE instance)
{
    if (b_Geladen) return;  // a second entry reloads nothing and restarts nothing
    m_Titelbild.LoadSprite2D(800, 600, "bilder/menu/titelbild.png", kKey);
    m_Spotlight.LoadSprite2D(800, 600, "bilder/menu/titel_spotlight.png", kKey);
    m_Infobild.LoadSprite2D(800, 600, "bilder/menu/Intro_Hintergrund_800x600.png", kKey);
    m_Schrift.Load();
    m_Maus.b_Anlegen(g_hWnd, instance, 1);
    // x 0 lies in no band, so a click before the cursor moves chooses nothing.
    SetCursorPos(0, 0);
    m_Cursor[0] = m_Cursor[1] = 0.0f;
    i_Alpha = 0;
    b_Einblenden = true;
    s_Musik = LadeSampleOhneLoopRuf("Musik/musik_menu.mp3");  // plays once
    SpieleSample(s_Musik);
    b_Geladen = true;
}

bool TitleMenu::Blende()
{
    if (i_Alpha < 254 && b_Einblenden) i_Alpha += 2;
    if (i_Alpha > 0 && !b_Einblenden) i_Alpha -= 2;
    // Steps of 2 from 0 keep the alpha even, so a fade-out lands exactly on 0. A fade-in has
    // already left 0 by this point, so 0 here means a fade-out has ended, and the direction is
    // turned for the next page.
    if (i_Alpha != 0) return false;
    b_Einblenden = true;
    return true;
}

// A key click is taken by the update after it, whatever that update does with it.
bool TitleMenu::Geklickt(int mausCode)
{
    const bool taste = b_TastenKlick;
    b_TastenKlick = false;
    return mausCode == MOUSE_BUTTON0 || taste;
}

GameState TitleMenu::UpdateMenu()
{
    if (Blende()) {
        // A key click from the last moment of the fade must not count on the next page.
        b_TastenKlick = false;
        return i_NextState;
    }
    const bool klick = Geklickt(m_Maus.ReadMouse(m_Cursor));
    m_Spotlight.SetFrame(0);
    // The cursor's place in the picture, whatever the window's place on the desktop.
    POINT p{};
    GetCursorPos(&p);
    m_Cursor[0] = static_cast<float>(p.x);
    m_Cursor[1] = static_cast<float>(p.y);
    if (!klick) return StateMenu;
    const int x = p.x;
    // Open only while no fade-out is running, so the corner cannot overrule a choice already made.
    // y 517 to 550 leads to the own levels, 551 and below to the options.
    if (In(kEcke, x) && p.y > kEigeneLevelOben && b_Einblenden)
        return p.y > kOptionenOben ? StateOptionen : StateEigeneLevel;
    if (In(kNeuesSpiel, x)) {
        i_NextState = StateWorldMap;
        // The music ends as the fade begins; on the way to the info page it plays on.
        StoppeAlleSounds();
        b_Einblenden = false;
    } else if (In(kInfo, x)) {
        i_NextState = StateInfo;
        b_Einblenden = false;
    } else if (In(kWeiterspielen, x)) {
        i_NextState = StateLoadGame;
        StoppeAlleSounds();
        b_Einblenden = false;
    } else if (In(kBeenden, x)) {
        b_Einblenden = false;
        return StateQuit;
    }
    return StateMenu;
}

// Returns bleiben, the page's own state, until the fade-out ends; a click anywhere leads to the
// menu.
GameState TitleMenu::UpdateBild(GameState bleiben)
{
    if (Blende()) {
        b_TastenKlick = false;
        return i_NextState;
    }
    if (Geklickt(m_Maus.ReadMouse(m_Cursor))) {
        i_NextState = StateMenu;
        b_Einblenden = false;
    }
    return bleiben;
}

GameState TitleMenu::UpdateInfo() { return UpdateBild(StateInfo); }

GameState TitleMenu::UpdateGameOver() { return UpdateBild(StateGameOver); }

void TitleMenu::NaechsterBereich(int richtung)
{
    POINT p{};
    GetCursorPos(&p);
    int ziel = p.x;
    // Rightwards the first centre beyond the cursor ends the search; leftwards the last one before
    // it remains. From 390 that is 530 or 195. With no band on that side the cursor stays where it
    // is.
    for (const KlickBereich& b : kBereiche) {
        const int m = Mitte(b);
        if (richtung > 0 && m > p.x) {
            ziel = m;
            break;
        }
        if (richtung < 0 && m < p.x) ziel = m;
    }
    SetCursorPos(ziel, p.y);
    m_Cursor[0] = static_cast<float>(ziel);  // the spotlight follows at once
}

void TitleMenu::TastenKlick() { b_TastenKlick = true; }

void TitleMenu::DrawMenu()
{
    m_Spotlight.SetFrame(0);
    m_Spotlight.SetPosition(0, 0);
    m_Spotlight.Draw();
    // The light at the cursor waits until the fade-in is nearly done, at alpha 252.
    if (i_Alpha > 250) {
        m_Spotlight.SetFrame(1);
        m_Spotlight.SetPosition(m_Cursor[0] - 140, 400);
        m_Spotlight.Draw();
    }
    // Drawn last, so the title picture fades in over the spotlight pictures.
    m_Titelbild.SetFrame(0);
    m_Titelbild.SetPosition(0, 0);
    m_Titelbild.SetColor(WeissMitAlpha(i_Alpha));
    m_Titelbild.Draw();
}

void TitleMenu::DrawBild(UINT frame)
{
    m_Infobild.SetFrame(frame);
    m_Infobild.SetPosition(0, 0);
    m_Infobild.SetColor(WeissMitAlpha(i_Alpha));
    m_Infobild.Draw();
}

void TitleMenu::DrawInfo()
{
    DrawBild(0);
    if (TastenGeaendert())
        m_Schrift.Text(_("Tasten geändert: siehe Optionen"), kHinweisX, kHinweisY, WeissMitAlpha(i_Alpha));
}

void TitleMenu::DrawGameOver() { DrawBild(1); }
