// The level build over any layout: the game's own LoadLevel scans fuzzed cell codes in place of
// a stored layout (this file's GetLevelData stands in for the catalogue's), under a level's record,
// then plays and draws a few frames of what it built.
#include "level/level_data.h"
#include "level/level_numbers.h"
#include "level/level_setup.h"
#include "platform/clock.h"
#include "platform/window_internal.h"
#include "scene/game_world.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

LevelCells g_Zellen;
// Never destroyed: the play screen outlives every input, and exit skips its release.
GameWorld* g_Welt = nullptr;

constexpr int kFrames = 3;

}  // namespace

const LevelCells* GetLevelData(int) { return &g_Zellen; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform_clock_use_virtual(true);
    // The pictures of another build may stand in for this one's (TROMSEL_FUZZ_DATA).
    const char* data = std::getenv("TROMSEL_FUZZ_DATA");
    platform_set_data_dir(data ? data : TROMSEL_DATA_DIR);
    g_Welt = new GameWorld;
    ScreenBase& screen = g_Welt->m_ScreenBase;
    if (!screen.b_CreateD3Dobject() || !screen.StartFenster(nullptr) || !screen.SetKamera(800, 600)) std::abort();
    g_Welt->LoadSpielfeld(nullptr);
    return 0;
}

// Byte 0 picks the level record, byte 1 a preview or a full build; the rest are the cells,
// two bytes each in reading order (missing ones are empty).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    GameWorld& welt = *g_Welt;
    std::memset(g_Zellen, 0, sizeof g_Zellen);
    std::memcpy(g_Zellen, data + 2, std::min(size - 2, sizeof g_Zellen));
    welt.i_Level = kLevelNumbers[data[0] % kLevelNumbers.size()];
    if (!FindeLevelBeschreibung(welt.i_Level)) std::abort();
    const bool voll = data[1] & 1;
    welt.LoadLevel(voll);
    if (!voll) return 0;
    for (int i = 0; i < kFrames; ++i) {
        platform_clock_advance_ms(1000.0 / 60.0);
        welt.Update();
        welt.Animieren();
        welt.Render();
    }
    return 0;
}
