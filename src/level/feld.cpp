#include "level/feld.h"

#include "sprite/sprite.h"

std::int16_t GetFeld(const std::int16_t* feld, int x, int y) { return feld[FeldIndex(x, y)]; }

void SetFeld(std::int16_t* feld, int x, int y, std::int16_t code) { feld[FeldIndex(x, y)] = code; }

std::int16_t FeldNachBild(std::int16_t code)
{
    if (code >= STEIN_WAECHST && code < STEIN) ++code;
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
    if (code >= 1 && code <= STEIN_FEST_LETZTER) return Zauberwirkung::SteinFest;
    // A stone already at its last breaking step (19) is left to vanish.
    if (code >= STEIN_WAECHST && code <= STEIN_BRICHT + 1) return Zauberwirkung::SteinWeg;
    return Zauberwirkung::Nichts;
}

void FeldWeiter(std::int16_t* feld)
{
    for (int y = FELD_ZEILE_ERSTE; y <= FELD_ZEILE_LETZTE; ++y) {
        for (int x = FELD_SPALTE_ERSTE; x <= FELD_SPALTE_LETZTE; ++x) {
            const std::int16_t k = GetFeld(feld, x, y);
            const std::int16_t danach = FeldNachBild(k);
            if (danach != k) SetFeld(feld, x, y, danach);
        }
    }
}

void FeldZeichnen(const std::int16_t* feld, Sprite& steine)
{
    for (int y = FELD_ZEILE_ERSTE; y <= FELD_ZEILE_LETZTE; ++y) {
        for (int x = FELD_SPALTE_ERSTE; x <= FELD_SPALTE_LETZTE; ++x) {
            const std::int16_t k = GetFeld(feld, x, y);
            if (k <= 0) continue;
            steine.SetPosition(float(x * FELD_ZELLE), float(y * FELD_ZELLE));
            steine.SetFrame(UINT(k));
            steine.Draw();
        }
    }
}
