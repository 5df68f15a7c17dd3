// The sound library stand-in on SDL's null audio device, and the game's conventions over it.
#include "harness_run.h"
#include "platform/fmod.h"
#include "platform/fmod_hooks.h"
#include "platform/runtime.h"
#include "platform/volume.h"
#include "platform/window_internal.h"
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A mono 16-bit sine tone as a WAV file.
void WriteWav(const fs::path& file, int milliseconds)
{
    // The sizes below follow from the rate and one 16-bit mono channel, so the byte rate is kRate
    // * 2 and a sample frame takes 2 bytes.
    constexpr std::uint32_t kRate = 22050;
    // Multiplies before dividing, in 32 bits: 40 ms give 22050 * 40 / 1000 = 882 samples and 1764
    // data bytes. The product fits for clips up to about 194 seconds.
    const std::uint32_t samples = kRate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the value's bytes in memory order, which gives the little-endian fields of a WAV
    // header on a little-endian host.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The amplitude of 8000 stays well inside the 16-bit range. Each value goes through a signed
    // 16-bit cast first, because turning a negative double straight into an unsigned type is
    // undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(i * 2 * std::numbers::pi * 440 / kRate))));
}

// Waits (real time: the null device mixes at its own pace) until the condition holds.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    // The deadline is fixed once, and the condition is asked before the clock, so something
    // already true succeeds without a sleep. On a timeout the result is false and the caller has
    // to check it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Gives the text of the file, or an empty string when it cannot be opened, so a comparison with
// expected text then fails instead of crashing.
std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture files are made once for the suite and shared through the static members, while the
// device is closed and opened again around each test. No test starts with channels another one
// left playing.
class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = TestDir("sound");
        fs::create_directories(fs::path(s_dir) / "Sound");
        fs::create_directories(fs::path(s_dir) / "Musik");
        WriteWav(fs::path(s_dir) / "Sound/kurz.wav", 40);
        WriteWav(fs::path(s_dir) / "Sound/lang.wav", 3000);
        // Begins with the right four letters but has no valid form type or chunks after them, so
        // it gets past a look at the first bytes alone.
        std::ofstream(fs::path(s_dir) / "Sound/kaputt.wav") << "RIFF, aber kein Klang";
        // The temporary stream creates the file and closes it at once, leaving it with zero bytes.
        std::ofstream(fs::path(s_dir) / "Sound/leer.wav");
        // The source for the MP3 lies outside Sound and Musik, so it is no part of the sounds
        // under test.
        WriteWav(fs::path(s_dir) / "mp3_quelle.wav", 1500);
        // The single quotes keep a directory name with spaces as one argument for the shell.
        const std::string lame = "lame --quiet -b 64 '" + s_dir + "/mp3_quelle.wav' '" + s_dir + "/Musik/lied.mp3'";
        // Without the encoder the shell returns a non-zero status. The tests that need the MP3
        // then skip themselves instead of failing.
        s_haveMp3 = std::system(lame.c_str()) == 0;
    }
    void SetUp() override
    {
        platform_set_data_dir(s_dir);
        platform_options().soundTrace.clear();
        // Closes first, so that the Init below starts from a closed device whatever ran before.
        fsound_close();
        // The 32 channels are the number the channel test counts up to. A fatal failure here skips
        // the test body, but TearDown still runs.
        ASSERT_TRUE(FSOUND_Init(44100, 32, FSOUND_INIT_GLOBALFOCUS)) << "SDL_AUDIODRIVER=dummy expected";
    }
    void TearDown() override
    {
        fsound_close();
        // Options and data directory are shared by the whole process, so both go back to empty for
        // the next test.
        platform_options().soundTrace.clear();
        platform_set_data_dir("");
    }
    static inline std::string s_dir;
    static inline bool s_haveMp3 = false;
};

// The game goes on without a sound it cannot load; the player is told once which file it was.
TEST_F(SoundTest, LoadsWavAndMp3AndGivesNullForMissingOrBadFilesNamingEachOnce)
{
    if (!s_haveMp3) GTEST_SKIP() << "lame could not make the MP3 fixture";
    struct Case {
        const char* path;
        bool loads;
    };
    // The files on disk are Sound/kurz.wav and Musik/lied.mp3. The other spellings show that upper
    // and lower case make no difference in folder or file name.
    const Case cases[] = {
        {"Sound/kurz.wav", true},   {"sound/KURZ.WAV", true},    {"Musik/lied.mp3", true},  {"musik/lied.mp3", true},
        {"Sound/fehlt.wav", false}, {"Sound/kaputt.wav", false}, {"Sound/leer.wav", false}, {"", false},
    };
    for (const Case& c : cases) {
        // The second round loads the same path again: the result must be the same, but a failure
        // is not reported a second time.
        for (int mal = 0; mal < 2; ++mal) {
            testing::internal::CaptureStderr();
            FSOUND_SAMPLE* sample = LadeSample(c.path);
            const std::string told = testing::internal::GetCapturedStderr();
            const std::string named = std::string("tromsel: the sound \"") + c.path + "\" could not be loaded: ";
            // Silence is expected in three cases: the sound loads, the path is empty, or the
            // failure was already told in the first round.
            if (c.loads || !*c.path || mal == 1) {
                EXPECT_EQ(told, "") << c.path;
            } else {
                // Searching backwards from position 0 can only match at the start, so this tests
                // for the prefix and leaves the reason after it open.
                EXPECT_EQ(told.rfind(named, 0), 0u) << told;
                // The first line break must be the last character, which means exactly one line
                // was written.
                EXPECT_EQ(told.find('\n'), told.size() - 1) << told;
            }
            EXPECT_EQ(sample != nullptr, c.loads) << c.path;
            FSOUND_Sample_Free(sample);
        }
    }
}

// A WAV file's bytes: format, channels, rate, bits, the data size it claims and the bytes of
// data it holds; extra chunks go before the format.
std::string WavBytes(int format, int channels, std::uint32_t rate, int bits, std::uint32_t claimed, std::uint32_t held,
                     const std::string& before = "")
{
    // Builds the number byte by byte, lowest first, whatever the host's own order: le(0x0102, 2)
    // gives 02 01.
    auto le = [](std::uint32_t v, int bytes) {
        std::string b;
        for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    // Bytes for one sample of all channels: 16 bits stereo give 2 * 16 / 8 = 4, and no channels
    // give 0.
    const int align = channels * bits / 8;
    // The claimed size goes into the header and the held size decides how many bytes follow, so a
    // file can promise more than it has. The RIFF size wraps in 32 bits: a claim of 0xFFFFFFF0
    // plus 36 becomes 20. It also leaves out the bytes of the extra chunk.
    return "RIFF" + le(36 + claimed, 4) + "WAVE" + before + "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) +
           le(rate, 4) + le(rate * align, 4) + le(align, 2) + le(bits, 2) + "data" + le(claimed, 4) +
           std::string(held, '\x40');
}

// The header is checked before the mixer sees a sound: what the game ships (PCM, mono or
// stereo, 8 or 16 bits, 8 to 48 kHz, up to a minute) loads, even cut short; anything else is
// refused with its reason, a long sound at a low rate above all (the mixer's converter breaks
// on it).
TEST_F(SoundTest, WavHeadersAreCheckedBeforeTheMixerSeesThem)
{
    // The length is judged by the claim: 8000 * 61 bytes at 8000 bytes a second are 61 seconds,
    // though just 1000 bytes are there. The extra chunks are built with an explicit length,
    // because their zero bytes would otherwise end the string. The good one holds 3 bytes and a
    // padding byte, as chunks start at even offsets. Cutting at 36 bytes keeps the 12 of the RIFF
    // header and the 24 of the format chunk, so no data chunk is left.
    const struct {
        const char* name;
        std::string bytes;
        const char* refused;  // null: loads
    } cases[] = {
        {"8 bits mono 8 kHz", WavBytes(1, 1, 8000, 8, 800, 800), nullptr},
        {"16 bits stereo 48 kHz", WavBytes(1, 2, 48000, 16, 800, 800), nullptr},
        {"cut short", WavBytes(1, 1, 22050, 16, 44100, 1000), nullptr},
        {"a list chunk first", WavBytes(1, 1, 22050, 16, 800, 800, std::string("LIST\x03\0\0\0abc\0", 12)), nullptr},
        {"a minute and more", WavBytes(1, 1, 8000, 8, 8000 * 61, 1000), "longer than 60 seconds"},
        {"claims 4 GiB", WavBytes(1, 1, 8000, 8, 0xFFFFFFF0u, 1000), "longer than 60 seconds"},
        {"float samples", WavBytes(3, 1, 44100, 32, 800, 800), "not an uncompressed PCM sound"},
        {"24 bits", WavBytes(1, 1, 44100, 24, 800, 800), "a format the game does not play"},
        {"six channels", WavBytes(1, 6, 44100, 16, 800, 800), "a format the game does not play"},
        {"192 kHz", WavBytes(1, 2, 192000, 16, 800, 800), "a format the game does not play"},
        {"no channels", WavBytes(1, 0, 44100, 16, 800, 800), "a format the game does not play"},
        {"a chunk past the end", WavBytes(1, 1, 22050, 16, 800, 800, std::string("LIST\xff\xff\0\0", 8)),
         "a chunk runs past the end"},
        {"no data", WavBytes(1, 1, 22050, 16, 0, 0).substr(0, 36), "no sound data"},
        {"an Ogg file", "OggS" + std::string(100, '\0'), "not a WAV or MP3 sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop variable refers into the array, so the pointer difference is the case's index.
        // Each case gets a file name of its own, since a failure is told just once for a path.
        const std::string path = std::string("Sound/kopf_") + std::to_string(&c - cases) + ".wav";
        std::ofstream(fs::path(s_dir) / path, std::ios::binary) << c.bytes;
        testing::internal::CaptureStderr();
        FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), FSOUND_LOOP_OFF, 0);
        const std::string told = testing::internal::GetCapturedStderr();
        // The captured text is shown on a mismatch, which names the reason when a good header is
        // refused.
        EXPECT_EQ(sample != nullptr, c.refused == nullptr) << told;
        if (c.refused) {
            EXPECT_NE(told.find("\"" + path + "\" could not be loaded: "), std::string::npos) << told;
            EXPECT_NE(told.find(c.refused), std::string::npos) << told;
        }
        FSOUND_Sample_Free(sample);
    }
}

// Every file the screens load, spelt as they spell it ("musik/" and "Musik/").
TEST_F(SoundTest, EveryGameSoundLoadsFromTheDataDirectory)
{
    const char* const paths[] = {
        "Musik/intro_fertig_echo.mp3", "Musik/musik_menu.mp3",   "musik/musik_welt1.mp3",
        "Sound/Stein_hin.mp3",         "Sound/Stein_weg2.wav",   "Sound/Stein_funtznicht.wav",
        "Sound/Tromsel_spring.wav",    "Sound/Tromsel_pump.wav", "Sound/bonus_geld.wav",
        "Sound/bonus_wasanderes.wav",  "Sound/Turauf.wav",       "Sound/Gamelevelwin.wav",
        "Sound/Tromsel_energie.wav",
    };
    // Swaps the fixture's folder for the game's real data. TearDown clears the setting again.
    platform_set_data_dir(TROMSEL_DATA_DIR);
    for (const char* path : paths) {
        FSOUND_SAMPLE* sample = LadeSample(path);
        EXPECT_NE(sample, nullptr) << path;
        FSOUND_Sample_Free(sample);
    }
}

TEST_F(SoundTest, Mp3PlaysLikeAnyOtherSample)
{
    if (!s_haveMp3) GTEST_SKIP() << "lame could not make the MP3 fixture";
    FSOUND_SAMPLE* music = LadeSample("Musik/lied.mp3");
    ASSERT_NE(music, nullptr);
    // The clip lasts 1500 ms, so it is still sounding when the channels are counted on the next
    // line.
    EXPECT_GE(FSOUND_PlaySound(FSOUND_FREE, music), 0);
    EXPECT_EQ(fsound_channels_playing(), 1);
    FSOUND_Sample_Free(music);
}

TEST_F(SoundTest, EachPlayTakesAFreeChannelUntilAll32AreBusy)
{
    // The 3-second clip outlasts the loop, so no channel becomes free again while the others are
    // being filled.
    FSOUND_SAMPLE* sample = LadeSample("Sound/lang.wav");
    ASSERT_NE(sample, nullptr);
    // A set drops duplicates, so a size of 32 proves that no channel number was handed out twice.
    std::set<int> channels;
    for (int i = 0; i < 32; ++i) {
        const int channel = FSOUND_PlaySound(FSOUND_FREE, sample);
        EXPECT_GE(channel, 0);
        channels.insert(channel);
    }
    EXPECT_EQ(channels.size(), 32u);  // overlapping copies, each on its own channel
    EXPECT_EQ(fsound_channels_playing(), 32);
    // With every channel busy the next play is refused with -1, and no running sound is cut off to
    // make room.
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, sample), -1);
    FSOUND_Sample_Free(sample);
}

TEST_F(SoundTest, NullSampleDoesNothing)
{
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, nullptr), -1);
    EXPECT_FALSE(FSOUND_Sample_SetLoopMode(nullptr, FSOUND_LOOP_NORMAL));
    FSOUND_Sample_Free(nullptr);
    // The result of a failed load goes straight into the play call, as game code may do without a
    // check.
    SpieleSample(LadeSample("Sound/fehlt.wav"));
    EXPECT_EQ(fsound_channels_playing(), 0);
}

TEST_F(SoundTest, OnlyTheLoopedSampleKeepsPlaying)
{
    // Three samples come from the same 40 ms file and differ only in how they were loaded: the
    // default, the loader that makes no loop call, and an explicit loop.
    FSOUND_SAMPLE* once = LadeSample("Sound/kurz.wav");
    FSOUND_SAMPLE* menu = LadeSampleOhneLoopRuf("Sound/kurz.wav");
    FSOUND_SAMPLE* looped = LadeSample("Sound/kurz.wav", FSOUND_LOOP_NORMAL);
    SpieleSample(once);
    SpieleSample(menu);
    SpieleSample(looped);
    EXPECT_EQ(fsound_channels_playing(), 3);
    // 40 ms of sound: once both unlooped copies are over, the looped one is still going.
    EXPECT_TRUE(WaitFor([] { return fsound_channels_playing() == 1; }));
    // Five times the length of the clip: a copy that did not loop would be over by now and the
    // count would be 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(fsound_channels_playing(), 1);
    for (FSOUND_SAMPLE* s : {once, menu, looped}) FSOUND_Sample_Free(s);
}

TEST_F(SoundTest, StopAllEndsEverySound)
{
    FSOUND_SAMPLE* effect = LadeSample("Sound/lang.wav");
    FSOUND_SAMPLE* music = LadeSample("Sound/kurz.wav", FSOUND_LOOP_NORMAL);
    SpieleSample(effect);
    // Playing one sample twice takes two channels, so the stop has to reach more than one playback
    // of the same sample.
    SpieleSample(effect);
    SpieleSample(music);
    ASSERT_EQ(fsound_channels_playing(), 3);
    StoppeAlleSounds();
    EXPECT_EQ(fsound_channels_playing(), 0);
    SpieleSample(effect);  // the samples stay usable
    EXPECT_EQ(fsound_channels_playing(), 1);
    FSOUND_Sample_Free(effect);
    FSOUND_Sample_Free(music);
}

TEST_F(SoundTest, FreeingASampleEndsOnlyItsPlayback)
{
    FSOUND_SAMPLE* intro = LadeSample("Sound/lang.wav");
    // Loaded from the same file but a separate sample, so freeing the first must not touch its
    // playback.
    FSOUND_SAMPLE* other = LadeSample("Sound/lang.wav");
    SpieleSample(intro);
    SpieleSample(intro);
    SpieleSample(other);
    ASSERT_EQ(fsound_channels_playing(), 3);
    // Ends both playbacks of this sample and also sets the caller's variable to null, which the
    // next line checks.
    GibSampleFrei(intro);
    EXPECT_EQ(intro, nullptr);
    EXPECT_EQ(fsound_channels_playing(), 1);
    SpieleSample(intro);  // a freed handle is null: playing it again does nothing
    EXPECT_EQ(fsound_channels_playing(), 1);
    FSOUND_Sample_Free(other);
}

// What plays from Musik/ has the music's volume, everything else the effects'; a change
// reaches what sounds already. The master lies over both.
TEST_F(SoundTest, MusicAndEffectsEachPlayAtTheirOwnVolume)
{
    // The same sound lies in both folders, so only the folder can make the difference in volume.
    // An existing copy is kept.
    fs::copy_file(fs::path(s_dir) / "Sound/lang.wav", fs::path(s_dir) / "Musik/lang.wav",
                  fs::copy_options::skip_existing);
    // The order is master, music, effects: with 100, 40, 70 the music's channel reads 40 and the
    // effect's 70.
    fsound_set_volumes(100, 40, 70);
    FSOUND_SAMPLE* music = LadeSample("musik/lang.wav", FSOUND_LOOP_NORMAL);
    FSOUND_SAMPLE* effect = LadeSample("Sound/lang.wav");
    const int musicChannel = FSOUND_PlaySound(FSOUND_FREE, music);
    const int effectChannel = FSOUND_PlaySound(FSOUND_FREE, effect);
    ASSERT_GE(musicChannel, 0);
    ASSERT_GE(effectChannel, 0);
    EXPECT_EQ(fsound_channel_volume(musicChannel), 40);
    EXPECT_EQ(fsound_channel_volume(effectChannel), 70);
    // A master of 50 does not show in the channel's own number: the effect reads 100 and not 50.
    fsound_set_volumes(50, 0, 100);
    EXPECT_EQ(fsound_channel_volume(musicChannel), 0);
    EXPECT_EQ(fsound_channel_volume(effectChannel), 100);
    // A channel that played music plays an effect at the effects' volume next.
    StoppeAlleSounds();
    const int again = FSOUND_PlaySound(FSOUND_FREE, effect);
    EXPECT_EQ(fsound_channel_volume(again), 100);
    // Puts the three volumes back to full, because SetUp does not set them.
    fsound_set_volumes(100, 100, 100);
    FSOUND_Sample_Free(music);
    FSOUND_Sample_Free(effect);
}

TEST_F(SoundTest, TraceNamesEveryPlayAndStopAllWithItsFrame)
{
    // The trace file is named while the sound is closed, so that the start below already finds the
    // option set.
    fsound_close();
    const fs::path trace = fs::path(s_dir) / "trace.txt";
    platform_options().soundTrace = trace.string();
    ASSERT_TRUE(b_SoundStarten());
    FSOUND_SAMPLE* jump = LadeSample("sound/kurz.wav");
    FSOUND_SAMPLE* music = LadeSample("Sound/lang.wav", FSOUND_LOOP_NORMAL);
    SpieleSample(jump);
    SpieleSample(music);
    // A null sample plays nothing and must leave no line in the trace either.
    SpieleSample(nullptr);
    StoppeAlleSounds();
    // No frame passes during the test, so one number serves for the three lines.
    const std::string frame = std::to_string(platform_frame_number());
    // The file is read while the sound is still open, so each line has to be written out at once.
    // The names appear as the caller spelt them, with the small s of the first path kept.
    EXPECT_EQ(ReadFile(trace),
              frame + " play sound/kurz.wav\n" + frame + " play Sound/lang.wav\n" + frame + " stop all\n");
    FSOUND_Sample_Free(jump);
    FSOUND_Sample_Free(music);
}

TEST_F(SoundTest, HeadlessRunsUseTheNullDeviceUnlessAskedOtherwise)
{
    fsound_close();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copies the text, because the pointer from getenv may become invalid once the environment is
    // changed.
    const std::string saved = driver ? driver : "";
    unsetenv("SDL_AUDIODRIVER");
    platform_options().headless = true;
    EXPECT_TRUE(FSOUND_Init(44100, 32, FSOUND_INIT_GLOBALFOCUS));
    // The option is shared by the process, so it is taken back before the next test can see it.
    platform_options().headless = false;
    if (driver) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST_F(SoundTest, WithoutADeviceEverythingIsSilentAndSaidOnce)
{
    fsound_close();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = driver ? driver : "";
    // Names a driver SDL does not have, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "kein_geraet", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(b_SoundStarten());
    // From here on the game's usual calls run without a device: load, play, stop and free must
    // each be harmless.
    FSOUND_SAMPLE* sample = LadeSample("Sound/kurz.wav");
    FSOUND_SAMPLE* music = LadeSampleOhneLoopRuf("Sound/lang.wav");
    EXPECT_EQ(sample, nullptr);
    SpieleSample(sample);
    SpieleSample(music);
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, sample), -1);
    StoppeAlleSounds();
    GibSampleFrei(music);
    // Compares the whole output: one line for the failed start, and nothing more from the loads
    // and plays after it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR IN:kein Sound\n");
    EXPECT_EQ(fsound_channels_playing(), 0);
    // Restores the variable or removes it, so that the following tests find the environment as it
    // was.
    if (driver)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
