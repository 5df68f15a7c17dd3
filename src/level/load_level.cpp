// Building a level. So far only the resets every build starts with; the builders of the
// level catalogue follow them.
#include "scene/game_world.h"

void GameWorld::LoadLevel(bool)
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
    m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
}
