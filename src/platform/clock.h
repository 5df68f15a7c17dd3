// The platform clock behind timeGetTime and the performance counter: the real monotonic
// clock, or a virtual one that advances exactly 1000/60 ms per presented frame.
#pragma once

void platform_clock_use_virtual(bool useVirtual);
bool platform_clock_is_virtual();

// Virtual clock only: moves time forward (tests, and every presented frame).
void platform_clock_advance_ms(double milliseconds);

// Called by the display for every presented frame.
void platform_clock_frame_presented();

// Tests: pretend the machine has no performance counter.
void platform_clock_disable_performance_counter(bool disabled);
