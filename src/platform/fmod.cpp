#include "platform/fmod.h"

#include "platform/files.h"
#include "platform/fmod_hooks.h"
#include "platform/runtime.h"
#include "platform/volume.h"
#include "platform/win32.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <string>
#include <unordered_set>

struct FSOUND_SAMPLE {
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
    std::string path;  // the game path, for the trace
};

namespace {

constexpr int kChunkBytes = 1024;  // about 23 ms of latency at 44.1 kHz
constexpr int kOutputChannels = 2;

bool g_open = false;
int g_volume = 100;  // percent
// Samples still loaded: the game keeps most of them for the whole run, so closing frees them.
std::unordered_set<FSOUND_SAMPLE*> g_samples;
std::FILE* g_trace = nullptr;

void trace(const char* what, const std::string& path = {}) {
    if (!g_trace) return;
    std::fprintf(g_trace, "%lld %s%s%s\n", platform_frame_number(), what, path.empty() ? "" : " ", path.c_str());
    std::fflush(g_trace);  // the game never shuts the library down: every line must already be out
}

}  // namespace

signed char FSOUND_Init(int mixRate, int channels, unsigned) {
    if (g_open) return TRUE;
    const std::string& tracePath = platform_options().soundTrace;
    if (!g_trace && !tracePath.empty()) g_trace = std::fopen(tracePath.c_str(), "w");

    // Headless runs mix into SDL's null device unless SDL_AUDIODRIVER asks for another.
    if (platform_options().headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return FALSE;
    Mix_Init(MIX_INIT_MP3);  // a failure here only means no MP3 through an external decoder
    if (Mix_OpenAudio(mixRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return FALSE;
    }
    Mix_AllocateChannels(channels);
    g_open = true;
    fsound_set_master_volume(g_volume);
    return TRUE;
}

FSOUND_SAMPLE* FSOUND_Sample_Load(int, const char* path, unsigned mode, int memLength) {
    if (!g_open || !path || memLength != 0) return nullptr;
    const std::string file = platform_resolve_path(path);
    if (file.empty()) {
        platform_report_bad_file("sound", path, "not found");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        platform_report_bad_file("sound", path, std::string("damaged (") + Mix_GetError() + ")");
        return nullptr;
    }
    auto* sample = new FSOUND_SAMPLE{chunk, (mode & FSOUND_LOOP_NORMAL) != 0, path};
    g_samples.insert(sample);
    return sample;
}

signed char FSOUND_Sample_SetLoopMode(FSOUND_SAMPLE* sample, unsigned loopMode) {
    if (!sample || (loopMode != FSOUND_LOOP_OFF && loopMode != FSOUND_LOOP_NORMAL)) return FALSE;
    sample->loop = loopMode == FSOUND_LOOP_NORMAL;
    return TRUE;
}

int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample) {
    if (!g_open || !sample || channel != FSOUND_FREE) return -1;
    trace("play", sample->path);
    return Mix_PlayChannel(-1, sample->chunk, sample->loop ? -1 : 0);
}

signed char FSOUND_StopSound(int channel) {
    if (!g_open) return FALSE;
    if (channel == FSOUND_ALL) {
        trace("stop all");
        Mix_HaltChannel(-1);
        return TRUE;
    }
    if (channel < 0 || channel >= Mix_AllocateChannels(-1)) return FALSE;
    Mix_HaltChannel(channel);
    return TRUE;
}

void FSOUND_Sample_Free(FSOUND_SAMPLE* sample) {
    if (!sample || g_samples.erase(sample) == 0) return;  // unknown, or freed when the library closed
    Mix_FreeChunk(sample->chunk);  // halts every channel still playing it
    delete sample;
}

void fsound_set_master_volume(int percent) {
    g_volume = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    if (g_open) Mix_MasterVolume(g_volume * MIX_MAX_VOLUME / 100);
}

int fsound_master_volume() { return g_volume; }

int fsound_channels_playing() { return g_open ? Mix_Playing(-1) : 0; }

void fsound_close() {
    if (g_trace) std::fclose(g_trace);
    g_trace = nullptr;
    if (!g_open) return;
    for (FSOUND_SAMPLE* sample : g_samples) {
        Mix_FreeChunk(sample->chunk);
        delete sample;
    }
    g_samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}
