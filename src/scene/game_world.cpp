#include "scene/game_world.h"

#include "level/level_setup.h"

#include "sound/sound.h"
#include "sprite/spieluhr.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The door is reached when the hero stands in this window around its home (all strict).
constexpr float kTuerLinks = -2.0f, kTuerRechts = 7.0f, kTuerOben = -5.0f, kTuerUnten = 10.0f;


constexpr float kSchatzX = 650.0f, kSchatzY = 520.0f;  // where the treasure's door moves to
constexpr LONGLONG kSchatzRuheMs = 100000000;

constexpr float kMonsterLangsam = 0.002f;  // the time item's crawl, seconds per frame
constexpr D3DCOLOR kHeldNormal = 0xFFFFFFFF;

// Five digits is all the score panel holds.
constexpr int kPunkteHoechstens = 99999;

// The per-frame play of the level light of level number `level`; null when it has none.
const LevelLichtSpiel* LichtSpielVon(int level)
{
    const LevelBeschreibung* l = FindeLevelBeschreibung(level);
    return l && l->lichtSpiel.art != LichtSpiel::Keins ? &l->lichtSpiel : nullptr;
}

}  // namespace

int FeuerballBild(int feuerbaelle)
{
    // Frames 4, 3, 2 show one, two, three fireballs; four show none, like none at all.
    return feuerbaelle >= 1 && feuerbaelle <= 3 ? 5 - feuerbaelle : -1;
}

void PunkteZiffern(int punkte, UINT ziffern[5])
{
    int rest = std::clamp(punkte, 0, kPunkteHoechstens);
    for (int k = 0, stelle = 10000; k < 5; ++k, stelle /= 10) {
        ziffern[k] = UINT(rest / stelle);
        rest %= stelle;
    }
}

GameWorld::GameWorld()
{
    for (CFigur& figur : m_Monster) figur.SetFeldZeiger(&m_Feld);
    m_Timer.Start();
}

std::int16_t GameWorld::GetFeld(int x, int y) const { return m_Feld.Get(x, y); }

void GameWorld::SetFeld(int x, int y, std::int16_t code) { m_Feld.Set(x, y, code); }

void GameWorld::BonusVerbraucht(int slot)
{
    CBonus& b = m_Bonus[slot];
    b.b_Aktiv = false;
    SetFeld(int(b.f_HeimX * 0.025f), int(b.f_HeimY * 0.025f), FELD_LEER);
}

void GameWorld::Update()
{
    int word = m_Tastatur.ReadKeyboard();
    // Poison: right becomes left and left becomes right.
    if (b_Vertauscht) {
        if (word & CMD_RIGHT)
            word -= 1;
        else if (word & CMD_LEFT)
            word += 1;
    }
    UpdateTromsel(word, m_Tromsel);

    for (int i = 0; i < SLOT_ANZAHL; ++i) {
        CBonus& b = m_Bonus[i];
        if (!b.TrifftHeld(m_Tromsel)) continue;
        if (b.i_Typ == BONUS_TUER && !b.b_Anfang && TuerErreicht(b)) return;
        BonusNehmen(i);
    }
    MonsterKontakt();
    Verletzung();
}

bool GameWorld::TuerErreicht(CBonus& tuer)
{
    const float dx = float(m_Tromsel.GetX()) - tuer.f_HeimX;
    const float dy = float(m_Tromsel.GetY()) - tuer.f_HeimY;
    if (!(dx > kTuerLinks && dx < kTuerRechts && dy > kTuerOben && dy < kTuerUnten)) {
        b_Gewonnen = false;
        return false;
    }
    SpieleSample(s_LevelWin);
    if (i_Level < LEVEL_LETZTER) {
        b_Gewonnen = true;
        m_Tromsel.SetStatus(TROMSEL_JUBELT);
    } else if (i_Level == LEVEL_SPIELENDE) {
        b_Gewonnen = true;
        m_Tromsel.SetStatus(TROMSEL_JUBELT);
        return true;
    } else {
        Schatzfund(tuer);
    }
    return false;
}

// The last level's door is the treasure: the chest opens, the monsters go, the money comes
// back, the light comes on, and the door moves to the corner to be reached once more.
void GameWorld::Schatzfund(CBonus& tuer)
{
    tuer.SetPosition(kSchatzX, kSchatzY);
    i_EnergieVerlust = ENERGIE_VOLL;
    m_Effekt[EFFEKT_TRUHE].m_Sprite.SetAnimation(true, -1, 2, 3, 100);
    m_Effekt[EFFEKT_PREIS].b_Aktiv = true;
    for (int j = 0; j < MONSTER_AKTIV; ++j) {
        m_Monster[j].b_Aktiv = false;
        m_Monster[j].Init(0.0f, 0.0f, 0.0f, 6, kSchatzRuheMs, 0);
    }
    for (int i = 0; i < 10; ++i) {
        if (m_Bonus[i].i_Typ == BONUS_GELD) m_Bonus[i].b_Aktiv = true;
    }
    b_Gewonnen = false;
    b_LichtAn = false;
    i_Level = LEVEL_SPIELENDE;
}

// Only the first contact starts a hurt sequence; contacts during one are ignored.
void GameWorld::MonsterKontakt()
{
    if (b_Transparent) return;
    for (int j = 0; j < MONSTER_AKTIV; ++j) {
        if (m_Monster[j].TrifftHeld(m_Tromsel) && i_Treffer == 0) {
            i_Treffer = 1;
            SpieleSample(s_Energie);
        }
    }
}

// One contact costs an energy point on every odd count, 13 points over 25 updates.
void GameWorld::Verletzung()
{
    if (i_Treffer % 2 == 0) {
        if (i_Treffer > 1) ++i_Treffer;
        return;
    }
    ++i_EnergieVerlust;
    if (i_EnergieVerlust > ENERGIE_LEER) {
        i_EnergieVerlust = ENERGIE_VOLL;
        b_Gewonnen = false;
        if (!b_Unverwundbar) {
            b_Verloren = true;
            m_Tromsel.SetStatus(TROMSEL_STIRBT);
        }
    }
    if (++i_Treffer > TREFFER_DAUER) i_Treffer = 0;
}

// The order is the drawing order of the pieces: the random numbers and the stones' growth
// depend on it.
void GameWorld::Animieren()
{
    if (b_LichtAn) LichtWeiter();
    for (int i = 0; i < BONUS_GEZEICHNET; ++i) m_Bonus[i].Animieren();
    EffekteWeiter(EFFEKT_HINTEN_ERSTER, EFFEKT_HINTEN_LETZTER);
    m_FeldBild = m_Feld;
    m_Feld.Weiter();

    // The frame time was measured by the hero's step; the time item slows the monsters.
    const float dt = b_MonsterNormal ? m_Timer.GetDelta() : kMonsterLangsam;
    for (int j = 0; j < MONSTER_AKTIV; ++j) m_Monster[j].Schritt(dt);

    EffekteWeiter(0, EFFEKT_HINTEN_ERSTER - 1);
    EffekteWeiter(EFFEKT_HINTEN_LETZTER + 1, EFFEKT_VORNE_LETZTER);

    if ((b_Transparent || !b_MonsterNormal) && Spielzeit() > t_Zeitbonus + ZEITBONUS_MS) {
        b_Transparent = false;
        b_MonsterNormal = true;
        m_Tromsel.SetColor(kHeldNormal);
    }
    // While hurt the hero blinks, and its frames turn only while shown.
    if (i_Treffer % 2 == 0) m_Tromsel.Animieren();
}

void GameWorld::LichtWeiter()
{
    i_LampenBild = m_Effekt[EFFEKT_TRUHE].m_Sprite.i_Frame;
    const LevelLichtSpiel* l = LichtSpielVon(i_Level);
    if (l && l->art == LichtSpiel::Flackern) {
        i_Flackern[0] = std::rand();
        i_Flackern[1] = std::rand();
    }
}

void GameWorld::EffekteWeiter(int erster, int letzter)
{
    for (int i = erster; i <= letzter; ++i) {
        Effekt& e = m_Effekt[i];
        e.b_Gezeigt = e.b_Aktiv;
        if (e.b_Aktiv) e.b_Aktiv = e.m_Sprite.Animate();
    }
}

void GameWorld::Render()
{
    m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
    RenderAnzeige();
    if (b_LichtAn) RenderLicht();

    m_Hintergrund.SetPosition(80.0f, 0.0f);
    m_Hintergrund.DrawGrid();
    for (int i = 0; i < BONUS_GEZEICHNET; ++i) m_Bonus[i].Draw();
    RenderEffekte(EFFEKT_HINTEN_ERSTER, EFFEKT_HINTEN_LETZTER);
    m_FeldBild.Zeichnen(m_Steine);
    for (int j = 0; j < MONSTER_AKTIV; ++j) m_Monster[j].Draw();
    RenderEffekte(0, EFFEKT_HINTEN_ERSTER - 1);
    RenderEffekte(EFFEKT_HINTEN_LETZTER + 1, EFFEKT_VORNE_LETZTER);

    if (i_SchussRichtung != 0) {
        // A fireball glows by itself, in dark levels too.
        m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
        m_Schuss.Draw();
        if (b_LichtAn) m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE);
    }
    // While hurt the hero blinks: shown on even counts only.
    if (i_Treffer % 2 == 0) m_Tromsel.Draw();
}

void GameWorld::RenderAnzeige()
{
    // The bar slides down behind the frame picture as energy is lost.
    m_Energie.SetPosition(29.0f, float(101 + i_EnergieVerlust));
    m_Energie.Draw();
    m_Oberbild.Draw();
    if (b_BigKey) {
        m_Anzeige.SetPosition(743.0f, 150.0f);
        m_Anzeige.SetFrame(0);
        m_Anzeige.Draw();
    }
    if (b_BigSchloss) {
        m_Anzeige.SetPosition(743.0f, 295.0f);
        m_Anzeige.SetFrame(1);
        m_Anzeige.Draw();
    }
    const int bild = FeuerballBild(i_Feuerbaelle);
    if (bild >= 0) {
        m_Anzeige.SetPosition(17.0f, 250.0f);
        m_Anzeige.SetFrame(UINT(bild));
        m_Anzeige.Draw();
    }
    UINT ziffern[5];
    PunkteZiffern(i_Punkte, ziffern);
    for (int k = 0; k < 5; ++k) {
        m_Zahlen.SetPosition(float(50 + 22 * k), 570.0f);
        m_Zahlen.SetFrame(ziffern[k]);
        m_Zahlen.Draw();
    }
}

void GameWorld::RenderLicht()
{
    m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE);
    if (b_HeldLicht) {
        m_HeldLicht.SetPonit(0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, float(m_Tromsel.GetX()), float(m_Tromsel.GetY()),
                             10.0f, 0.001f, 0.002f, 0.0f, 400.0f);
    }
    if (const LevelLichtSpiel* l = LichtSpielVon(i_Level)) {
        if (l->art == LichtSpiel::Lampe) {
            const float f = float(i_LampenBild);
            m_LevelLicht.SetPonit(300, 300, 300, 100, 100, 100, l->x - 20.0f * f, l->y, 10, 0.02f, 0.02f, 0, 300);
        } else {
            const int r1 = i_Flackern[0], r2 = i_Flackern[1];
            m_LevelLicht.SetPonit(1, float(10 + r2 % l->streuung), 1, float(5 + r1 % l->streuung), 1, 1, l->x, l->y, 10,
                                  0.02f, 0.02f, 0, 300);
        }
    }
}

void GameWorld::RenderEffekte(int erster, int letzter)
{
    for (int i = erster; i <= letzter; ++i)
        if (m_Effekt[i].b_Gezeigt) m_Effekt[i].m_Sprite.Draw();
}
