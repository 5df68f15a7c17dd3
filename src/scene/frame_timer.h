// Seconds between two play updates, from the play clock's performance counter (or its
// milliseconds when there is none), clamped to 0.1 s so a stall never becomes a leap across
// the level.
#pragma once

#include "platform/win32.h"

class TimerBase {
public:
    virtual ~TimerBase() = default;
};

class FrameTimer : public TimerBase {
public:
    ~FrameTimer() override = default;

    void Start();
    void Stop();
    void Tick();
    float GetDelta();

    LONGLONG t_Jetzt = 0;
    LONGLONG t_Frequenz = 0;
    bool b_PerformanceCounter = false;
    LONGLONG t_Letzte = 0;
    float f_Delta = 0.0f;
    float f_TickZeit = 0.0f;
};
