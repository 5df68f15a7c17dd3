// Sample buffers and the small synthesis kit the effects are built from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

constexpr int kRate = 44100;

using Mono = std::vector<float>;

// Interleaved samples, -1..1; effects are mono, music is stereo.
struct Sound {
    int channels = 1;
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
};

std::size_t frameCount(double seconds);

// xorshift32: the same seed gives the same sound on every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next();  // -1..1
    double uniform(double lo, double hi);

private:
    std::uint32_t state_;
};

// Phase accumulator; the frequency may change with every sample.
class Osc {
public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}
    float sine(double hz);
    float triangle(double hz);
    float saw(double hz);                        // band-limited (polyBLEP)
    float pulse(double hz, double width = 0.5);  // band-limited (polyBLEP)

private:
    double step(double hz);
    double phase_;
};

// RBJ biquad; set() may be called every sample for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, HighShelf };
    Biquad(Kind kind, double hz, double q, double shelfDb = 0.0) : kind_(kind), shelfDb_(shelfDb) { set(hz, q); }
    void set(double hz, double q);
    float process(float x);

private:
    Kind kind_;
    double shelfDb_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Envelope shapes, t in seconds.
double decay(double t, double attack, double halfLife);  // linear rise, then exponential fall
double window(double t, double start, double attack, double hold, double release);  // 0 outside
double glide(double t, double from, double to, double time);  // exponential pitch glide, then held

// Karplus-Strong plucked string: harp, coins' ring.
Mono pluck(double hz, double seconds, double brightness, std::uint32_t seed);

void addAt(Mono& dst, const Mono& src, double atSeconds, float gain);

// Raised-cosine fades so nothing clicks at either end.
void fade(Sound& sound, double inSeconds, double outSeconds);

double toDb(double linear);
double peak(const Sound& sound);
double rms(const Sound& sound);
double loudestRms(const Sound& sound, double windowSeconds);  // RMS of the loudest window
// The level as heard: RMS after the K-weighting of loudness meters (a treble lift, a bass cut),
// over the loudest window, or over the whole sound when windowSeconds is 0.
double loudness(const Sound& sound, double windowSeconds);
// Scale so the loudness reaches levelDb, but never let the peak pass ceilingDb.
void normalise(Sound& sound, double levelDb, double ceilingDb, double windowSeconds);

void writeWav16(const std::string& path, const Sound& sound);
Sound readWav(const std::string& path);  // 16-bit PCM or 32-bit float

}  // namespace audio
