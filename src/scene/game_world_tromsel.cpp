// The hero's step: floor, shot, wand, ducking, walking and jumping, once per play update.
#include "level/feld.h"
#include "scene/game_world.h"
#include "sound/sound.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float kLaufen = 100.0f;            // pixels per second, walking and falling
constexpr float kSteigen = 200.0f;           // rising, against the fall: about 100 up
constexpr float kSteigenHoechstens = -7.0f;  // pixels per step
constexpr int kSprungHoehe = -40;

constexpr int kStaubJeLandungen = 5;
constexpr int kFundJeSteine = 7;
// What a removed stone may leave behind: diamond, coin, surprise.
constexpr int kFunde[] = {32, 34, 46};

constexpr int kRechteckTest = 6;
constexpr int kSchussGroesse = 16;
constexpr float kFeldLinks = 80.0f, kFeldRechts = 720.0f;

int Zelle(int pixel) { return pixel / FELD_ZELLE; }

}  // namespace

void GameWorld::UpdateTromsel(int word, CTromsel& held)
{
    m_Timer.Tick();
    const float dt = m_Timer.GetDelta();
    float dx = 0.0f, dy = 0.0f;

    Boden(held, dt * kLaufen, dy, word);
    Schuss(held, word, dt);
    Zauberstab(held, word);
    if (word & CMD_DOWN) {
        // Ducking: no walking, no jump.
        held.SetStatusByCommand(word);
        held.MoveBy(0.0f, dy);
        return;
    }
    Laufen(held, word, dt, dx);
    Springen(held, word, dt, dx, dy);
    held.SetStatusByCommand(word);
    held.MoveBy(dx, dy);
}

// Item markers are no floor for the hero.
void GameWorld::Boden(CTromsel& held, float fall, float& dy, int& word)
{
    const int x = held.GetX(), y = held.GetY();
    const int row = int((float(y) + TROMSEL_GROESSE + fall) * 0.025f);
    if (GetFeld(Zelle(x + 5), row) > 0 || GetFeld(Zelle(x + 32), row) > 0) {
        if (b_InDerLuft && std::rand() % kStaubJeLandungen == 0) {
            SpieleSample(s_Pump);
            Effekt& staub = m_Effekt[EFFEKT_WOLKE];
            staub.b_Aktiv = true;
            staub.m_Sprite.SetPosition(float(x + 5), float(y + 20));
            staub.m_Sprite.SetAnimation(true, 2, 0, 12, 5);
        }
        b_InDerLuft = false;
        i_SprungWeg = 0;
        b_Springt = false;
        dy = float(row * FELD_ZELLE - TROMSEL_GROESSE - y);  // feet onto the floor cell
    } else {
        b_InDerLuft = true;
        word |= CMD_LUFT;
        dy = fall;
    }
}

// Enter throws a fireball, one at a time, straight ahead in the facing direction.
void GameWorld::Schuss(CTromsel& held, int word, float dt)
{
    SchussFliegt(dt);
    if ((word & CMD_ENTER) && i_SchussRichtung == 0 && i_Feuerbaelle > 0) {
        --i_Feuerbaelle;
        i_SchussRichtung = held.i_Richtung;
        m_Schuss.SetPosition(float(held.GetX() + 8), float(held.GetY() + 8));
    }
}

// A shot ends at the first cell that would stop the hero, at the play field's edge, or in
// the first monster it hits; that monster dies unless it is one that never moves.
void GameWorld::SchussFliegt(float dt)
{
    if (i_SchussRichtung == 0) return;
    const float v = dt * SCHUSS_SPEED * (i_SchussRichtung == RICHTUNG_RECHTS ? 1.0f : -1.0f);
    m_Schuss.SetPosition(m_Schuss.f_PosX + v, m_Schuss.f_PosY);
    const int mx = int(m_Schuss.f_PosX) + kSchussGroesse / 2, my = int(m_Schuss.f_PosY) + kSchussGroesse / 2;
    if (m_Schuss.f_PosX < kFeldLinks || m_Schuss.f_PosX + kSchussGroesse > kFeldRechts ||
        GetFeld(Zelle(mx), Zelle(my)) > 0) {
        i_SchussRichtung = 0;
        return;
    }
    for (int j = 0; j < MONSTER_AKTIV; ++j) {
        CFigur& m = m_Monster[j];
        if (!m.b_Aktiv || m.i_Verhalten == 0 || m.i_Status == FIGUR_STIRBT) continue;
        if (!m_Schuss.TestKollision(m.m_Sprite, kRechteckTest)) continue;
        m.SetStatus(FIGUR_STIRBT, 1);
        i_SchussRichtung = 0;
        return;
    }
}

// One stroke per key press: the key must be released before the next.
void GameWorld::Zauberstab(CTromsel& held, int word)
{
    if (!(word & CMD_CTRL) || !b_Zauberstab) {
        b_ZauberBereit = true;
        return;
    }
    if (b_ZauberBereit) {
        const int x = held.GetX(), y = held.GetY();
        const bool rechts = held.i_Richtung == RICHTUNG_RECHTS;
        const int c = Zelle(rechts ? x + 71 : x - 35);
        const int r = (word & CMD_DOWN) ? Zelle(rechts ? y + 76 : y + 65) : Zelle(y + 18);
        Effekt& zauber = m_Effekt[EFFEKT_ZAUBER];
        switch (ZauberAufFeld(GetFeld(c, r))) {
            case Zauberwirkung::SteinHin:
                SetFeld(c, r, STEIN_WAECHST);
                SpieleSample(s_SteinHin);
                zauber.m_Sprite.SetAnimation(true, 2, 0, 4, 50);
                zauber.m_Sprite.SetPosition(float(c * FELD_ZELLE), float(r * FELD_ZELLE));
                zauber.b_Aktiv = true;
                break;
            case Zauberwirkung::SteinFest: SpieleSample(s_SteinNicht); break;
            case Zauberwirkung::SteinWeg:
                SetFeld(c, r, STEIN_BRICHT);
                zauber.m_Sprite.SetAnimation(false, 1, UINT(5 * i_Welt), UINT(5 * i_Welt + 4), 50);
                zauber.m_Sprite.SetPosition(float(c * FELD_ZELLE), float(r * FELD_ZELLE));
                zauber.b_Aktiv = true;
                SpieleSample(s_SteinWeg);
                if (std::rand() % kFundJeSteine == 0)
                    SetBonus(BONUS_SLOT_STEIN, c * FELD_ZELLE, r * FELD_ZELLE, kFunde[std::rand() % 3]);
                break;
            case Zauberwirkung::Nichts: break;
        }
    }
    b_ZauberBereit = false;
}

// A step against the facing only turns the hero round; walls stop him flush with them.
void GameWorld::Laufen(CTromsel& held, int& word, float dt, float& dx)
{
    const int x = held.GetX(), y = held.GetY();
    if (word & CMD_LEFT) {
        if (held.i_Richtung == RICHTUNG_RECHTS) {
            held.i_Richtung = RICHTUNG_LINKS;
            word -= CMD_LEFT;
        } else {
            dx = -dt * kLaufen;
            const int c = Zelle(int(float(x) + dx));
            if (GetFeld(c, Zelle(y + 30)) > 0 || GetFeld(c, Zelle(y + 10)) > 0) {
                held.SetPosition(float(Zelle(x + 10) * FELD_ZELLE), float(y));
                dx = 0.0f;
            }
        }
    }
    if (word & CMD_RIGHT) {
        if (held.i_Richtung == RICHTUNG_LINKS) {
            held.i_Richtung = RICHTUNG_RECHTS;
            word -= CMD_RIGHT;
        } else {
            dx += dt * kLaufen;
            const int c = Zelle(int(float(x + 36) + dx));
            if (GetFeld(c, Zelle(y + 30)) > 0 || GetFeld(c, Zelle(y + 10)) > 0) {
                held.SetPosition(float(Zelle(x + 48) * FELD_ZELLE - TROMSEL_GROESSE), float(y));
                dx = 0.0f;
            }
        }
    }
}

// Up starts a jump from the floor; it rises until 40 pixels are counted or the head bumps.
void GameWorld::Springen(CTromsel& held, int word, float dt, float& dx, float& dy)
{
    if (word & CMD_UP) {
        if (!b_Springt) SpieleSample(s_Spring);
        b_Springt = true;
    } else {
        i_SprungWeg = kSprungHoehe;
        b_Springt = false;
    }
    if (!b_Springt || i_SprungWeg <= kSprungHoehe) return;

    dy = std::max(dy - dt * kSteigen, kSteigenHoechstens);
    const int x = held.GetX();
    const int h = int(float(held.GetY()) + dy);
    if (GetFeld(Zelle(x), Zelle(h)) > 0 || GetFeld(Zelle(x + 36), Zelle(h)) > 0) {
        const int c = Zelle(x + 18), r = Zelle(h);
        SetFeld(c, r, FeldNachKopfstoss(GetFeld(c, r)));
        dy = -1.0f;
        dx = 0.0f;
        i_SprungWeg = kSprungHoehe;
    } else {
        i_SprungWeg = int(float(i_SprungWeg) + dy);
    }
}
