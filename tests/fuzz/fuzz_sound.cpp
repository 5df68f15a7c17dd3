// The sound loader over any file bytes, through the game's own call: the bytes go to a sound
// file of a data folder of this process, as a damaged or hostile sound would lie in the game's.
// What the header check lets through must decode without a fault.
#include "platform/fmod.h"
#include "platform/fmod_hooks.h"
#include "platform/window_internal.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string g_Klang;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tromsel_fuzz_sound_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sound");
    platform_set_data_dir(dir.string());
    g_Klang = (dir / "Sound" / "klang.wav").string();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!FSOUND_Init(44100, 32, FSOUND_INIT_GLOBALFOCUS)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FILE* f = std::fopen(g_Klang.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    if (FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, "Sound/klang.wav", FSOUND_LOOP_OFF, 0)) {
        FSOUND_PlaySound(FSOUND_FREE, sample);
        FSOUND_Sample_Free(sample);
    }
    return 0;
}
