// The world map between levels as the play screen runs it: the level a chosen node builds,
// the previews of the nodes walked to, and the map drawn over the preview.
#include "input/directx_input.h"
#include "scene/game_world.h"

void GameWorld::UpdateKarte()
{
    if (m_Karte.Blenden()) m_Timer.Start();  // the level shows: its play time starts
    if (m_Karte.Phase() == PHASE_GEWAEHLT) {
        m_Timer.Stop();  // building a level must not count as play time
        LoadLevel(true);
        m_Karte.Gebaut();
    }
    if (!m_Karte.WartetAufSpieler()) return;

    const int word = m_Tastatur.ReadKeyboard();
    const Kartentasten tasten = {.enter = (word & CMD_ENTER) != 0,
                                 .links = (word & CMD_LEFT) != 0,
                                 .rechts = (word & CMD_RIGHT) != 0,
                                 .hoch = (word & CMD_UP) != 0,
                                 .runter = (word & CMD_DOWN) != 0};
    const Kartenzug zug = m_Karte.Zug(tasten, b_Unverwundbar);
    if (zug.gewaehlt > 0) i_Level = zug.gewaehlt;
    for (int i = 0; i < zug.anzahl; ++i) {
        i_Level = zug.ziele[i];
        LoadLevel(false);
    }
}

void GameWorld::RenderKarte()
{
    m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
    m_Karte.ZeichneBild();

    if (m_Karte.Phase() == PHASE_WARTEN) {
        // The small preview of the level under the walker.
        const float hx = m_Hintergrund.f_PosX, hy = m_Hintergrund.f_PosY;
        m_Hintergrund.SetScale(0.2f, 0.2f);
        m_Steine.SetScale(0.2f, 0.2f);
        m_Hintergrund.SetPosition(600, 350);
        m_Hintergrund.DrawGrid();
        for (int ty = 1; ty <= 13; ++ty) {
            for (int tx = 2; tx <= 17; ++tx) {
                const int k = GetFeld(tx, ty);
                if (k <= 0 || k >= 20) continue;
                m_Steine.SetFrame(static_cast<UINT>(k));
                m_Steine.SetPosition(static_cast<float>(584 + 8 * tx), static_cast<float>(350 + 8 * ty));
                m_Steine.Draw();
            }
        }
        m_Hintergrund.SetScale(1.0f, 1.0f);
        m_Steine.SetScale(1.0f, 1.0f);
        m_Hintergrund.SetPosition(hx, hy);  // the play field draws it where it was
    }

    m_Karte.ZeichneWege();
}
