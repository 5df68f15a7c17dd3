// The item factory by level code and what touching each kind of item does.
#include "level/feld.h"
#include "scene/bonus.h"
#include "scene/game_world.h"
#include "sound/sound.h"
#include "sprite/spieluhr.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kPunktepfadLaenge = 30;
constexpr float kPunkteSteigen = 3.0f;  // pixels per path point
constexpr int kPunkteWert = 100;        // number slots 1 .. 4 show 100 .. 400 points
constexpr int kPunkteWerteZahl = 4;
constexpr int kEnergieBonus = 30;
constexpr D3DCOLOR kHeldDurchsichtig = 0x99FFFFFF;
constexpr int kLichtWiederholungen = 10000000;
// The stars are larger than what they burst from: they sit this far up and left.
constexpr float kGeldSternRand = 10.0f;
constexpr float kSurpriseSternRand = 20.0f;

// The surprise looks for an empty cell among columns and rows 0 .. 14 (the walls in columns 0
// and 1 are never picked). Every level leaves most of them empty, so a few draws find one; the
// cap only keeps a room packed with stones from stalling the game.
constexpr int kSurpriseRaster = 15;
constexpr int kSurpriseVersuche = 10000;
constexpr int kSurpriseArten = 5;  // small energy, see-through, save point, poison, time

void HeldBild(CTromsel& held, const char* datei)
{
    // A load puts the sprite at (0, 0): keep where he stands.
    const int x = held.GetX();
    const int y = held.GetY();
    held.LoadSprite2D(TROMSEL_GROESSE, TROMSEL_GROESSE, datei, BONUS_FARBSCHLUESSEL);
    held.SetPosition(static_cast<float>(x), static_cast<float>(y));
}

void Starte(Effekt& effekt, UINT von, UINT bis, LONGLONG intervall, int wiederholungen)
{
    effekt.m_Sprite.SetAnimation(false, wiederholungen, von, bis, intervall);
    effekt.b_Aktiv = true;
}

}  // namespace

void GameWorld::SetBonus(int slot, int x, int y, int code)
{
    const BonusArt* art = FindeBonusArt(code);
    if (!art || slot < 0 || slot >= SLOT_ANZAHL) return;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    m_Bonus[slot].SetArt(*art, fx, fy);
    if (!art->glanz) return;
    // The glow takes the next slot; the level's following item goes one further.
    if (slot + 1 < SLOT_ANZAHL) m_Bonus[slot + 1].SetGlanz(fx, fy);
    ++i_AnzahlBonus;
}

void GameWorld::BonusNehmen(int slot)
{
    CBonus& bonus = m_Bonus[slot];
    switch (bonus.i_Typ) {
        case BONUS_GELD: {
            SpieleSample(s_BonusGeld);
            BonusVerbraucht(slot);
            i_Punkte += bonus.i_Wert;
            Effekt& stern = m_Effekt[EFFEKT_STERN];
            Starte(stern, 0, 7, 50, 1);
            stern.m_Sprite.SetPosition(bonus.f_HeimX - kGeldSternRand, bonus.f_HeimY - kGeldSternRand);
            // The number rises from where the item was.
            const float x = bonus.f_PosX;
            const float y = bonus.f_PosY;
            for (int k = 0; k < kPunktepfadLaenge; ++k) {
                m_Punktepfad[k].x = x;
                m_Punktepfad[k].y = y - kPunkteSteigen * static_cast<float>(k);
            }
            const int zahl = bonus.i_Wert / kPunkteWert;
            if (bonus.i_Wert % kPunkteWert != 0 || zahl < 1 || zahl > kPunkteWerteZahl) break;
            Effekt& nummer = m_Effekt[EFFEKT_ZAHL_100 + zahl - 1];
            nummer.m_Sprite.SetPathAnimation(false, 1, m_Punktepfad, kPunktepfadLaenge, 10);
            Starte(nummer, 0, 10, 10, 2);
            nummer.m_Sprite.SetPosition(x, y);
            break;
        }
        case BONUS_SCHLUESSEL:
            SpieleSample(s_TuerAuf);
            for (CBonus& tuer : m_Bonus)
                if (tuer.i_Typ == BONUS_TUER) tuer.Anim(false);
            BonusVerbraucht(slot);
            break;
        case BONUS_FEUERBALL:
            BonusVerbraucht(slot);
            if (i_Feuerbaelle < FEUERBAELLE_MAX) ++i_Feuerbaelle;
            break;
        case BONUS_ENERGIE:
            SpieleSample(s_BonusAnderes);
            i_EnergieVerlust = std::max(ENERGIE_VOLL, i_EnergieVerlust - kEnergieBonus);
            BonusVerbraucht(slot);
            break;
        case BONUS_TRANSPARENT:
            SpieleSample(s_BonusAnderes);
            b_Transparent = true;
            t_Zeitbonus = Spielzeit();
            m_Tromsel.SetColor(kHeldDurchsichtig);
            BonusVerbraucht(slot);
            break;
        case BONUS_LICHTSCHALTER:
            // Stays where it is: standing on it switches again each step.
            bonus.Anim(false);
            Starte(m_Effekt[EFFEKT_LICHT], 5, 7, 100, kLichtWiederholungen);
            m_LevelLicht.SwitchLight(true);
            m_Licht0.SwitchLight(false);
            break;
        case BONUS_BIGKEY:
        case BONUS_BIGSCHLOSS:
            SpieleSample(s_BonusAnderes);
            (bonus.i_Typ == BONUS_BIGKEY ? b_BigKey : b_BigSchloss) = true;
            BonusVerbraucht(slot);
            break;
        case BONUS_GLANZ: BonusVerbraucht(slot); break;
        case BONUS_ZEIT:
            BonusVerbraucht(slot);
            b_MonsterNormal = false;
            t_Zeitbonus = Spielzeit();
            break;
        case BONUS_ZAUBERSTAB:
            BonusVerbraucht(slot);
            HeldBild(m_Tromsel, "bilder/tromsel_walk.png");
            b_HeldLicht = false;
            b_Zauberstab = true;
            break;
        case BONUS_STAB_WEG:
            BonusVerbraucht(slot);
            HeldBild(m_Tromsel, "bilder/tromsel_walk_nozauber.png");
            b_HeldLicht = false;
            b_Zauberstab = false;
            break;
        case BONUS_LICHTSTAB:
            BonusVerbraucht(slot);
            HeldBild(m_Tromsel, "bilder/tromsel_walk_Licht.png");
            b_HeldLicht = true;
            b_Zauberstab = true;
            m_HeldLicht.SwitchLight(true);
            break;
        case BONUS_GIFT:
            BonusVerbraucht(slot);
            b_Vertauscht = true;
            break;
        case BONUS_SAVE:
            // Saves on the first touch of this level build only; later touches just shine.
            if (bonus.b_Anfang) SaveSpielstand();
            bonus.Anim(false);
            break;
        case BONUS_WAS: {
            BonusVerbraucht(slot);
            const int art = std::rand() % kSurpriseArten;
            for (int versuch = 0; versuch < kSurpriseVersuche; ++versuch) {
                const int c = std::rand() % kSurpriseRaster;
                const int r = std::rand() % kSurpriseRaster;
                if (GetFeld(c, r) != FELD_LEER) continue;
                SetBonus(BONUS_SLOT_SURPRISE, c * FELD_ZELLE, r * FELD_ZELLE, CODE_ENERGIE + art);
                Effekt& stern = m_Effekt[EFFEKT_SURPRISE];
                Starte(stern, 0, 8, 50, 1);
                stern.m_Sprite.SetPosition(static_cast<float>(c * FELD_ZELLE) - kSurpriseSternRand,
                                           static_cast<float>(r * FELD_ZELLE) - kSurpriseSternRand);
                break;
            }
            break;
        }
        case BONUS_BLEVEL:
            // The bonus level replaces this one at once; the item loop goes on in the new level.
            SpieleSample(s_LevelWin);
            i_Punkte += bonus.i_Wert;
            i_Level = bonus.i_Wert / 10;
            LoadLevel(i_Level != 0);
            break;
        default:  // doors are the play step's own business
            break;
    }
}
