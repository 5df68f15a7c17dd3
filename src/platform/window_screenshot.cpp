// F12: the picture as it is now, named by date and time, into the player's data folder.
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/window_internal.h"
#include "platform/window_jobs.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

void window_write_screenshot()
{
    namespace fs = std::filesystem;
    const std::string dir = platform_user_data_dir();
    if (dir.empty()) {
        std::fprintf(stderr, "tromsel: no folder to write a screenshot into\n");
        return;
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    fs::path path = fs::path(dir) / ("tromsel_" + std::string(stamp) + ".png");
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n)
        path = fs::path(dir) / ("tromsel_" + std::string(stamp) + "_" + std::to_string(n) + ".png");
    if (platform_display_write_screenshot(path.string()))
        std::fprintf(stderr, "tromsel: screenshot written to %s\n", path.c_str());
    else
        std::fprintf(stderr, "tromsel: cannot write the screenshot %s\n", path.c_str());
}

// F12 from the keyboard of a window or from the script, or the picture at the end (--screenshot).
// A headless run with none of them (most test runs) skips keeping each frame, a copy that costs
// as much as drawing a light level.
bool window_screenshot_possible()
{
    const RunOptions& o = platform_options();
    return !o.headless || !o.screenshotFile.empty() || (window_scripted() && window_script_presses(SDL_SCANCODE_F12));
}
