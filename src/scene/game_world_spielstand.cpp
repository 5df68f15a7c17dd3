// The play screen's side of the saved progress: what goes into the file and back.
#include "level/spielstand.h"
#include "scene/game_world.h"
#include "sound/sound.h"

void GameWorld::SaveSpielstand()
{
    Spielstand s;
    m_Karte.InSpielstand(s);
    s.i_Punkte = i_Punkte;
    s.b_BigKey = b_BigKey ? 1 : 0;
    s.b_BigSchloss = b_BigSchloss ? 1 : 0;
    s.b_HeldLicht = b_HeldLicht ? 1 : 0;
    // Play goes on; the old save is still there.
    if (!s.Save()) t_SpeicherFehlerBis = timeGetTime() + kSpeicherFehlerMs;
}

void GameWorld::LoadSpielstand()
{
    Spielstand s;
    if (s.Load()) {
        m_Karte.AusSpielstand(s);
        i_Punkte = s.i_Punkte;
        b_BigKey = s.b_BigKey != 0;
        b_BigSchloss = s.b_BigSchloss != 0;
        b_HeldLicht = s.b_HeldLicht != 0;
    } else {
        // No saved game: a new one, saved at once.
        NeuesSpiel();
        SaveSpielstand();
        if (!s.Load()) NeuesSpiel();
    }
    i_EnergieVerlust = 0;
    b_Verloren = false;
    SpieleSample(s_Musik);
}
