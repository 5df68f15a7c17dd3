// The clock that play runs on: the millisecond clock and the performance counter less the time
// spent paused, so that a pause neither ages the monsters nor runs out a timed bonus, and the
// animations go on after it where they stood.
#pragma once

#include "platform/win32.h"

DWORD Spielzeit();
BOOL Spielzaehler(LARGE_INTEGER* counter);  // fails like QueryPerformanceCounter when there is none

// Held from the moment the pause begins; runs again with the first play step after it.
void SpieluhrAnhalten();
void SpieluhrWeiter();
