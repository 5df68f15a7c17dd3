// One animation status of a figure: which frames it shows and how fast. The hero and the
// monsters share it; only the monsters turn their picture by the rotation.
#pragma once

#include "platform/win32.h"

#include <cstdint>

struct StatusBereich {
    std::int16_t i_Status = 0;
    bool b_Animiert = false;  // first frame differs from the last
    int i_Erstes = 0;
    int i_Letztes = 0;
    LONGLONG t_Intervall = 100;  // ms per frame
    float f_Rotation = 0.0f;     // radians
};

// Fills one entry; frame ranges the picture cannot show are reported and stored anyway.
void SetzeStatusBereich(StatusBereich& eintrag, int status, int erstes, int letztes, LONGLONG intervall, float rotation,
                        UINT bilder);
