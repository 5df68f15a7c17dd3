// CFigur: every figure but the hero. A sprite with a status table, a start point, a speed and
// behaviour flags; Schritt moves, animates and draws it once per drawn frame.
#pragma once

#include "scene/status_bereich.h"
#include "sprite/sprite.h"

#include <cstdint>

class CTromsel;

// Behaviour flags (i_Verhalten); 0 = the figure never moves.
constexpr int BEW_WAAGRECHT = 0x01;
constexpr int BEW_SENKRECHT = 0x02;
constexpr int BEW_SCHRAEG = 0x04;
constexpr int BEW_BRECHER = 0x08;
constexpr int BEW_WANDTOD = 0x10;
constexpr int BEW_FALLTOD = 0x20;
constexpr int BEW_SCHWERKRAFT = 0x40;
constexpr int BEW_WIEDERKEHR = 0x80;

// Figure statuses with a fixed meaning.
constexpr std::int16_t FIGUR_FAELLT = 13;
constexpr std::int16_t FIGUR_ERSCHEINT = 14;
constexpr std::int16_t FIGUR_STIRBT = 15;

struct Bewegungsschritt {
    float dx = 0.0f;
    float dy = 0.0f;
};

class CFigur {
public:
    CFigur();

    void SetFeldZeiger(std::int16_t* feld);
    std::int16_t GetFeld(int x, int y) const;
    void SetFeld(int x, int y, std::int16_t code);

    bool LoadSprite2D(UINT width, UINT height, const char* file, D3DCOLOR colorKey);
    void SetStatusBereich(int status, int erstes, int letztes, LONGLONG intervall, float rotation);
    bool SetStatus(std::int16_t status, int repeats = -1);
    void SetPosition(float x, float y);
    float GetX() const;
    float GetY() const;
    void Init(float x, float y, float speed, int nachStatus, LONGLONG lebensdauer, int verhalten);

    Bewegungsschritt Bewegung(float dt);
    void Schritt(float dt);
    bool TrifftHeld(const CTromsel& held) const;

    std::int16_t* p_Feld = nullptr;
    Sprite m_Sprite;
    std::int16_t i_Status = 0;
    int i_Verhalten = 0;
    LONGLONG t_Lebensdauer = 10000;
    LONGLONG t_Start = 0;
    int i_NachStatus = 0;
    bool b_Aktiv = true;
    float f_StartX = 0.0f;
    float f_StartY = 0.0f;
    float f_Speed = 100.0f;
    int i_Breite = 0;
    int i_Hoehe = 0;
    float f_Fall = 0.0f;
    StatusBereich m_Status[20];
};
