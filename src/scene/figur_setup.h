// Setting up a figure in one go: picture, looks, status table and start. The monster factory
// uses it for every kind, and the level builds for the figures they place themselves.
#pragma once

#include "scene/figur.h"

#include <cstdint>
#include <optional>
#include <span>

// One status entry of a set-up; figures set up this way never turn their picture.
struct FigurZustand {
    std::int16_t i_Status = 0;
    int i_Erstes = 0;
    int i_Letztes = 0;
    LONGLONG t_Intervall = 100;  // ms per frame
};

struct FigurAufbau {
    const char* c_Bild = nullptr;  // loaded with the magenta colour key
    UINT i_Breite = 0;             // frame size
    UINT i_Hoehe = 0;
    std::optional<D3DCOLOR> i_Farbe = std::nullopt;  // none: the picture's own colours
    bool b_Kollision = false;         // fit collision circles to the frames
    std::span<const FigurZustand> m_Zustaende;  // in the order they are entered
    float f_X = 0.0f;  // start point
    float f_Y = 0.0f;
    float f_Speed = 0.0f;  // pixels per second
    int i_NachStatus = 0;  // taken once the figure has appeared
    LONGLONG t_Lebensdauer = 0;  // ms; for returning figures also the wait before they come back
    int i_Verhalten = 0;         // BEW_* flags
};

// Makes the figure active and sets it up; it appears at once.
void FigurAufstellen(CFigur& figur, const FigurAufbau& aufbau);
