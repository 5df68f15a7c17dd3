// Build-time generator of every sound and music file the game opens.
// Usage: tromsel_audio DATA_DIR WORK_DIR SOUNDFONT FLUIDSYNTH LAME
//
// Effects are synthesised here; music is written as MIDI, rendered by FluidSynth, mastered here
// and encoded by LAME. The MP3s carry LAME's gapless tag, so decoders that honour it (mpg123,
// under SDL_mixer) give back exactly the samples written, which keeps the world loop seamless.
#include "dsp.h"
#include "effects.h"
#include "music.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace audio {

namespace {

namespace fs = std::filesystem;

constexpr double kMusicLevelDb = -20.0;  // long-term RMS; the effects' loudest moments sit above it
constexpr double kCeilingDb = -1.0;

struct Tools {
    fs::path data, work, soundFont, fluidsynth, lame;
};

void run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);  // keep the build log readable
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("failed: " + args[0] + " ... " + args.back());
}

void encodeMp3(const Tools& tools, const fs::path& wav, const fs::path& mp3, const Sound& sound)
{
    const bool mono = sound.channels == 1;
    run({tools.lame.string(), "--quiet", "--noreplaygain", "-q", "2", "-m", mono ? "m" : "j", "-b", mono ? "96" : "160",
         wav.string(), mp3.string()});
}

// Ping-pong echo: repeats alternate left and right and fade with every bounce.
void echo(Sound& sound, double seconds)
{
    constexpr float feedback = 0.38f, wet = 0.3f;
    const std::size_t delay = frameCount(seconds);
    const std::size_t frames = sound.frames();
    std::vector<float> left(frames + delay, 0.0f), right(frames + delay, 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        const float in = 0.5f * (sound.samples[2 * i] + sound.samples[2 * i + 1]);
        left[i + delay] = in + feedback * right[i];
        right[i + delay] = feedback * left[i];
    }
    for (std::size_t i = 0; i < frames; ++i) {
        sound.samples[2 * i] += wet * left[i];
        sound.samples[2 * i + 1] += wet * right[i];
    }
}

// The render holds the loop twice. The second pass starts with the tails of the first, so it is
// the loop as heard when it repeats; its last half second is crossfaded into the end of the
// first pass, which flows sample for sample into the second pass's start: the seam is the
// render's own continuity, whatever the synthesiser's chorus was doing.
Sound cutLoop(const Sound& render, std::size_t loopFrames)
{
    if (render.frames() < 2 * loopFrames) throw std::runtime_error("loop render too short");
    const auto ch = static_cast<std::size_t>(render.channels);
    Sound loop{render.channels,
               std::vector<float>(render.samples.begin() + static_cast<std::ptrdiff_t>(loopFrames * ch),
                                  render.samples.begin() + static_cast<std::ptrdiff_t>(2 * loopFrames * ch))};
    const std::size_t cross = frameCount(0.5);
    for (std::size_t i = 0; i < cross; ++i) {
        const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(cross));
        const std::size_t at = loopFrames - cross + i;
        for (std::size_t c = 0; c < ch; ++c) {
            float& s = loop.samples[at * ch + c];
            s = static_cast<float>((1.0 - w) * s + w * render.samples[at * ch + c]);
        }
    }
    return loop;
}

void report(const std::string& path, const Sound& sound)
{
    std::printf("  %-30s %7.2f s  peak %6.1f dBFS  rms %6.1f dBFS  loudness: whole %6.1f, loudest 100 ms %6.1f dB\n",
                path.c_str(), sound.seconds(), toDb(peak(sound)), toDb(rms(sound)), toDb(loudness(sound, 0.0)),
                toDb(loudness(sound, 0.1)));
}

void makeEffect(const Tools& tools, const Effect& effect)
{
    const Sound sound = finishEffect(effect.make());
    const fs::path target = tools.data / effect.path;
    if (target.extension() == ".mp3") {
        // The encoder smears an attack a little backwards in time; a breath of silence in front
        // keeps the decoded sound starting at zero.
        Sound padded = sound;
        padded.samples.insert(padded.samples.begin(), frameCount(0.005), 0.0f);
        const fs::path wav = tools.work / target.filename().replace_extension(".wav");
        writeWav16(wav.string(), padded);
        encodeMp3(tools, wav, target, padded);
        fs::remove(wav);
    } else {
        writeWav16(target.string(), sound);
    }
    report(effect.path, sound);
}

void makePiece(const Tools& tools, const Piece& piece)
{
    constexpr double tailSeconds = 5.0;
    const Song song = piece.compose();
    const std::string name = fs::path(piece.path).stem().string();
    const fs::path midi = tools.work / (name + ".mid");
    const fs::path raw = tools.work / (name + ".render.wav");
    song.writeMidi(midi.string(), piece.loops ? 2 : 1, tailSeconds);
    run({tools.fluidsynth.string(), "-ni", "-q", "-F", raw.string(), "-T", "wav", "-O", "float", "-r", "44100", "-g",
         "0.5", tools.soundFont.string(), midi.string()});
    Sound sound = readWav(raw.string());
    fs::remove(raw);
    const std::size_t length = frameCount(song.seconds(song.beats));
    if (piece.loops) {
        sound = cutLoop(sound, length);
    } else {
        sound.samples.resize(std::min(sound.samples.size(),
                                      (length + frameCount(tailSeconds)) * static_cast<std::size_t>(sound.channels)));
        if (piece.echoSeconds > 0.0) echo(sound, piece.echoSeconds);
        fade(sound, 0.005, tailSeconds * 0.6);
    }
    normalise(sound, kMusicLevelDb, kCeilingDb, 0.0);
    const fs::path wav = tools.work / (name + ".wav");
    writeWav16(wav.string(), sound);
    encodeMp3(tools, wav, tools.data / piece.path, sound);
    fs::remove(wav);
    report(piece.path, sound);
}

}  // namespace

}  // namespace audio

int main(int argc, char** argv)
{
    using namespace audio;
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s DATA_DIR WORK_DIR SOUNDFONT FLUIDSYNTH LAME\n", argv[0]);
        return 2;
    }
    try {
        const Tools tools{argv[1], argv[2], argv[3], argv[4], argv[5]};
        for (const char* dir : {"Sound", "Musik"}) fs::create_directories(tools.data / dir);
        fs::create_directories(tools.work);
        // The music renders are the slow part; they run side by side while the effects are made.
        std::vector<std::future<void>> jobs;
        for (const Piece& piece : pieces())
            jobs.push_back(std::async(std::launch::async, makePiece, std::cref(tools), std::cref(piece)));
        for (const Effect& effect : effects()) makeEffect(tools, effect);
        for (auto& job : jobs) job.get();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tromsel_audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
