// The process entry: the harness options, then the game's own entry.
#include "app/win_main.h"
#include "platform/harness.h"

int main(int argc, char** argv) {
    if (int rc = platform_startup(argc, argv); rc >= 0) return rc;
    return platform_shutdown(WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWDEFAULT));
}
