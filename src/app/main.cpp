// The process entry: the harness options, then the game's own entry.
#include "app/the_game.h"
#include "app/win_main.h"
#include "level/level_numbers.h"
#include "platform/harness.h"

#include <cstdio>

int main(int argc, char** argv)
{
    RunOptions& o = platform_options();
    if (int rc = parse_command_line(argc, argv, o); rc >= 0) return rc;
    // The harness passes any --level number on; before anything starts, the game refuses one
    // that is no level.
    if (o.level && !IsLevel(*o.level))
        return platform_refuse_option("--level needs a level number: " + LevelNumbersText());
    // So is a level file it cannot play: one line says where and why.
    if (!o.levelFile.empty()) {
        LevelFileError error;
        if (!LoadLevelFile(o.levelFile, g_TheGame.m_LaufDatei.emplace(), error)) {
            std::fprintf(stderr, "tromsel: %s\n", error.Message().c_str());
            return 2;
        }
    }
    if (int rc = platform_startup(); rc >= 0) return rc;
    return platform_shutdown(WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWDEFAULT));
}
