// CFigur: every figure but the hero. A sprite with a status table, a start point, a speed and
// behaviour flags (BEW_*); Schritt moves and animates it once a frame, Draw shows it.
#pragma once

#include "level/feld.h"
#include "level/figur_aufbau.h"
#include "scene/status_bereich.h"
#include "sprite/sprite.h"

#include <cstdint>

class CTromsel;

constexpr int FIGUR_STATUS_ANZAHL = 20;  // entries of the status table

struct Bewegungsschritt {
    float dx = 0.0f;
    float dy = 0.0f;
};

class CFigur {
public:
    CFigur();

    // The tile map it moves on: the play screen's.
    void SetFeldZeiger(CFeld* feld);
    std::int16_t GetFeld(int x, int y) const;
    void SetFeld(int x, int y, std::int16_t code);

    bool LoadSprite2D(UINT width, UINT height, const char* file, D3DCOLOR colorKey);
    // Statuses outside the table are reported and ignored.
    void SetStatusBereich(int status, int erstes, int letztes, LONGLONG intervall, float rotation);
    // false when the figure has that status already (or it lies outside the table).
    bool SetStatus(std::int16_t status, int repeats = -1);
    void SetPosition(float x, float y);
    float GetX() const;
    float GetY() const;
    // Start point, speed, status after appearing, life time and flags; the figure appears at
    // its start point and its life time counts from now.
    void Init(float x, float y, float speed, int nachStatus, LONGLONG lebensdauer, int verhalten);

    // The movement of one step of dt seconds; also turns, breaks stones and dies by the flags.
    Bewegungsschritt Bewegung(float dt);
    // One frame: move and animate; an inactive returning figure may come back.
    void Schritt(float dt);
    // As the last step left it: not on the frame it went, nor on the one it came back.
    void Draw();
    // Any active figure hurts, whatever its status.
    bool TrifftHeld(const CTromsel& held) const;

    CFeld* p_Feld = nullptr;
    Sprite m_Sprite;
    std::int16_t i_Status = 0;
    int i_Verhalten = 0;
    LONGLONG t_Lebensdauer = 10000;
    LONGLONG t_Start = 0;
    int i_NachStatus = 0;
    bool b_Aktiv = true;
    bool b_Gezeigt = false;  // the last step ended with the figure on show
    float f_StartX = 0.0f;
    float f_StartY = 0.0f;
    float f_Speed = 100.0f;
    int i_Breite = 0;
    int i_Hoehe = 0;
    float f_Fall = 0.0f;
    StatusBereich m_Status[FIGUR_STATUS_ANZAHL];

private:
    // Gravity: true with the step when the figure falls or settles, false when it stands.
    bool Schwerkraft(float dt, Bewegungsschritt& schritt);
    // The probe cell ahead is taken: turn, break it, or die, as the flags say.
    void Blockiert(int spalte, int zeile);
};
