// Building a level: the resets of every level start, the tile map, the slots, the hero's start,
// the pictures and the lighting from the level's file, then the set-up of a shipped level's
// record and the steps of its own that the record names. A player's level has no record.
#include "gfx/material.h"
#include "level/layout.h"
#include "level/level_file.h"
#include "level/level_setup.h"
#include "level/shipped_levels.h"
#include "scene/figur_setup.h"
#include "scene/game_world.h"
#include "scene/level_bilder.h"
#include "scene/monster_setup.h"
#include "sound/sound.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr D3DCOLOR kFarbschluessel = 0xFFFF00FF;
constexpr int kCodeEingang = 49;  // the bonus-level entrance

const char* const kHeldNormal = "bilder/tromsel_walk.png";
const char* const kHeldLicht = "bilder/tromsel_walk_Licht.png";
const char* const kHeldOhneStab = "bilder/tromsel_walk_nozauber.png";

// The level lights: z in front of the picture plane, a linear fall-off.
constexpr float kLichtZ = 10.0f;
constexpr float kLichtDaempfung0 = 0.02f, kLichtDaempfung1 = 0.02f, kLichtDaempfung2 = 0.0f;

// Items and monsters of the layout take the next free slot in reading order; a preview only
// counts them.
class Slotbelegung final : public Belegung {
public:
    Slotbelegung(GameWorld& welt, bool bVoll) : m_Welt(welt), b_Voll(bVoll) {}

    void Bonus(int x, int y, int code) override
    {
        if (b_Voll) m_Welt.SetBonus(m_Welt.i_AnzahlBonus, x, y, code);
        ++m_Welt.i_AnzahlBonus;
    }
    void Monster(int x, int y, int code) override
    {
        if (b_Voll) m_Welt.SetMonster(m_Welt.i_AnzahlMonster, x, y, code);
        ++m_Welt.i_AnzahlMonster;
    }

private:
    GameWorld& m_Welt;
    bool b_Voll;
};

bool ZeigtBild(const Sprite& s, const char* datei) { return s.p_Material && s.p_Material->c_Dateiname == datei; }

void HeldAufstellen(GameWorld& welt, const LevelFile& datei, const LevelBeschreibung& level)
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
    welt.m_Tromsel.SetPosition(float(datei.heroX), float(datei.heroY));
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

// What a level sets up for play: its own items, decorations, figures and lights, and the
// lighting of its file.
void RichteEin(GameWorld& welt, const LevelFile& datei, const LevelBeschreibung& level)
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
        if (f.art != 0)
            MonsterAufstellen(welt.m_Monster[f.slot], f.art, aufbau);
        else
            FigurAufstellen(welt.m_Monster[f.slot], aufbau);
    }
    for (const LichtSetzen& l : level.lichter) SetzeLicht(welt, l);
    if (datei.ambient != 0) {
        welt.m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE);
        welt.m_ScreenBase.m_Interface.SetRenderState(D3DRS_AMBIENT, datei.ambient);
    }
    if (datei.light != LevelLight::Kept) welt.b_LichtAn = datei.light == LevelLight::On;
}

// Level 45's own step.
constexpr int kPfadPunkte = 100;
constexpr int kMuenzSlots = 10;  // the coins lie in the first item slots
constexpr int kMuenzRunden = 100;
constexpr LONGLONG kMuenzTakt = 100;  // ms per path point

// A coin drops from somewhere above the screen, swaying to one side; the higher it starts,
// the faster it falls.
void Muenzpfad(D3DXVECTOR3 (&pfad)[kPfadPunkte])
{
    const int x0 = 80 + std::rand() % 560;
    const int y0 = -40 - std::rand() % 560;
    const float richtung = std::rand() % 2 == 0 ? 1.0f : -1.0f;
    const float fall = y0 < -300 ? 12.0f : 8.0f;
    pfad[0] = D3DXVECTOR3(float(x0), float(y0), 0.0f);
    for (int i = 1; i < kPfadPunkte; ++i) {
        const float schwung = 10.0f * richtung * float(std::sin(double(i / 5)));
        pfad[i] = D3DXVECTOR3(pfad[i - 1].x + schwung, pfad[i - 1].y + fall, 0.0f);
    }
}

// The monsters of the top row start again at the chest; speed and life time may get
// rand() mod streuung on top, drawn in that order.
struct Neustart {
    int slot;
    float x, y;
    int speed, speedStreuung;
    int nachStatus;
    LONGLONG leben;
    int lebenStreuung;
    int verhalten;
};
constexpr int kAufAb = BEW_SENKRECHT;
constexpr int kVierWege = BEW_WAAGRECHT | BEW_SENKRECHT;
constexpr int kSchraegZurueck = BEW_WIEDERKEHR | BEW_SCHRAEG;
constexpr int kBrechendZurueck = BEW_WIEDERKEHR | BEW_BRECHER | BEW_SCHRAEG;
constexpr LONGLONG kEwig = 100000000;
// clang-format off
constexpr Neustart kNeustarts[] = {
    {1, 400, 500, 50, 100, 6, kEwig, 0, kAufAb},
    {2, 400, 500, 140, 80, 7, 8000, 5000, kBrechendZurueck},
    {3, 350, 500, 50, 100, 6, kEwig, 0, kAufAb},
    {4, 400, 500, 40, 40, 8, 8000, 5000, kSchraegZurueck},
    {5, 430, 500, 50, 150, 6, kEwig, 0, kVierWege},
    {6, 400, 500, 80, 80, 8, 8000, 5000, kSchraegZurueck},
    {7, 400, 500, 140, 80, 8, 8000, 8000, kBrechendZurueck},
    {8, 400, 500, 80, 80, 7, 5000, 15000, kSchraegZurueck},
    {9, 400, 500, 80, 80, 7, 5000, 15000, kSchraegZurueck},
};
// clang-format on

int MitStreuung(int wert, int streuung) { return streuung > 0 ? wert + std::rand() % streuung : wert; }

// Level 45: falling coins, the monsters around the chest, the big door.
void Schatzkammer(GameWorld& welt)
{
    // Every coin gets its own copy of the path.
    for (int i = 0; i < kMuenzSlots; ++i) {
        CBonus& muenze = welt.m_Bonus[i];
        if (muenze.i_Typ != BONUS_GELD) continue;
        Muenzpfad(welt.m_Pfad);
        muenze.SetPathAnimation(false, kMuenzRunden, welt.m_Pfad, kPfadPunkte, kMuenzTakt);
    }

    for (const Neustart& n : kNeustarts) {
        const int speed = MitStreuung(n.speed, n.speedStreuung);
        const LONGLONG leben = n.leben + MitStreuung(0, n.lebenStreuung);
        CFigur& figur = welt.m_Monster[n.slot];
        figur.Init(n.x, n.y, float(speed), n.nachStatus, leben, n.verhalten);
        figur.b_Aktiv = true;
    }

    // The level has no key: its door opens only with both big items (test mode holds them).
    if (welt.b_Unverwundbar) {
        welt.b_BigKey = true;
        welt.b_BigSchloss = true;
    }
    if (welt.b_BigKey && welt.b_BigSchloss) {
        for (CBonus& tuer : welt.m_Bonus)
            if (tuer.i_Typ == BONUS_TUER) tuer.Anim(false);
    }
}

void EigenerSchrittDes(GameWorld& welt, EigenerSchritt schritt)
{
    switch (schritt) {
        case KeinSchritt: break;
        case Level40Musik: SpieleSample(welt.s_Musik); break;  // the meadow starts the world's music
        case Level45Schatz: Schatzkammer(welt); break;
    }
}

void BaueLevel(GameWorld& welt, const LevelFile& datei, const LevelBeschreibung& level, bool bVoll)
{
    welt.i_AnzahlBonus = 0;
    welt.i_AnzahlMonster = 0;
    // An entrance is made only to a bonus level that can be played.
    if (level.eingang.wert != 0 && ShippedLevel(level.eingang.wert / 10)) {
        welt.SetBonus(0, level.eingang.x, level.eingang.y, kCodeEingang);
        welt.m_Bonus[0].i_Wert = level.eingang.wert;
        welt.i_AnzahlBonus = 1;
    }
    welt.i_Welt = datei.world;
    LevelCells zellen;
    LevelZellen(datei, level, zellen);
    welt.SetzeLayout(zellen, level.letzteSpalte, bVoll);
    HeldAufstellen(welt, datei, level);
    LadeLevelBilder(welt.m_Steine, welt.m_Hintergrund, datei);

    if (bVoll || level.auchVorschau) RichteEin(welt, datei, level);
    if (bVoll) EigenerSchrittDes(welt, level.eigenerSchritt);
}

}  // namespace

void GameWorld::SetzeLayout(const LevelCells& daten, int letzteSpalte, bool bVoll)
{
    Slotbelegung slots(*this, bVoll);
    LeseLayout(daten, letzteSpalte, m_Feld, slots);
}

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

    if (m_LevelDatei) {
        BaueLevel(*this, *m_LevelDatei, LevelBeschreibung{}, bVoll);  // a player's level: its file alone
        return;
    }
    // Numbers without a level (0, and 46 after the treasure), and a level whose file could not
    // be read, stop after the resets.
    const LevelBeschreibung* level = FindeLevelBeschreibung(i_Level);
    const LevelFile* datei = ShippedLevel(i_Level);
    if (level && datei) BaueLevel(*this, *datei, *level, bVoll);
}
