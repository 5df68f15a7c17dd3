#include "platform/clock.h"

#include "platform/web.h"
#include "platform/win32.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

// Virtual time starts as if the machine had been up for a while, like the real timer.
constexpr double kVirtualStartMs = 100000.0;
constexpr LONGLONG kCounterFrequency = 10000000;  // 10 MHz, 100 ns a tick

bool g_virtual = false;
bool g_noPerformanceCounter = false;
double g_virtualMs = kVirtualStartMs;

double real_ms()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double now_ms() { return g_virtual ? g_virtualMs : real_ms(); }

}  // namespace

void platform_clock_use_virtual(bool useVirtual)
{
    g_virtual = useVirtual;
    g_virtualMs = kVirtualStartMs;
}

bool platform_clock_is_virtual() { return g_virtual; }

void platform_clock_advance_ms(double milliseconds)
{
    if (g_virtual && milliseconds > 0) g_virtualMs += milliseconds;
}

void platform_clock_frame_presented() { platform_clock_advance_ms(1000.0 / 60.0); }

void platform_clock_disable_performance_counter(bool disabled) { g_noPerformanceCounter = disabled; }

DWORD timeGetTime()
{
    // 32 bits of milliseconds: they wrap after about 49.7 days, as timeGetTime does.
    return static_cast<DWORD>(static_cast<std::uint64_t>(std::floor(now_ms())));
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (!frequency || g_noPerformanceCounter) return FALSE;
    frequency->QuadPart = kCounterFrequency;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* counter)
{
    if (!counter || g_noPerformanceCounter) return FALSE;
    counter->QuadPart = static_cast<LONGLONG>(std::floor(now_ms() * (kCounterFrequency / 1000)));
    return TRUE;
}

void Sleep(DWORD milliseconds)
{
    // A sleep passes virtual time too, so a paused key press stays a pause in a replay.
    if (g_virtual) {
        platform_clock_advance_ms(milliseconds);
        return;
    }
#ifdef __EMSCRIPTEN__
    platform_web_sleep(milliseconds);  // a busy wait would stop the page
#else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
#endif
}
