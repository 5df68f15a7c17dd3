// Tromsel, the hero: a 37 x 37 sprite with a status table. What he does each frame is
// GameWorld::UpdateTromsel; this class only knows how each status looks.
#pragma once

#include "scene/status_bereich.h"
#include "sprite/sprite.h"

#include <cstdint>

constexpr int TROMSEL_GROESSE = 37;  // frame width and height; the feet are at y + 37
constexpr int RICHTUNG_RECHTS = 3;
constexpr int RICHTUNG_LINKS = 4;

// Hero statuses with a meaning outside the hero's own step.
constexpr std::int16_t TROMSEL_ERSCHEINT = 14;  // appearing at a level start
constexpr std::int16_t TROMSEL_STIRBT = 15;     // energy used up
constexpr std::int16_t TROMSEL_JUBELT = 16;     // door reached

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

    std::int16_t i_Status = 3;
    std::int16_t i_Richtung = RICHTUNG_RECHTS;
    StatusBereich m_Status[20];
};
