/*
 * Turns a level into still sprites and draws them, whole or piece by piece. Zeige fills the legend
 * on its first call, reloads the look if it changed, then reads the layout into the stone field
 * and the slots; Zeichne draws what that left behind. ZeichneStueck uses the same stones sheet and
 * hero as the level picture, so a Zeige has to come before either drawing call.
 */
#include "scene/level_ansicht.h"

#include "scene/level_bilder.h"
#include "scene/monster_setup.h"
#include "scene/tromsel.h"

#include <algorithm>

namespace {

constexpr D3DCOLOR kFarbschluessel = 0xFFFF00FF;
constexpr float kFeldLinks = 80.0f;  // where play draws the backdrop
const char* const kHeldBild = "bilder/tromsel_walk.png";

// A figure as it looks once it has appeared, on show without a step.
void Stillstellen(CFigur& figur)
{
    figur.SetStatus(std::int16_t(figur.i_NachStatus));
    figur.b_Gezeigt = true;
}

// Larger pictures (the tornado, the acid pool) are shrunk to the cell, smaller ones centred in it.
void InDieZelle(Sprite& s, int x, int y)
{
    // The floor of 1 keeps the divisions valid for a sprite without a picture. The acid pool, 160
    // by 40, gets the scale 0.25 and lies 15 pixels down in its 40-pixel cell; the eye, 19 by 19,
    // keeps its size and moves in by 10.5.
    const float w = float(std::max(s.i_FrameWidth, 1u)), h = float(std::max(s.i_FrameHeight, 1u));
    const float mass = std::min({1.0f, float(FELD_ZELLE) / w, float(FELD_ZELLE) / h});
    s.SetScale(mass, mass);
    s.SetPosition(float(x) + (float(FELD_ZELLE) - w * mass) / 2.0f, float(y) + (float(FELD_ZELLE) - h * mass) / 2.0f);
}

// The layout's items and monsters in reading order, as play puts them into its slots.
class Sammeln final : public Belegung {
public:
    void Bonus(int x, int y, int code) override { Merke(m_Bonus, i_Bonus, {code, x, y}); }
    void Monster(int x, int y, int code) override { Merke(m_Monster, i_Monster, {code, x, y}); }

    LevelAnsicht::Stueck m_Bonus[SLOT_ANZAHL] = {}, m_Monster[SLOT_ANZAHL] = {};
    int i_Bonus = 0, i_Monster = 0;

private:
    static void Merke(LevelAnsicht::Stueck (&liste)[SLOT_ANZAHL], int& anzahl, LevelAnsicht::Stueck stueck)
    {
        // Dropping the surplus keeps the count within the arrays, which the loops over the slots
        // rely on.
        if (anzahl < SLOT_ANZAHL) liste[anzahl++] = stueck;  // a level file never has more
    }
};

}  // namespace

void LevelAnsicht::Zeige(const LevelFile& level)
{
    Palette();
    Aussehen(level);
    Stuecke(level);
    // Comes after Palette, whose first call loads the hero's picture and so puts him back at (0,
    // 0).
    m_Held.SetPosition(float(level.heroX), float(level.heroY));
}

void LevelAnsicht::Aussehen(const LevelFile& level)
{
    // Loaded again only when the look changes: every edit shows the level anew.
    if (b_Aussehen && level.stones == m_Steinart && level.backdrop == m_Hintergrundart &&
        level.backdropCells == i_Zellen)
        return;
    // The remembered look starts as World1 without cells, which a first level may well match; this
    // flag forces that first load.
    b_Aussehen = true;
    m_Steinart = level.stones;
    m_Hintergrundart = level.backdrop;
    i_Zellen = level.backdropCells;
    LadeLevelBilder(m_Steine, m_Hintergrund, level);
    m_Hintergrund.SetPosition(kFeldLinks, 0.0f);
}

void LevelAnsicht::Stuecke(const LevelFile& level)
{
    Sammeln sammeln;
    LeseLayout(level.cells, kLevelColumns - 2, m_Feld, sammeln);
    for (int i = 0; i < SLOT_ANZAHL; ++i) {
        const Stueck& b = sammeln.m_Bonus[i];
        // Compared by slot, not by piece: deleting the first of three items moves the others down,
        // so slots 0 and 1 are set up again and slot 2 goes inactive.
        if (i < sammeln.i_Bonus && !(b == m_BonusStueck[i] && m_Bonus[i].b_Aktiv)) {
            if (const BonusArt* art = FindeBonusArt(b.code)) m_Bonus[i].SetArt(*art, float(b.x), float(b.y));
        }
        m_BonusStueck[i] = b;
        m_Bonus[i].b_Aktiv = i < sammeln.i_Bonus;

        const Stueck& m = sammeln.m_Monster[i];
        // An untouched slot also keeps its random draws, so a stalactite does not change its shape
        // with every edit.
        if (i < sammeln.i_Monster && !(m == m_MonsterStueck[i] && m_Monster[i].b_Aktiv)) {
            MonsterAufstellen(m_Monster[i], float(m.x), float(m.y), m.code);
            Stillstellen(m_Monster[i]);
        }
        m_MonsterStueck[i] = m;
        m_Monster[i].b_Aktiv = i < sammeln.i_Monster;
    }
    i_AnzahlBonus = sammeln.i_Bonus;
    i_AnzahlMonster = sammeln.i_Monster;
}

void LevelAnsicht::Palette()
{
    if (b_Palette) return;
    b_Palette = true;
    // The index is the code less the first code of its range, as ZeichneStueck looks it up; the
    // position is set at each draw.
    for (int i = 0; i < int(std::size(m_PaletteBonus)); ++i)
        if (const BonusArt* art = FindeBonusArt(CODE_BONUS_ERSTER + i)) m_PaletteBonus[i].SetArt(*art, 0.0f, 0.0f);
    for (int i = 0; i < int(std::size(m_PaletteMonster)); ++i) {
        MonsterAufstellen(m_PaletteMonster[i], 0.0f, 0.0f, MONSTER_ERSTER + i);
        Stillstellen(m_PaletteMonster[i]);
    }
    m_Held.LoadSprite2D(TROMSEL_GROESSE, TROMSEL_GROESSE, kHeldBild, kFarbschluessel);
    m_Held.SetFrame(0);  // standing, facing right
}

void LevelAnsicht::Zeichne()
{
    // Back to front: stones cover items, monsters and the hero stand before both.
    m_Hintergrund.DrawGrid();
    for (int i = 0; i < i_AnzahlBonus; ++i) m_Bonus[i].Draw();
    m_Feld.Zeichnen(m_Steine);
    for (int j = 0; j < i_AnzahlMonster; ++j) m_Monster[j].Draw();
    m_Held.Draw();
}

void LevelAnsicht::ZeichneStueck(int code, int x, int y)
{
    if (code == kHeld) {
        // The level picture draws this same sprite, so its place and full size are put back
        // afterwards.
        const float heldX = m_Held.f_PosX, heldY = m_Held.f_PosY;
        InDieZelle(m_Held, x, y);
        m_Held.Draw();
        m_Held.SetScale(1.0f, 1.0f);
        m_Held.SetPosition(heldX, heldY);
    } else if (code > 0 && code < CODE_BONUS_ERSTER) {
        m_Steine.SetPosition(float(x), float(y));
        m_Steine.SetFrame(UINT(code));
        m_Steine.Draw();
    } else if (code >= CODE_BONUS_ERSTER && code < MONSTER_ERSTER) {
        CBonus& b = m_PaletteBonus[code - CODE_BONUS_ERSTER];
        InDieZelle(b, x, y);
        b.Draw();
    } else if (code >= MONSTER_ERSTER && code <= MONSTER_LETZTER) {
        // Code 57, the fire, is entry 7. Codes outside the ranges, such as 0, draw nothing.
        CFigur& f = m_PaletteMonster[code - MONSTER_ERSTER];
        InDieZelle(f.m_Sprite, x, y);
        f.Draw();
    }
}
