// How a level describes a figure: picture, looks, status table, start and the behaviour flags.
// The monster table and the level records speak this; the scene's figures carry it out.
#pragma once

#include "platform/d3d9.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>
#include <span>

// Figure statuses with a fixed meaning: the eight directions of movement, then the rest.
constexpr std::int16_t FIGUR_RECHTS = 3;
constexpr std::int16_t FIGUR_LINKS = 4;
constexpr std::int16_t FIGUR_RUNTER = 5;
constexpr std::int16_t FIGUR_HOCH = 6;
constexpr std::int16_t FIGUR_HOCH_RECHTS = 7;
constexpr std::int16_t FIGUR_HOCH_LINKS = 8;
constexpr std::int16_t FIGUR_RUNTER_RECHTS = 9;
constexpr std::int16_t FIGUR_RUNTER_LINKS = 10;
constexpr std::int16_t FIGUR_FAELLT = 13;
constexpr std::int16_t FIGUR_ERSCHEINT = 14;
constexpr std::int16_t FIGUR_STIRBT = 15;

// Behaviour flags (i_Verhalten); 0 = the figure never moves.
constexpr int BEW_WAAGRECHT = 0x01;
constexpr int BEW_SENKRECHT = 0x02;
constexpr int BEW_SCHRAEG = 0x04;
constexpr int BEW_BRECHER = 0x08;
constexpr int BEW_WANDTOD = 0x10;
constexpr int BEW_FALLTOD = 0x20;
constexpr int BEW_SCHWERKRAFT = 0x40;
constexpr int BEW_WIEDERKEHR = 0x80;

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
    bool b_Kollision = false;                        // fit collision circles to the frames
    std::span<const FigurZustand> m_Zustaende;       // in the order they are entered
    float f_X = 0.0f;                                // start point
    float f_Y = 0.0f;
    float f_Speed = 0.0f;        // pixels per second
    int i_NachStatus = 0;        // taken once the figure has appeared
    LONGLONG t_Lebensdauer = 0;  // ms; for returning figures also the wait before they come back
    int i_Verhalten = 0;         // BEW_* flags
};
