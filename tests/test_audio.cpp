// The generated sounds and music, decoded the way the game hears them: loaded through the sound
// library stand-in by their game paths, and measured after the same SDL_mixer decoding.
#include "platform/files.h"
#include "platform/fmod.h"
#include "platform/fmod_hooks.h"
#include "platform/window_internal.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct GameSound {
    const char* path;  // as the game writes it
    double minSeconds, maxSeconds;
    bool loops = false;
};

constexpr GameSound kEffects[] = {
    {"Sound/Stein_hin.mp3", 0.3, 0.5},        {"Sound/Stein_weg2.wav", 0.4, 0.6},
    {"Sound/Stein_funtznicht.wav", 0.2, 0.4}, {"Sound/Tromsel_spring.wav", 0.15, 0.3},
    {"Sound/Tromsel_pump.wav", 0.1, 0.25},    {"Sound/bonus_geld.wav", 0.3, 0.6},
    {"Sound/bonus_wasanderes.wav", 0.4, 0.7}, {"Sound/Turauf.wav", 0.8, 1.5},
    {"Sound/Gamelevelwin.wav", 1.5, 3.0},     {"Sound/Tromsel_energie.wav", 0.3, 0.5},
};

constexpr GameSound kMusic[] = {
    {"Musik/intro_fertig_echo.mp3", 95.0, 110.0},  // the intro's 92 s and Tromsel's walk, then the last chord
    {"Musik/musik_menu.mp3", 115.0, 125.0},        // also under the 119 s of the ending
    {"musik/musik_welt1.mp3", 60.0, 120.0, true},  // the game's spelling; the file lives in Musik/
};

std::vector<GameSound> AllSounds()
{
    std::vector<GameSound> all(std::begin(kEffects), std::end(kEffects));
    all.insert(all.end(), std::begin(kMusic), std::end(kMusic));
    return all;
}

constexpr unsigned kGameLoadMode = FSOUND_LOOP_OFF | FSOUND_8BITS | FSOUND_MONO | FSOUND_HW2D;

// Decoded stereo samples, -1..1, of a game path.
struct Decoded {
    std::vector<float> left, right;
    double seconds() const { return static_cast<double>(left.size()) / 44100.0; }
};

double Db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

double Peak(const Decoded& d)
{
    double p = 0.0;
    for (const auto* ch : {&d.left, &d.right})
        for (float s : *ch) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(count, 1)));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_set_data_dir(TROMSEL_DATA_DIR);
        fsound_close();
        ASSERT_TRUE(FSOUND_Init(44100, 32, FSOUND_INIT_GLOBALFOCUS)) << "SDL_AUDIODRIVER=dummy expected";
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
        ASSERT_EQ(rate, 44100);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
    }
    void TearDown() override
    {
        fsound_close();
        platform_set_data_dir("");
    }

    // The same decoding the sound library does for FSOUND_Sample_Load.
    static Decoded Decode(const char* gamePath)
    {
        Decoded d;
        const std::string file = platform_resolve_path(gamePath);
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk) return d;
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        const std::size_t frames = chunk->alen / 4;
        for (std::size_t i = 0; i < frames; ++i) {
            d.left.push_back(pcm[2 * i] / 32768.0f);
            d.right.push_back(pcm[2 * i + 1] / 32768.0f);
        }
        return d;
    }
};

TEST_F(AudioTest, EveryFileTheGameOpensLoadsByItsGamePath)
{
    for (const GameSound& s : AllSounds()) {
        FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, s.path, kGameLoadMode, 0);
        EXPECT_NE(sample, nullptr) << s.path;
        FSOUND_Sample_Free(sample);
    }
}

TEST_F(AudioTest, WorldMusicIsWrittenOnceUnderMusik)
{
    EXPECT_EQ(fs::path(platform_resolve_path("musik/musik_welt1.mp3")),
              fs::path(TROMSEL_DATA_DIR) / "Musik/musik_welt1.mp3");
    EXPECT_FALSE(fs::exists(fs::path(TROMSEL_DATA_DIR) / "musik"));
}

TEST_F(AudioTest, EffectsHaveTheirLengthALevelAndHeadroom)
{
    for (const GameSound& s : kEffects) {
        const Decoded d = Decode(s.path);
        ASSERT_FALSE(d.left.empty()) << s.path;
        EXPECT_GE(d.seconds(), s.minSeconds) << s.path;
        EXPECT_LE(d.seconds(), s.maxSeconds) << s.path;
        EXPECT_GT(Db(Rms(d.left, 0, d.left.size())), -26.0) << s.path;
        EXPECT_LT(Db(Peak(d)), -0.5) << s.path;
    }
}

TEST_F(AudioTest, MusicHasItsLengthAndPlaysUnderTheEffects)
{
    for (const GameSound& s : kMusic) {
        const Decoded d = Decode(s.path);
        ASSERT_FALSE(d.left.empty()) << s.path;
        EXPECT_GE(d.seconds(), s.minSeconds) << s.path;
        EXPECT_LE(d.seconds(), s.maxSeconds) << s.path;
        const double level = Db(Rms(d.left, 0, d.left.size()));
        EXPECT_GT(level, -26.0) << s.path;
        EXPECT_LT(level, -17.0) << s.path;
        EXPECT_LT(Db(Peak(d)), -0.5) << s.path;
        // Not silent anywhere for long: every 10 s stretch before the last chord has music in it.
        for (std::size_t at = 0; at + 441000 < d.left.size() - 441000; at += 441000)
            EXPECT_GT(Db(Rms(d.left, at, 441000)), -40.0) << s.path << " at " << at / 44100 << " s";
    }
}

// Played whole without a loop, a file must neither start nor stop on a step.
TEST_F(AudioTest, OneShotsStartAndEndWithoutAClick)
{
    for (const GameSound& s : AllSounds()) {
        if (s.loops) continue;
        const Decoded d = Decode(s.path);
        ASSERT_GT(d.left.size(), 441u) << s.path;
        for (const auto* ch : {&d.left, &d.right}) {
            EXPECT_LT(std::fabs(ch->front()), 0.01f) << s.path;
            EXPECT_LT(std::fabs(ch->back()), 0.01f) << s.path;
            EXPECT_LT(Db(Rms(*ch, ch->size() - 441, 441)), -50.0) << s.path << " still sounds in its last 10 ms";
        }
    }
}

// The world music repeats for the whole game: across the seam the wave must go on as it does
// anywhere else, with no step and no drop in level.
TEST_F(AudioTest, WorldMusicLoopSeamHasNoStep)
{
    const Decoded d = Decode("musik/musik_welt1.mp3");
    constexpr std::size_t window = 2205;  // 50 ms
    ASSERT_GT(d.left.size(), 2 * window);
    for (const auto* ch : {&d.left, &d.right}) {
        const std::vector<float>& x = *ch;
        const std::size_t n = x.size();
        std::vector<float> steps;
        for (std::size_t i = n - window; i + 1 < n; ++i) steps.push_back(std::fabs(x[i + 1] - x[i]));
        for (std::size_t i = 0; i + 1 < window; ++i) steps.push_back(std::fabs(x[i + 1] - x[i]));
        std::sort(steps.begin(), steps.end());
        const float typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(x.front() - x.back()), typical);
        EXPECT_GT(Db(Rms(x, n - window, window)), -45.0);
        EXPECT_GT(Db(Rms(x, 0, window)), -45.0);
        // A decoder that kept the encoder's delay or padding would leave a gap of silence here.
        std::size_t quiet = 0, longestQuiet = 0;
        for (std::size_t k = 0; k < 2 * window; ++k) {
            const float sample = x[(n - window + k) % n];
            quiet = std::fabs(sample) < 1e-3f ? quiet + 1 : 0;
            longestQuiet = std::max(longestQuiet, quiet);
        }
        EXPECT_LT(longestQuiet, 88u) << "samples of silence at the seam";
    }
}

}  // namespace
