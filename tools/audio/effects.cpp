#include "effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

constexpr double kEffectLevelDb = -13.0;  // loudness of the loudest 100 ms; music sits a few dB lower
constexpr double kCeilingDb = -1.0;

template <typename F>
Mono render(double seconds, F&& sample)
{
    Mono out(frameCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(static_cast<double>(i) / kRate));
    return out;
}

double hz(int midiKey) { return 440.0 * std::exp2((midiKey - 69) / 12.0); }

// Struck metal: a fundamental and inharmonic partials that die faster; none above hearing,
// where they would fold back as noise.
Mono bell(double f, double seconds, double halfLife, double ratio1, double ratio2)
{
    Osc a, b, c;
    auto audible = [](double freq) { return freq < 19000.0 ? 1.0 : 0.0; };
    const double g1 = 0.25 * audible(f * ratio1), g2 = 0.15 * audible(f * ratio2);
    return render(seconds, [&](double t) {
        const double ring = 0.6 * a.sine(f) * decay(t, 0.002, halfLife) +
                            g1 * b.sine(f * ratio1) * decay(t, 0.001, halfLife * 0.5) +
                            g2 * c.sine(f * ratio2) * decay(t, 0.001, halfLife * 0.25);
        return ring * window(t, 0.0, 0.001, seconds - 0.011, 0.01);  // a damped end, even when cut short
    });
}

Mono glassBell(double f, double seconds, double halfLife) { return bell(f, seconds, halfLife, 2.76, 5.40); }
Mono coinBell(double f, double seconds, double halfLife) { return bell(f, seconds, halfLife, 2.32, 4.25); }

// A noise burst through a band: grains of grit, ticks, clicks.
Mono grain(Noise& noise, double centre, double q, double seconds, double halfLife)
{
    Biquad band(Biquad::Kind::BandPass, centre, q);
    return render(seconds, [&](double t) { return band.process(noise.next()) * decay(t, 0.0005, halfLife); });
}

// Magic "pling": a swoop up an octave, then a sparkling arpeggio.
Mono steinHin()
{
    Osc a, b;
    Mono out = render(0.45, [&](double t) {
        const double f = glide(t, hz(76) / 2.0, hz(76), 0.07);
        return (0.55 * a.sine(f) + 0.2 * b.triangle(2.0 * f)) * decay(t, 0.004, 0.06);
    });
    const std::array<int, 4> sparkle = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (std::size_t i = 0; i < sparkle.size(); ++i)
        addAt(out, glassBell(hz(sparkle[i]), 0.45 - 0.06 * static_cast<double>(i + 1), 0.06),
              0.06 * static_cast<double>(i + 1), 0.55f);
    return out;
}

// Crumbling grit over a falling whoosh.
Mono steinWeg()
{
    constexpr double length = 0.55;
    Noise noise(7);
    Biquad whooshBand(Biquad::Kind::BandPass, 2500.0, 1.6);
    Biquad rumble(Biquad::Kind::LowPass, 220.0, 0.8);
    Osc shimmer;
    Mono out = render(length, [&](double t) {
        whooshBand.set(glide(t, 2600.0, 350.0, 0.4), 1.6);
        const double whoosh = whooshBand.process(noise.next()) * window(t, 0.0, 0.06, 0.12, 0.33);
        const double low = rumble.process(noise.next()) * decay(t, 0.01, 0.08);
        const double magic = shimmer.sine(glide(t, 1900.0, 700.0, 0.35)) *
                             (0.6 + 0.4 * std::sin(2.0 * std::numbers::pi * 22.0 * t)) * decay(t, 0.02, 0.09);
        return 1.4 * whoosh + 1.6 * low + 0.12 * magic;
    });
    for (int k = 0; k < 42; ++k) {
        const double u = noise.uniform(0.0, 1.0);
        const double at = 0.38 * u * std::sqrt(u);  // dense at first, then trickling
        const double gain = noise.uniform(0.4, 1.0) * (1.0 - at / length);
        addAt(out, grain(noise, noise.uniform(350.0, 2200.0), 4.0, 0.04, noise.uniform(0.003, 0.008)), at,
              static_cast<float>(1.6 * gain));
    }
    Biquad stone(Biquad::Kind::LowPass, 6000.0, 0.7);  // grit, not hiss
    for (auto& s : out) s = stone.process(s);
    return out;
}

// A dull knock that sinks in pitch, then a short fizzle: "that doesn't work".
Mono steinFunztNicht()
{
    Noise noise(3);
    Osc body, overtone;
    Biquad knock(Biquad::Kind::LowPass, 900.0, 0.7);
    Biquad wood(Biquad::Kind::BandPass, 420.0, 3.0);
    Biquad hiss(Biquad::Kind::BandPass, 4500.0, 1.2);
    return render(0.32, [&](double t) {
        const double f = glide(t, 200.0, 110.0, 0.08);
        const double tone = body.sine(f) + 0.35 * overtone.sine(2.0 * f);
        const double bonk = std::tanh(1.8 * tone) * decay(t, 0.003, 0.05) +
                            wood.process(static_cast<float>(tone)) * decay(t, 0.002, 0.025);
        const double tick = knock.process(noise.next()) * decay(t, 0.0005, 0.006);
        const double crackle = noise.next() > 0.6f ? 1.0 : 0.1;
        const double fizzle = hiss.process(noise.next()) * crackle * window(t, 0.05, 0.015, 0.03, 0.2) *
                              decay(t - 0.05, 0.0, 0.06);
        return 0.8 * bonk + 0.7 * tick + 0.3 * fizzle;
    });
}

// A springy "hopp": a quick upward swoop with a wobble.
Mono tromselSpring()
{
    Noise noise(5);
    Osc tone, wobble;
    Biquad soften(Biquad::Kind::LowPass, 2500.0, 0.7);
    Biquad breath(Biquad::Kind::BandPass, 1800.0, 2.5);
    return render(0.22, [&](double t) {
        const double f = glide(t, 230.0, 640.0, 0.11) * (1.0 + 0.05 * wobble.sine(30.0) * decay(t, 0.0, 0.05));
        const double boing = soften.process(tone.triangle(f)) * decay(t, 0.004, 0.06);
        const double h = breath.process(noise.next()) * window(t, 0.0, 0.004, 0.008, 0.02);
        return 0.8 * boing + 0.25 * h;
    });
}

// Landing: a soft low thump.
Mono tromselPump()
{
    Noise noise(9);
    Osc tone;
    Biquad dull(Biquad::Kind::LowPass, 450.0, 0.7);
    return render(0.18, [&](double t) {
        const double thump = tone.sine(glide(t, 160.0, 55.0, 0.08)) * decay(t, 0.003, 0.035);
        const double dust = dull.process(noise.next()) * decay(t, 0.001, 0.015);
        return std::tanh(1.5 * (0.8 * thump + 1.2 * dust));
    });
}

// Coin: the classic two-note clink, then small coins jingling.
Mono bonusGeld()
{
    Noise noise(13);
    Mono out = coinBell(hz(83), 0.08, 0.03);               // B5, cut short by the next note
    addAt(out, coinBell(hz(88), 0.42, 0.11), 0.07, 1.0f);  // E6 rings on
    for (int k = 0; k < 7; ++k) {
        const double at = 0.09 + 0.04 * k + noise.uniform(0.0, 0.02);
        addAt(out, coinBell(noise.uniform(3000.0, 5500.0), 0.06, 0.012), at, static_cast<float>(0.3 * (1.0 - 0.1 * k)));
    }
    return out;
}

// Magic harp: a plucked arpeggio up a major chord with a soft glass shimmer on top.
Mono bonusWasAnderes()
{
    constexpr std::array<int, 6> chord = {72, 76, 79, 84, 88, 91};  // C5 ... G6
    Mono out(frameCount(0.65), 0.0f);
    for (std::size_t i = 0; i < chord.size(); ++i) {
        const double at = 0.045 * static_cast<double>(i);
        addAt(out, pluck(hz(chord[i]), 0.65 - at, 0.45, 21u + static_cast<std::uint32_t>(i)), at, 0.5f);
    }
    Osc tremolo;
    Mono shimmer = glassBell(hz(96), 0.4, 0.12);
    for (auto& s : shimmer) s *= 0.7f + 0.3f * tremolo.sine(9.0);
    addAt(out, shimmer, 0.25, 0.35f);
    return out;
}

// Key jingle, the lock, then the door creaking open and settling.
Mono turAuf()
{
    constexpr double length = 1.3;
    Noise noise(17);
    Mono out(frameCount(length), 0.0f);
    for (int k = 0; k < 9; ++k) {
        const double at = 0.035 * k + noise.uniform(0.0, 0.015);
        addAt(out, bell(noise.uniform(2400.0, 5200.0), 0.12, 0.025, 2.9, 4.7), at,
              static_cast<float>(noise.uniform(0.35, 0.6)));
        addAt(out, grain(noise, 6000.0, 2.0, 0.01, 0.002), at, 0.3f);
    }
    addAt(out, grain(noise, 1400.0, 3.0, 0.05, 0.006), 0.34, 1.6f);  // the lock snaps
    addAt(out, grain(noise, 300.0, 1.5, 0.08, 0.02), 0.345, 1.2f);
    Osc rub, slow;
    Biquad wood1(Biquad::Kind::BandPass, 620.0, 6.0), wood2(Biquad::Kind::BandPass, 1350.0, 8.0),
        wood3(Biquad::Kind::BandPass, 2700.0, 10.0);
    Mono creak = render(0.8, [&](double t) {
        // Stick-slip friction: a pulse train whose rate drifts as the hinge turns.
        const double rate = 55.0 + 45.0 * std::sin(2.0 * std::numbers::pi * 1.3 * t) + 25.0 * slow.sine(5.5) +
                            8.0 * noise.next();
        const double x = rub.pulse(rate, 0.08);
        const double y = wood1.process(static_cast<float>(x)) + 0.7 * wood2.process(static_cast<float>(x)) +
                         0.4 * wood3.process(static_cast<float>(x));
        return y * window(t, 0.0, 0.08, 0.5, 0.22) * (0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * 3.1 * t));
    });
    addAt(out, creak, 0.4, 0.9f);
    Osc thud;
    addAt(out, render(0.14, [&](double t) { return thud.sine(glide(t, 95.0, 60.0, 0.06)) * decay(t, 0.004, 0.03); }),
          1.14, 0.8f);
    return out;
}

// Brass voice: a saw whose filter opens with each attack, with a late vibrato.
Mono brass(int key, double seconds, std::uint32_t seed)
{
    Osc tone(static_cast<double>(seed % 97) / 97.0), vibrato;
    Biquad filter(Biquad::Kind::LowPass, 800.0, 1.0);
    const double f = hz(key);
    return render(seconds, [&](double t) {
        const double v = 1.0 + 0.006 * vibrato.sine(5.5) * std::min(1.0, std::max(0.0, t - 0.15) * 4.0);
        filter.set(f * (2.0 + 6.0 * decay(t, 0.03, 0.12)), 1.0);
        return filter.process(tone.saw(f * v)) * window(t, 0.0, 0.02, seconds - 0.08, 0.06);
    });
}

// Level won: "ta-ta-ta taa ta taaa" up a C major chord, with a shining chord under the last note.
Mono gameLevelWin()
{
    struct Hit {
        double at, length;
        int key;
        float gain;
    };
    constexpr std::array<Hit, 14> score = {{
        {0.00, 0.11, 67, 0.8f},
        {0.12, 0.11, 72, 0.8f},
        {0.24, 0.11, 76, 0.8f},  // pickup G4 C5 E5
        {0.36, 0.30, 79, 1.0f},
        {0.36, 0.30, 76, 0.6f},
        {0.36, 0.30, 60, 0.5f},  // G5 over E5, C4
        {0.72, 0.14, 76, 0.9f},
        {0.72, 0.14, 72, 0.6f},  // E5 over C5
        {0.88, 1.30, 84, 1.0f},
        {0.88, 1.30, 79, 0.6f},
        {0.88, 1.30, 76, 0.55f},  // C6 G5 E5
        {0.88, 1.30, 72, 0.5f},
        {0.88, 1.30, 60, 0.5f},
        {0.88, 1.30, 48, 0.45f},  // C5 C4 C3
    }};
    Mono out(frameCount(2.4), 0.0f);
    std::uint32_t seed = 1;
    for (const Hit& h : score) addAt(out, brass(h.key, h.length, seed++), h.at, 0.3f * h.gain);
    Osc drum;
    for (double at : {0.36, 0.88}) {
        addAt(out,
              render(0.25, [&](double t) { return drum.sine(glide(t, 110.0, 55.0, 0.1)) * decay(t, 0.003, 0.06); }), at,
              0.6f);
    }
    Noise noise(23);
    Biquad bright(Biquad::Kind::HighPass, 5000.0, 0.7);
    addAt(out, render(1.0, [&](double t) { return bright.process(noise.next()) * decay(t, 0.004, 0.15); }), 0.88,
          0.07f);
    constexpr std::array<int, 3> sparkle = {96, 100, 103};  // C7 E7 G7
    for (std::size_t i = 0; i < sparkle.size(); ++i)
        addAt(out, glassBell(hz(sparkle[i]), 0.8, 0.15), 0.95 + 0.09 * static_cast<double>(i), 0.25f);
    return out;
}

// Hurt: an electric zap, then a tiny voice "au-tsch".
Mono tromselEnergie()
{
    Noise noise(29);
    Osc zap, hum, voice;
    Biquad zapBand(Biquad::Kind::BandPass, 2200.0, 1.0);
    Biquad f1(Biquad::Kind::BandPass, 750.0, 5.0), f2(Biquad::Kind::BandPass, 1200.0, 7.0),
        f3(Biquad::Kind::BandPass, 2500.0, 9.0);
    Biquad tschHigh(Biquad::Kind::HighPass, 2500.0, 0.7), tschBand(Biquad::Kind::BandPass, 3600.0, 1.4);
    double zapRate = 600.0;
    return render(0.42, [&](double t) {
        if (frameCount(t) % frameCount(0.008) == 0) zapRate = noise.uniform(250.0, 1300.0);
        const double z = zapBand.process(static_cast<float>(zap.pulse(zapRate, 0.3) * hum.saw(60.0))) *
                         decay(t, 0.001, 0.05) * window(t, 0.0, 0.001, 0.09, 0.03);
        // "au": the mouth moves from an open a to a rounded u while the pitch falls.
        const double m = std::clamp((t - 0.06) / 0.15, 0.0, 1.0);
        f1.set(750.0 + (350.0 - 750.0) * m, 5.0);
        f2.set(1200.0 + (800.0 - 1200.0) * m, 7.0);
        f3.set(2500.0 + (2300.0 - 2500.0) * m, 9.0);
        const auto source = static_cast<float>(voice.saw(glide(t - 0.03, 420.0, 240.0, 0.22)));
        const double au = (f1.process(source) + 0.6 * f2.process(source) + 0.3 * f3.process(source)) *
                          window(t, 0.03, 0.02, 0.15, 0.07);
        const double tsch = tschBand.process(tschHigh.process(noise.next())) * window(t, 0.25, 0.02, 0.05, 0.09);
        return 0.5 * z + 1.6 * au + 0.45 * tsch;
    });
}

constexpr std::array<Effect, 10> kEffects = {{
    {"Sound/Stein_hin.mp3", steinHin},
    {"Sound/Stein_weg2.wav", steinWeg},
    {"Sound/Stein_funtznicht.wav", steinFunztNicht},
    {"Sound/Tromsel_spring.wav", tromselSpring},
    {"Sound/Tromsel_pump.wav", tromselPump},
    {"Sound/bonus_geld.wav", bonusGeld},
    {"Sound/bonus_wasanderes.wav", bonusWasAnderes},
    {"Sound/Turauf.wav", turAuf},
    {"Sound/Gamelevelwin.wav", gameLevelWin},
    {"Sound/Tromsel_energie.wav", tromselEnergie},
}};

}  // namespace

std::span<const Effect> effects() { return kEffects; }

Sound finishEffect(Mono mono)
{
    Sound sound{1, std::move(mono)};
    // A ringing tail is faded over the last part of the sound, never cut.
    fade(sound, 0.002, std::min(0.08, 0.3 * sound.seconds()));
    normalise(sound, kEffectLevelDb, kCeilingDb, 0.1);
    return sound;
}

}  // namespace audio
