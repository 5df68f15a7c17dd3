// Building a level: the resets of every level start, the tile map and the slots from the
// layout, then the pictures and the set-up of the level's record.
#include "gfx/material.h"
#include "level/feld.h"
#include "level/level_data.h"
#include "level/level_setup.h"
#include "scene/bonus.h"
#include "scene/figur_setup.h"
#include "scene/game_world.h"
#include "scene/monster_setup.h"

#include <cstdlib>

namespace {

constexpr D3DCOLOR kFarbschluessel = 0xFFFF00FF;
constexpr int kCodeEingang = 49;  // the bonus-level entrance
constexpr int kLetzteZeile = 16;  // row 17 of a layout is wall and never read
constexpr UINT kHintergrundBreite = 640, kHintergrundHoehe = 560;

const char* const kHeldNormal = "bilder/tromsel_walk.png";
const char* const kHeldLicht = "bilder/tromsel_walk_Licht.png";
const char* const kHeldOhneStab = "bilder/tromsel_walk_nozauber.png";

// The level lights: z in front of the picture plane, a linear fall-off.
constexpr float kLichtZ = 10.0f;
constexpr float kLichtDaempfung0 = 0.02f, kLichtDaempfung1 = 0.02f, kLichtDaempfung2 = 0.0f;

// Layout row r, column c is the tile-map cell (c - 1, r - 2) at pixel (-40 + 40c, -80 + 40r).
// Items and monsters take the next free slot in reading order; a preview only counts them.
void LeseLayout(GameWorld& welt, const LevelCells& daten, int letzteSpalte, bool bVoll)
{
    for (int r = 0; r <= kLetzteZeile; ++r) {
        for (int c = 0; c <= letzteSpalte; ++c) {
            const std::int16_t code = daten[r][c];
            const int zx = c - 1, zy = r - 2;
            const int x = FELD_ZELLE * zx, y = FELD_ZELLE * zy;
            if (code < CODE_BONUS_ERSTER) {
                welt.SetFeld(zx, zy, code);
            } else if (code < MONSTER_ERSTER) {
                if (bVoll) welt.SetBonus(welt.i_AnzahlBonus, x, y, code);
                welt.SetFeld(zx, zy, FELD_MARKE);
                ++welt.i_AnzahlBonus;
            } else {
                if (bVoll) welt.SetMonster(welt.i_AnzahlMonster, x, y, code);
                welt.SetFeld(zx, zy, FELD_LEER);
                ++welt.i_AnzahlMonster;
            }
        }
    }
}

bool ZeigtBild(const Sprite& s, const char* datei) { return s.p_Material && s.p_Material->c_Dateiname == datei; }

void HeldAufstellen(GameWorld& welt, const LevelBeschreibung& level)
{
    const char* bild = nullptr;
    switch (level.held) {
        case HeldBild::NachLicht: bild = welt.b_HeldLicht ? kHeldLicht : kHeldNormal; break;
        case HeldBild::OhneStab:
            bild = kHeldOhneStab;
            welt.b_Zauberstab = false;
            break;
        case HeldBild::Behalten:
            // The wand comes back with every level; so does its picture when the first
            // level, played or only looked at on the map, took it away.
            if (ZeigtBild(welt.m_Tromsel, kHeldOhneStab)) bild = kHeldNormal;
            break;
    }
    // A load puts the sprite at (0, 0), so the picture comes before the start position.
    if (bild != nullptr) welt.m_Tromsel.LoadSprite2D(TROMSEL_GROESSE, TROMSEL_GROESSE, bild, kFarbschluessel);
    welt.m_Tromsel.SetPosition(float(level.heldX), float(level.heldY));
}

void LadeBilder(GameWorld& welt, const LevelBeschreibung& level)
{
    welt.m_Steine.LoadSprite2D(FELD_ZELLE, FELD_ZELLE, level.steine, kFarbschluessel);
    if (level.zellen > 0)
        welt.m_Hintergrund.LoadSprite2DGrid(kHintergrundBreite, kHintergrundHoehe, level.hintergrund, kFarbschluessel,
                                            level.zellen);
    else
        welt.m_Hintergrund.LoadSprite2D(kHintergrundBreite, kHintergrundHoehe, level.hintergrund, kFarbschluessel);
}

void SetzeDekoration(Effekt& effekt, const Dekoration& deko)
{
    Sprite& s = effekt.m_Sprite;
    if (deko.datei != nullptr) s.LoadSprite2D(deko.breite, deko.hoehe, deko.datei, kFarbschluessel);
    s.SetAnimation(deko.pingPong, deko.wiederholungen, deko.erstes, deko.letztes, deko.intervall);
    s.SetPosition(deko.x, deko.y);
    s.SetColor(deko.farbe);
    effekt.b_Aktiv = deko.aktiv;
}

DirectxLight& WaehleLicht(GameWorld& welt, LichtWahl wahl)
{
    switch (wahl) {
        case LichtWahl::Licht0: return welt.m_Licht0;
        case LichtWahl::Held: return welt.m_HeldLicht;
        case LichtWahl::Level: break;
    }
    return welt.m_LevelLicht;
}

void SetzeLicht(GameWorld& welt, const LichtSetzen& eintrag)
{
    DirectxLight& licht = WaehleLicht(welt, eintrag.licht);
    if (eintrag.beschreiben)
        licht.SetPonit(eintrag.dr, eintrag.dg, eintrag.db, eintrag.ar, eintrag.ag, eintrag.ab, eintrag.x, eintrag.y,
                       kLichtZ, kLichtDaempfung0, kLichtDaempfung1, kLichtDaempfung2, eintrag.range);
    licht.SwitchLight(eintrag.schalter == Schalter::An ||
                      (eintrag.schalter == Schalter::WieHeldLicht && welt.b_HeldLicht));
}

// What a level sets up for play: its own items, decorations, figures, lights and lighting.
void RichteEin(GameWorld& welt, const LevelBeschreibung& level)
{
    for (const DirektBonus& b : level.boni) {
        CBonus& bonus = welt.m_Bonus[b.slot];
        if (b.art == DirektArt::Lichtschalter)
            bonus.SetLichtschalter(b.x, b.y);
        else
            bonus.SetDiamant41(b.x, b.y);
    }
    for (const Dekoration& d : level.deko) SetzeDekoration(welt.m_Effekt[d.slot], d);
    for (const LevelFigur& f : level.figuren) {
        FigurAufbau aufbau = f.aufbau;
        if (f.speedStreuung > 0) aufbau.f_Speed += float(std::rand() % f.speedStreuung);
        FigurAufstellen(welt.m_Monster[f.slot], aufbau);
    }
    for (const LichtSetzen& l : level.lichter) SetzeLicht(welt, l);
    if (level.ambient != 0) {
        welt.m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE);
        welt.m_ScreenBase.m_Interface.SetRenderState(D3DRS_AMBIENT, level.ambient);
    }
    if (level.lichtAn != LichtAn::Behalten) welt.b_LichtAn = level.lichtAn == LichtAn::An;
}

void BaueLevel(GameWorld& welt, const LevelBeschreibung& level, bool bVoll)
{
    welt.i_AnzahlBonus = 0;
    welt.i_AnzahlMonster = 0;
    if (level.eingang.wert != 0) {
        welt.SetBonus(0, level.eingang.x, level.eingang.y, kCodeEingang);
        welt.m_Bonus[0].i_Wert = level.eingang.wert;
        welt.i_AnzahlBonus = 1;
    }
    welt.i_Welt = level.welt;

    if (const LevelCells* daten = GetLevelData(level.level)) LeseLayout(welt, *daten, level.letzteSpalte, bVoll);

    HeldAufstellen(welt, level);
    LadeBilder(welt, level);

    if (bVoll || level.auchVorschau) RichteEin(welt, level);
    if (bVoll && level.eigenerSchritt != nullptr) level.eigenerSchritt(welt);
}

}  // namespace

void GameWorld::LoadLevel(bool bVoll)
{
    b_Gewonnen = false;
    for (int i = 0; i < SLOT_ANZAHL; ++i) {
        m_Effekt[i].b_Aktiv = false;
        m_Bonus[i].b_Aktiv = false;
        m_Monster[i].b_Aktiv = false;
        m_Monster[i].i_Verhalten = 0;
    }
    m_Tromsel.SetStatus(TROMSEL_ERSCHEINT);
    i_AnzahlBonus = 0;
    i_AnzahlMonster = 0;
    b_MonsterNormal = true;
    b_Zauberstab = true;
    b_Vertauscht = false;
    i_SchussRichtung = 0;  // a fireball in flight does not fly on into the next level
    m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);

    // Numbers without a level (0, and 46 after the treasure) stop after the resets.
    if (const LevelBeschreibung* level = FindeLevelBeschreibung(i_Level)) BaueLevel(*this, *level, bVoll);
}
