/*
 * Keeps a game clock that stands still during pauses, by taking the paused time off both system
 * clocks.
 */
#include "sprite/spieluhr.h"

namespace {

// Whole milliseconds, so that the counter's offset is exact in its ticks too.
DWORD g_angehaltenSeit = 0;
bool g_angehalten = false;
// Finished pauses only; SpieluhrWeiter adds each as it ends.
DWORD g_pausiert = 0;

}  // namespace

// Stopped at 5000 after 1000 of earlier pauses, it stays at 4000.
DWORD Spielzeit() { return (g_angehalten ? g_angehaltenSeit : timeGetTime()) - g_pausiert; }

BOOL Spielzaehler(LARGE_INTEGER* counter)
{
    LARGE_INTEGER frequency{};
    if (!QueryPerformanceFrequency(&frequency) || !QueryPerformanceCounter(counter)) return FALSE;
    const DWORD pausiert = g_pausiert + (g_angehalten ? timeGetTime() - g_angehaltenSeit : 0);
    counter->QuadPart -= LONGLONG(pausiert) * frequency.QuadPart / 1000;
    return TRUE;
}

void SpieluhrAnhalten()
{
    // A second stop must not move the pause's start.
    if (g_angehalten) return;
    g_angehalten = true;
    g_angehaltenSeit = timeGetTime();
}

void SpieluhrWeiter()
{
    if (!g_angehalten) return;
    g_angehalten = false;
    g_pausiert += timeGetTime() - g_angehaltenSeit;
}
