// The editor's picture of a level: the backdrop, stones, items and monsters of its layout and
// the hero at his start, made by the play screen's own factories and pictures and standing
// still; and every piece of the legend once, for the palette.
#pragma once

#include "level/level_bild.h"
#include "level/feld.h"
#include "level/layout.h"
#include "level/spielfeld_slots.h"
#include "scene/bonus.h"
#include "scene/figur.h"
#include "sprite/sprite.h"

class LevelAnsicht final : public LevelBild {
public:
    void Zeige(const LevelFile& level) override;
    void Zeichne() override;
    void ZeichneStueck(int code, int x, int y) override;

    // What stands in a slot: its code and cell corner. A slot is set up anew only when that
    // changes, so that painting stones loads no picture.
    struct Stueck {
        int code = 0;
        int x = 0, y = 0;
        bool operator==(const Stueck&) const = default;
    };

private:
    void Aussehen(const LevelFile& level);
    void Stuecke(const LevelFile& level);
    void Palette();

    bool b_Aussehen = false;  // the look's pictures are loaded
    LevelStones m_Steinart = LevelStones::World1;
    LevelBackdrop m_Hintergrundart = LevelBackdrop::World1;
    int i_Zellen = 0;
    Sprite m_Steine;
    Sprite m_Hintergrund;
    Sprite m_Held;
    CFeld m_Feld;
    CBonus m_Bonus[SLOT_ANZAHL];
    CFigur m_Monster[SLOT_ANZAHL];
    Stueck m_BonusStueck[SLOT_ANZAHL];
    Stueck m_MonsterStueck[SLOT_ANZAHL];
    int i_AnzahlBonus = 0;
    int i_AnzahlMonster = 0;
    bool b_Palette = false;
    CBonus m_PaletteBonus[MONSTER_ERSTER - CODE_BONUS_ERSTER];
    CFigur m_PaletteMonster[MONSTER_LETZTER - MONSTER_ERSTER + 1];
};
