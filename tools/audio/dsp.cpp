/*
 * Makes, shapes, measures and stores sampled sound at the fixed rate kRate. Oscillators, noise and
 * filters yield one sample per call and keep their state in the object, so each voice or channel
 * needs its own. Envelope functions depend only on the time passed in, while pluck and addAt work
 * on whole Mono buffers. A finished Sound holds its channels interleaved; fade and normalise
 * change it in place, the latter using loudness and peak, and the WAV functions move it to and
 * from disk.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace audio {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Residual that turns a naive step into a band-limited one.
double polyBlep(double t, double dt)
{
    // t is the phase from 0 to 1 and dt its advance per sample. The result is -1 right at the
    // step, -0.25 half a sample later and 0 after a full one; before the step it climbs from 0 to
    // 1 likewise. dt has to stay below 0.5, or the two zones overlap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint32_t get32(const unsigned char* p)
{
    // The top byte is widened before its shift, as a value of 128 or more would reach the sign bit
    // of an int. The caller makes sure that four bytes are there.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::size_t frameCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// The shifts turn a state of 0 into 0 again, so it must start non-zero. Equal seeds give equal
// noise.
float Noise::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

double Noise::uniform(double lo, double hi) { return lo + (hi - lo) * (next() * 0.5 + 0.5); }

// Returns the phase from before the advance, so a fresh oscillator's first sample uses its
// starting phase. Each waveform call advances once; taking two waveforms from one object per
// sample would double the pitch.
double Osc::step(double hz)
{
    const double now = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return now;
}

float Osc::sine(double hz) { return static_cast<float>(std::sin(kTwoPi * step(hz))); }

float Osc::triangle(double hz)
{
    const double p = step(hz);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float Osc::saw(double hz)
{
    const double dt = hz / kRate;
    const double p = step(hz);
    // The saw falls by 2 at the wrap, so the residual is subtracted: at p = 0 the value is -1 + 1
    // = 0, the middle of the jump.
    return static_cast<float>(2.0 * p - 1.0 - polyBlep(p, dt));
}

float Osc::pulse(double hz, double width)
{
    const double dt = hz / kRate;
    const double p = step(hz);
    double v = p < width ? 1.0 : -1.0;
    v += polyBlep(p, dt);
    // q is the phase counted from the falling edge at width, wrapped into one period: p = 0.1 with
    // width 0.25 gives -0.15, then 0.85. The rising edge at 0 adds its residual, the falling one
    // subtracts it.
    double q = p - width;
    q -= std::floor(q);
    v -= polyBlep(q, dt);
    return static_cast<float>(v);
}

void Biquad::set(double hz, double q)
{
    // Keeps the corner below half the sample rate, where the formulas break down. Only
    // coefficients change here, not the stored samples, so a filter can be retuned while it runs.
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    const double w = kTwoPi * hz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = (1.0 - c) / 2.0;
            b1_ = 1.0 - c;
            b2_ = b0_;
            break;
        case Kind::HighPass:
            b0_ = (1.0 + c) / 2.0;
            b1_ = -(1.0 + c);
            b2_ = b0_;
            break;
        case Kind::BandPass:  // 0 dB peak gain
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
        case Kind::HighShelf: {
            // Dividing by 40 instead of 20 gives the square root of the shelf's gain; the formulas
            // bring in the other half.
            const double a = std::pow(10.0, shelfDb_ / 40.0);
            const double root = 2.0 * std::sqrt(a) * alpha;
            const double shelf0 = (a + 1.0) - (a - 1.0) * c + root;
            b0_ = a * ((a + 1.0) + (a - 1.0) * c + root) / shelf0;
            b1_ = -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / shelf0;
            b2_ = a * ((a + 1.0) + (a - 1.0) * c - root) / shelf0;
            a1_ = 2.0 * ((a - 1.0) - (a + 1.0) * c) / shelf0;
            a2_ = ((a + 1.0) - (a - 1.0) * c - root) / shelf0;
            // The shelf is already divided by its own shelf0, so it must skip the shared division
            // by a0 below.
            return;
        }
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other way round, both slots would hold the new sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

double decay(double t, double attack, double halfLife)
{
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    // With attack 0.01 and halfLife 0.2 the level is 0.5 at t = 0.21 and 0.25 at 0.41. It never
    // quite reaches 0.
    return std::exp2(-(t - attack) / halfLife);
}

double window(double t, double start, double attack, double hold, double release)
{
    t -= start;
    if (t < 0.0 || t > attack + hold + release) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (t < attack + hold) return 1.0;
    return 0.5 + 0.5 * std::cos(std::numbers::pi * (t - attack - hold) / release);
}

double glide(double t, double from, double to, double time)
{
    if (t >= time) return to;
    // Equal times give equal ratios, so pitch moves evenly: 200 to 800 in one second passes 400
    // halfway. Both ends must be non-zero and of the same sign.
    return from * std::pow(to / from, std::max(t, 0.0) / time);
}

Mono pluck(double hz, double seconds, double brightness, std::uint32_t seed)
{
    const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kRate / hz)));
    Noise noise(seed);
    // A softened burst: white noise would give every pluck a harsh chiff.
    std::vector<float> line(period);
    float smooth = 0.0f;
    for (auto& s : line) s = smooth += static_cast<float>(0.35 + 0.5 * brightness) * (noise.next() - smooth);
    Mono out(frameCount(seconds));
    const auto attack = static_cast<float>(frameCount(0.0015));  // a finger, not a click
    std::size_t at = 0;
    float previous = 0.0f;
    // The line is read round and round, one pass per period, and each value is written back
    // slightly weaker. At full brightness only the factor 0.996 acts, halving the level in about
    // 173 periods, so high notes die away sooner.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float current = line[at];
        out[i] = current * std::min(1.0f, static_cast<float>(i) / attack);
        // Averaging with the previous sample damps the highs; brightness keeps more of them.
        line[at] = static_cast<float>(0.996 * (brightness * current + (1.0 - brightness) * 0.5 * (current + previous)));
        previous = current;
        at = (at + 1) % period;
    }
    return out;
}

void addAt(Mono& dst, const Mono& src, double atSeconds, float gain)
{
    const std::size_t start = frameCount(atSeconds);
    // dst grows with silence when src reaches past its end, and it never shrinks. Sums are not
    // limited here.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void fade(Sound& sound, double inSeconds, double outSeconds)
{
    const std::size_t frames = sound.frames();
    // Both fades are cut to the sound's length; in a short sound they overlap and multiply. A
    // length of 0 skips its loop, so shape never divides by 0.
    const std::size_t in = std::min(frames, frameCount(inSeconds));
    const std::size_t out = std::min(frames, frameCount(outSeconds));
    const auto ch = static_cast<std::size_t>(sound.channels);
    auto shape = [](std::size_t i, std::size_t n) {
        return static_cast<float>(0.5 -
                                  0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n)));
    };
    for (std::size_t i = 0; i < in; ++i)
        for (std::size_t c = 0; c < ch; ++c) sound.samples[i * ch + c] *= shape(i, in);
    for (std::size_t i = 0; i < out; ++i)
        for (std::size_t c = 0; c < ch; ++c) sound.samples[(frames - 1 - i) * ch + c] *= shape(i, out);
}

double toDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

double peak(const Sound& sound)
{
    double p = 0.0;
    for (float s : sound.samples) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double rms(const Sound& sound)
{
    double sum = 0.0;
    for (float s : sound.samples) sum += static_cast<double>(s) * s;
    return sound.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(sound.samples.size()));
}

double loudestRms(const Sound& sound, double windowSeconds)
{
    const auto ch = static_cast<std::size_t>(sound.channels);
    const std::size_t n = std::min(sound.frames(), frameCount(windowSeconds)) * ch;
    if (n == 0) return 0.0;
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        // The sum slides along: with n = 3, sample 3 comes in as sample 0 leaves. Only full
        // windows count towards best.
        if (i >= n) sum -= static_cast<double>(sound.samples[i - n]) * sound.samples[i - n];
        if (i + 1 >= n) best = std::max(best, sum);
    }
    return std::sqrt(best / static_cast<double>(n));
}

double loudness(const Sound& sound, double windowSeconds)
{
    Sound weighted = sound;
    const auto ch = static_cast<std::size_t>(sound.channels);
    for (std::size_t c = 0; c < ch; ++c) {
        // Fresh filters per channel keep the history of one from leaking into the next in the
        // interleaved samples. The treble is raised and the deep bass cut before measuring, on a
        // copy.
        Biquad treble(Biquad::Kind::HighShelf, 1681.0, std::numbers::sqrt2 / 2.0, 4.0);
        Biquad bass(Biquad::Kind::HighPass, 38.0, 0.5);
        for (std::size_t i = c; i < weighted.samples.size(); i += ch)
            weighted.samples[i] = bass.process(treble.process(weighted.samples[i]));
    }
    return windowSeconds > 0.0 ? loudestRms(weighted, windowSeconds) : rms(weighted);
}

void normalise(Sound& sound, double levelDb, double ceilingDb, double windowSeconds)
{
    const double level = loudness(sound, windowSeconds);
    const double top = peak(sound);
    if (level <= 0.0 || top <= 0.0) throw std::runtime_error("normalise: silent sound");
    // The smaller gain wins, so the ceiling beats the wanted level. Level 0.05 aimed at -20 dB
    // asks for 2, but a peak of 0.8 under a 0 dB ceiling allows only 1.25.
    const double gain = std::min(std::pow(10.0, levelDb / 20.0) / level, std::pow(10.0, ceilingDb / 20.0) / top);
    for (auto& s : sound.samples) s = static_cast<float>(s * gain);
}

void writeWav16(const std::string& path, const Sound& sound)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const auto bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto ch = static_cast<std::uint16_t>(sound.channels);
    out.write("RIFF", 4);
    // Counts everything after the first 8 bytes: 200 samples are 400 bytes of data, giving 436.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, ch);
    put32(out, kRate);
    put32(out, kRate * 2u * ch);
    put16(out, static_cast<std::uint16_t>(2 * ch));
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (float s : sound.samples) {
        // Without the clamp, a sample beyond full scale would wrap round to the opposite sign.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

Sound readWav(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a WAV file: " + path);
    Sound sound;
    int bits = 0;
    bool isFloat = false;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const unsigned char* chunk = file.data() + at;
        // A length running past the end of the file is cut to what is there, so a shortened
        // recording still loads.
        const std::size_t size = std::min<std::size_t>(get32(chunk + 4), file.size() - at - 8);
        const unsigned char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            std::uint16_t format = get16(body);
            if (format == 0xfffe && size >= 26) format = get16(body + 24);  // extensible: sub-format GUID
            sound.channels = get16(body + 2);
            bits = get16(body + 14);
            isFloat = format == 3;
            if (get32(body + 4) != kRate || !((format == 1 && bits == 16) || (isFloat && bits == 32)))
                throw std::runtime_error("unsupported WAV format: " + path);
        } else if (std::memcmp(chunk, "data", 4) == 0 && bits != 0) {
            // Counts samples over all channels; an incomplete one at the end is dropped.
            const std::size_t count = size / static_cast<std::size_t>(bits / 8);
            sound.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                if (isFloat) {
                    // The bits are put together in file order and copied unchanged; a cast would
                    // convert the number instead.
                    const std::uint32_t raw = get32(body + 4 * i);
                    std::memcpy(&sound.samples[i], &raw, 4);
                } else {
                    sound.samples[i] = static_cast<std::int16_t>(get16(body + 2 * i)) / 32768.0f;
                }
            }
            return sound;
        }
        // Chunks are padded to even length: a body of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("no audio data in " + path);
}

}  // namespace audio
