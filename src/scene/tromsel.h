// Tromsel, the hero: a 37 x 37 sprite with a status table. What he does each frame is
// GameWorld::UpdateTromsel; this class only knows how each status looks.
#pragma once

#include "scene/status_bereich.h"
#include "sprite/sprite.h"

#include <cstdint>

constexpr int TROMSEL_GROESSE = 37;  // frame width and height; the feet are at y + 37

// Hero statuses: what the command word makes of him, and three set from outside his step.
constexpr std::int16_t TROMSEL_KEIN = 0;  // before the first status
constexpr std::int16_t TROMSEL_STEHT_RECHTS = 1;
constexpr std::int16_t TROMSEL_STEHT_LINKS = 2;
constexpr std::int16_t TROMSEL_LAEUFT_RECHTS = 3;
constexpr std::int16_t TROMSEL_LAEUFT_LINKS = 4;
constexpr std::int16_t TROMSEL_FAELLT = 5;  // in the air, no key
constexpr std::int16_t TROMSEL_SPRINGT_RECHTS = 7;
constexpr std::int16_t TROMSEL_SPRINGT_LINKS = 8;
constexpr std::int16_t TROMSEL_DUCKT_RECHTS = 9;
constexpr std::int16_t TROMSEL_DUCKT_LINKS = 10;
constexpr std::int16_t TROMSEL_FLIEGT_RECHTS = 11;  // in the air, steered
constexpr std::int16_t TROMSEL_FLIEGT_LINKS = 12;
constexpr std::int16_t TROMSEL_UNBENUTZT = 13;  // has its frames, but no command leads to it
constexpr std::int16_t TROMSEL_ERSCHEINT = 14;  // appearing at a level start
constexpr std::int16_t TROMSEL_STIRBT = 15;     // energy used up
constexpr std::int16_t TROMSEL_JUBELT = 16;     // door reached

// The facing is kept as the walk status of that side.
constexpr std::int16_t RICHTUNG_RECHTS = TROMSEL_LAEUFT_RECHTS;
constexpr std::int16_t RICHTUNG_LINKS = TROMSEL_LAEUFT_LINKS;

// The hero's own bit in the command word: he is in the air this step.
constexpr int CMD_LUFT = 64;

// The picture load, SetPosition and SetColor are the sprite's own.
class CTromsel : public Sprite {
public:
    CTromsel();

    void SetStatusBereich(int status, int erstes, int letztes, LONGLONG intervall);
    void SetStatus(std::int16_t status);
    void SetStatusByCommand(int word);
    // The status's frames turn once a frame when it is animated.
    void Animieren();
    void MoveBy(float dx, float dy);
    int GetX() const;
    int GetY() const;

    std::int16_t i_Status = TROMSEL_LAEUFT_RECHTS;
    std::int16_t i_Richtung = RICHTUNG_RECHTS;
    StatusBereich m_Status[20];
};
