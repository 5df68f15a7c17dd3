#include "scene/status_bereich.h"

#include "gfx/errors.h"

void SetzeStatusBereich(StatusBereich& eintrag, int status, int erstes, int letztes, LONGLONG intervall, float rotation,
                        UINT bilder)
{
    // Compared unsigned, negative frames lie beyond the picture too. A figure without frames has
    // no picture, which its loading has reported already.
    if (bilder > 0 && UINT(erstes) >= bilder && UINT(letztes) >= bilder)
        ErrorOut("CFigur::SetStatusBereich SetStatusBereich ist nicht Okey");
    eintrag.i_Status = std::int16_t(status);
    eintrag.b_Animiert = erstes != letztes;
    eintrag.i_Erstes = erstes;
    eintrag.i_Letztes = letztes;
    eintrag.t_Intervall = intervall;
    eintrag.f_Rotation = rotation;
}
