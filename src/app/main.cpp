// The process entry: the harness options, then the game's own entry.
#include "app/win_main.h"
#include "level/level_numbers.h"
#include "platform/harness.h"

int main(int argc, char** argv)
{
    RunOptions& o = platform_options();
    if (int rc = parse_command_line(argc, argv, o); rc >= 0) return rc;
    // The harness passes any --level number on; before anything starts, the game refuses one
    // that is no level.
    if (o.level && !IsLevel(*o.level))
        return platform_refuse_option("--level needs a level number: " + LevelNumbersText());
    if (int rc = platform_startup(); rc >= 0) return rc;
    return platform_shutdown(WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWDEFAULT));
}
