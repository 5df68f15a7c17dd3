// A level file through the game's own reader and build: the bytes are read as a level file and,
// when the reader takes them, built as a player's level (LoadLevel), then a few frames of what
// it built are played and drawn.
#include "level/level_file.h"
#include "platform/clock.h"
#include "platform/window_internal.h"
#include "scene/game_world.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Never destroyed: the play screen outlives every input, and exit skips its release.
GameWorld* g_Welt = nullptr;

constexpr int kFrames = 3;

}  // namespace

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

// Byte 0 picks a preview or a full build; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    LevelFile level;
    LevelFileError error;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!ParseLevelFile(bytes, "fuzz.txt", level, error)) {
        const std::string message = error.Message(), text = error.Text();
        if (message.rfind("fuzz.txt:", 0) != 0 || message.find('\n') != std::string::npos ||
            text.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    // What the reader takes, the writer gives back as it read it.
    LevelFile again;
    if (!ParseLevelFile(WriteLevelFile(level), "again.txt", again, error) ||
        WriteLevelFile(again) != WriteLevelFile(level))
        std::abort();
    GameWorld& welt = *g_Welt;
    welt.m_LevelDatei = std::move(level);
    const bool voll = data[0] & 1;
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
