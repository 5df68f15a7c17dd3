/*
 * Stores the tile map's cells and holds the rules by which a cell code changes. The free functions
 * only compute from a code and leave the map alone: Weiter writes FeldNachBild's result back,
 * while for head bumps and wand strokes the caller has to do so through Set.
 */
#include "level/feld.h"

#include "sprite/sprite.h"

#include <algorithm>

std::int16_t CFeld::Get(int x, int y) const { return Innen(x, y) ? m_Zellen[FeldIndex(x, y)] : STEIN_FEST; }

void CFeld::Set(int x, int y, std::int16_t code)
{
    if (Innen(x, y)) m_Zellen[FeldIndex(x, y)] = code;
}

void CFeld::Fuellen(std::int16_t code) { std::fill(std::begin(m_Zellen), std::end(m_Zellen), code); }

std::int16_t FeldNachBild(std::int16_t code)
{
    if (code >= STEIN_WAECHST && code < STEIN) ++code;
    // 17 and 18 move on by one; 19 would become 20 and turns into 0 instead. Growth ends at 13, so
    // one call never applies both steps.
    if (code >= STEIN_BRICHT && code <= STEIN_BRICHT + 2) code = code + 1 >= 20 ? FELD_LEER : code + 1;
    return code;
}

std::int16_t FeldNachKopfstoss(std::int16_t code)
{
    return code >= STEIN && code <= STEIN_RISS_LETZTER ? code + 1 : code;
}

Zauberwirkung ZauberAufFeld(std::int16_t code)
{
    if (code == FELD_LEER) return Zauberwirkung::SteinHin;
    if (code >= STEIN_FEST && code <= STEIN_FEST_LETZTER) return Zauberwirkung::SteinFest;
    // A stone already at its last breaking step (19) is left to vanish.
    if (code >= STEIN_WAECHST && code <= STEIN_BRICHT + 1) return Zauberwirkung::SteinWeg;
    return Zauberwirkung::Nichts;
}

void CFeld::Weiter()
{
    for (int y = FELD_ZEILE_ERSTE; y <= FELD_ZEILE_LETZTE; ++y) {
        for (int x = FELD_SPALTE_ERSTE; x <= FELD_SPALTE_LETZTE; ++x) {
            const std::int16_t k = Get(x, y);
            const std::int16_t danach = FeldNachBild(k);
            if (danach != k) Set(x, y, danach);
        }
    }
}

void CFeld::Zeichnen(Sprite& steine) const
{
    for (int y = FELD_ZEILE_ERSTE; y <= FELD_ZEILE_LETZTE; ++y) {
        for (int x = FELD_SPALTE_ERSTE; x <= FELD_SPALTE_LETZTE; ++x) {
            const std::int16_t k = Get(x, y);
            // Empty cells and item markers have no picture; for stones the code itself is the
            // frame number.
            if (k <= 0) continue;
            steine.SetPosition(float(x * FELD_ZELLE), float(y * FELD_ZELLE));
            steine.SetFrame(UINT(k));
            steine.Draw();
        }
    }
}
