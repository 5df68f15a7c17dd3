/*
 * Measures the time between Tick calls: Start picks the counter and its tick length, Tick stores
 * the seconds since the last reading, and GetDelta hands them out with a cap.
 */
#include "scene/frame_timer.h"

#include "sprite/spieluhr.h"

namespace {
LONGLONG read_counter(bool performanceCounter)
{
    if (performanceCounter) {
        LARGE_INTEGER now{};
        Spielzaehler(&now);
        return now.QuadPart;
    }
    return static_cast<LONGLONG>(Spielzeit());
}
}  // namespace

void FrameTimer::Start()
{
    LARGE_INTEGER frequency{};
    if (QueryPerformanceFrequency(&frequency)) {
        t_Frequenz = frequency.QuadPart;
        b_PerformanceCounter = true;
        t_Letzte = read_counter(true);
        f_TickZeit = 1.0f / static_cast<float>(t_Frequenz);
    } else {
        b_PerformanceCounter = false;
        t_Letzte = read_counter(false);
        f_TickZeit = 0.001f;
    }
}

void FrameTimer::Stop()
{
    // With a tick length of zero, later Ticks still move t_Letzte on but yield 0 seconds, until
    // Start sets the length again.
    f_Delta = 0.0f;
    f_TickZeit = 0.0f;
}

void FrameTimer::Tick()
{
    t_Jetzt = read_counter(b_PerformanceCounter);
    const LONGLONG elapsed = t_Jetzt - t_Letzte;
    t_Letzte = t_Jetzt;
    f_Delta = static_cast<float>(elapsed) * f_TickZeit;
}

float FrameTimer::GetDelta()
{
    if (f_Delta > 0.1f) f_Delta = 0.1f;
    return f_Delta;
}
