// The play screen's side of the saved game: what of it goes into the file.
#include "level/spielstand.h"
#include "scene/game_world.h"

static_assert(kKarteZellen == KARTE_BREITE * KARTE_HOEHE, "the file holds the whole map");

void GameWorld::SaveSpielstand()
{
    Spielstand stand;
    for (int i = 0; i < kKarteZellen; ++i) stand.i_Karte[i] = i_Karte[i];
    // The walker always rests on whole cells.
    stand.i_KarteX = static_cast<std::int32_t>(f_KarteX);
    stand.i_KarteY = static_cast<std::int32_t>(f_KarteY);
    stand.i_Punkte = i_Punkte;
    stand.b_BigKey = b_BigKey ? 1 : 0;
    stand.b_BigSchloss = b_BigSchloss ? 1 : 0;
    stand.b_HeldLicht = b_HeldLicht ? 1 : 0;
    stand.Save();
}
