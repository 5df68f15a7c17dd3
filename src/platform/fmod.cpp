#include "platform/fmod.h"

#include "platform/files.h"
#include "platform/fmod_hooks.h"
#include "platform/runtime.h"
#include "platform/volume.h"
#include "platform/win32.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

struct FSOUND_SAMPLE {
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
    std::string path;  // the game path, for the trace
    bool music = false;
};

namespace {

constexpr int kChunkBytes = 1024;  // about 23 ms of latency at 44.1 kHz
constexpr int kOutputChannels = 2;

bool g_open = false;
int g_master = 100, g_music = 100, g_effects = 100;  // percent
// What each mixing channel plays now: music or an effect, for its volume.
std::vector<bool> g_channelIsMusic;
// Samples still loaded: the game keeps most of them for the whole run, so closing frees them.
std::unordered_set<FSOUND_SAMPLE*> g_samples;
std::FILE* g_trace = nullptr;

void trace(const char* what, const std::string& path = {})
{
    if (!g_trace) return;
    std::fprintf(g_trace, "%lld %s%s%s\n", platform_frame_number(), what, path.empty() ? "" : " ", path.c_str());
    std::fflush(g_trace);  // the game never shuts the library down: every line must already be out
}

// The sounds the game ships are WAV effects of a few seconds and MP3 music of a few minutes.
constexpr std::size_t kSoundBytes = 8u << 20;
// The mixer converts a whole sample to its own rate at once, and its converter breaks (a crash
// inside it) on what a long WAV at a low rate grows to: nothing longer than a minute is taken.
constexpr std::uint64_t kWavSeconds = 60;

// The game writes both "Musik/" and "musik/".
bool is_music(const std::string& path) { return path.size() > 6 && SDL_strncasecmp(path.c_str(), "musik/", 6) == 0; }

int mix_volume(bool music) { return (music ? g_music : g_effects) * MIX_MAX_VOLUME / 100; }

std::uint32_t le(const std::uint8_t* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// A RIFF WAVE file as the game's are: uncompressed PCM, mono or stereo, 8 or 16 bits, 8 to
// 48 kHz, its format before its data, its chunks inside the file. The data may be cut short
// (what is there plays), but not claim to last longer than kWavSeconds.
bool wav_fits(const std::vector<std::uint8_t>& b, std::string& why)
{
    const auto refuse = [&why](std::string text) {
        why = std::move(text);
        return false;
    };
    if (b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return refuse("damaged (no WAVE header)");
    bool haveFormat = false;
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::uint8_t* chunk = b.data() + pos;
        const std::uint64_t length = le(chunk + 4, 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return refuse("damaged (its data comes before its format)");
            if (length / bytesPerSecond > kWavSeconds)
                return refuse("longer than " + std::to_string(kWavSeconds) + " seconds");
            return true;
        }
        if (pos + 8 + length > b.size()) return refuse("damaged (a chunk runs past the end)");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) return refuse("damaged (format chunk too short)");
            const std::uint32_t format = le(chunk + 8, 2), channels = le(chunk + 10, 2), rate = le(chunk + 12, 4),
                                align = le(chunk + 20, 2), bits = le(chunk + 22, 2);
            if (format != 1) return refuse("not an uncompressed PCM sound");
            if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 8000 || rate > 48000 ||
                align != channels * bits / 8)
                return refuse("a format the game does not play (" + std::to_string(channels) + " channels, " +
                              std::to_string(bits) + " bits, " + std::to_string(rate) + " Hz)");
            haveFormat = true;
            bytesPerSecond = rate * align;
        }
        pos += 8 + length + (length & 1);  // chunks are padded to an even length
    }
    return refuse("damaged (no sound data)");
}

// WAV by its header, MP3 by its tag or first frame: nothing else is handed to the mixer, which
// would try its other decoders on anything.
bool sound_fits(const std::vector<std::uint8_t>& b, std::string& why)
{
    if (b.size() >= 4 && std::memcmp(b.data(), "RIFF", 4) == 0) return wav_fits(b, why);
    const bool mp3 = b.size() >= 3 && (std::memcmp(b.data(), "ID3", 3) == 0 || (b[0] == 0xFF && (b[1] & 0xE0) == 0xE0));
    if (!mp3) why = "not a WAV or MP3 sound";
    return mp3;
}

}  // namespace

signed char FSOUND_Init(int mixRate, int channels, unsigned)
{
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
    g_channelIsMusic.assign(static_cast<std::size_t>(channels), false);
    g_open = true;
    Mix_MasterVolume(g_master * MIX_MAX_VOLUME / 100);
    return TRUE;
}

FSOUND_SAMPLE* FSOUND_Sample_Load(int, const char* path, unsigned mode, int memLength)
{
    if (!g_open || !path || memLength != 0) return nullptr;
    const std::string file = platform_resolve_path(path);
    if (file.empty()) {
        platform_report_bad_file("sound", path, "not found");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!platform_read_file(file, kSoundBytes, bytes, why) || !sound_fits(bytes, why)) {
        platform_report_bad_file("sound", path, why);
        return nullptr;
    }
    // Closed here: the mixer does not close it on every failure it is told to.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) {
        platform_report_bad_file("sound", path, "damaged (" + platform_quote(Mix_GetError()) + ")");
        return nullptr;
    }
    auto* sample = new FSOUND_SAMPLE{chunk, (mode & FSOUND_LOOP_NORMAL) != 0, path, is_music(path)};
    g_samples.insert(sample);
    return sample;
}

signed char FSOUND_Sample_SetLoopMode(FSOUND_SAMPLE* sample, unsigned loopMode)
{
    if (!sample || (loopMode != FSOUND_LOOP_OFF && loopMode != FSOUND_LOOP_NORMAL)) return FALSE;
    sample->loop = loopMode == FSOUND_LOOP_NORMAL;
    return TRUE;
}

int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample)
{
    if (!g_open || !sample || channel != FSOUND_FREE) return -1;
    trace("play", sample->path);
    const int played = Mix_PlayChannel(-1, sample->chunk, sample->loop ? -1 : 0);
    if (played >= 0 && static_cast<std::size_t>(played) < g_channelIsMusic.size()) {
        g_channelIsMusic[static_cast<std::size_t>(played)] = sample->music;
        Mix_Volume(played, mix_volume(sample->music));
    }
    return played;
}

signed char FSOUND_StopSound(int channel)
{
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

void FSOUND_Sample_Free(FSOUND_SAMPLE* sample)
{
    if (!sample || g_samples.erase(sample) == 0) return;  // unknown, or freed when the library closed
    Mix_FreeChunk(sample->chunk);                         // halts every channel still playing it
    delete sample;
}

void fsound_set_volumes(int master, int music, int effects)
{
    const auto percent = [](int v) { return v < 0 ? 0 : v > 100 ? 100 : v; };
    if (percent(master) == g_master && percent(music) == g_music && percent(effects) == g_effects) return;
    g_master = percent(master);
    g_music = percent(music);
    g_effects = percent(effects);
    if (g_trace) {
        const std::string what = "volume master " + std::to_string(g_master) + " music " + std::to_string(g_music) +
                                 " effects " + std::to_string(g_effects);
        trace(what.c_str());
    }
    if (!g_open) return;
    Mix_MasterVolume(g_master * MIX_MAX_VOLUME / 100);
    // What sounds now changes at once: the music the player is listening to while choosing.
    for (std::size_t c = 0; c < g_channelIsMusic.size(); ++c)
        Mix_Volume(static_cast<int>(c), mix_volume(g_channelIsMusic[c]));
}

int fsound_channel_volume(int channel)
{
    if (!g_open || channel < 0 || channel >= static_cast<int>(g_channelIsMusic.size())) return -1;
    return (Mix_Volume(channel, -1) * 100 + MIX_MAX_VOLUME / 2) / MIX_MAX_VOLUME;  // the mixer keeps 0 ... 128
}

int fsound_channels_playing() { return g_open ? Mix_Playing(-1) : 0; }

void fsound_close()
{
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
