/*
 * Turns short text notation for melodies, chords and bass lines into timed notes and writes them
 * as a multi-track MIDI file. Chord symbols are first parsed into Chord values, which the chord,
 * figure and bass functions spread over a track. These, the phrases and the drum grids add their
 * notes through Track::note, where the metric accent goes in. Positions stay in beats until
 * writeMidi turns them into ticks, so tempi, tracks and beats must be filled in before that call.
 * An unknown pitch, chord or bass degree throws std::runtime_error quoting the offending text.
 */
#include "sequencer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace audio {

namespace {

constexpr int kTicksPerBeat = 480;

[[noreturn]] void bad(std::string_view what, std::string_view text)
{
    throw std::runtime_error(std::string(what) + ": \"" + std::string(text) + "\"");
}

// Splits on whitespace and on '|', so bar lines can be drawn in a phrase without any effect on
// timing. The views point into `text`, which must outlive them.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\n|", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\n|", start), text.size());
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

// "name:len" -> name and the length (or the default).
std::string_view splitLength(std::string_view token, double fallback, double& length)
{
    const std::size_t colon = token.find(':');
    length = fallback;
    if (colon == std::string_view::npos) return token;
    length = std::stod(std::string(token.substr(colon + 1)));
    return token.substr(0, colon);
}

// Letter and accidental at the front of `text`; returns the pitch class and eats what it read.
int pitchClass(std::string_view& text, std::string_view whole)
{
    constexpr std::array<int, 7> classes = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.empty()) bad("missing pitch", whole);
    // Setting bit 0x20 lower-cases an ASCII letter, so "C4" and "c4" read alike.
    const char letter = static_cast<char>(text[0] | 0x20);
    if (letter < 'a' || letter > 'g') bad("bad pitch", whole);
    int pc = classes[static_cast<std::size_t>(letter - 'a')];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pc += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // The wrap keeps the result in 0..11: C flat gives -1 and becomes 11, B sharp gives 12 and
    // becomes 0.
    return (pc + 12) % 12;
}

int parseKey(std::string_view text)
{
    const std::string_view whole = text;
    const int pc = pitchClass(text, whole);
    if (text.empty() || text[0] < '0' || text[0] > '9') bad("missing octave", whole);
    // MIDI counts octaves from -1, hence the + 1: c4 is 12 * 5 + 0 = 60 and a4 is 69.
    return 12 * (std::stoi(std::string(text)) + 1) + pc;
}

// Lowest key at or above `low` with the pitch class of `pitch`. C++ remainders can be negative, so
// 12 is added before the second modulo: pitch 0 over low 55 gives -55 % 12 = -7, then 5, so key
// 60.
int keyAtOrAbove(int pitch, int low) { return low + ((pitch - low) % 12 + 12) % 12; }

// Folds the chord tones into the twelve keys from `low` and sorts them, so `low` decides the
// inversion: C major from 55 comes out as 55, 60, 64, with G at the bottom rather than the root.
std::vector<int> voicing(const Chord& chord, int low)
{
    std::vector<int> keys;
    for (int iv : chord.intervals) keys.push_back(keyAtOrAbove(chord.root + iv, low));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// MIDI variable-length number: seven bits per byte, highest group first, with the top bit set on
// all but the last byte. 480 becomes 0x83 0x60. The groups are collected lowest first and then
// emitted backwards; the do-while makes 0 yield one zero byte.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    std::array<std::uint8_t, 5> bytes{};
    int n = 0;
    do {
        bytes[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(v & 0x7f);
        v >>= 7;
    } while (v != 0);
    while (n-- > 0) out.push_back(static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(n)] | (n > 0 ? 0x80 : 0)));
}

// One complete MIDI message, status byte included, at an absolute tick; trackChunk works out the
// deltas.
struct Event {
    long tick;
    int order;  // at one tick: note-offs, then settings, then note-ons
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> trackChunk(std::vector<Event> events, long endTick)
{
    // The sort must be stable: events of equal tick and order keep the sequence they were added
    // in, so of two values set for one controller at the same beat the later call wins.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    long now = 0;
    for (const Event& e : events) {
        putVarLen(body, static_cast<std::uint32_t>(e.tick - now));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    // The end-of-track marker waits until endTick, which keeps the silent tail in the file. If the
    // last event lies beyond endTick, the marker follows it at once.
    putVarLen(body, static_cast<std::uint32_t>(std::max(0L, endTick - now)));
    body.insert(body.end(), {0xff, 0x2f, 0x00});
    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    const auto size = static_cast<std::uint32_t>(body.size());
    // The chunk length is big-endian and counts the body only, not the eight header bytes.
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<std::uint8_t>(size >> shift));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// Rounds the absolute position instead of summing rounded steps, so thirds of a beat do not drift:
// 1/3 beat is 160 ticks.
long tickOf(double beat) { return std::lround(beat * kTicksPerBeat); }

std::uint8_t clamp7(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); }

// Players lean on the bar's first beat and touch the off-beats lightly; without it every note
// sounds alike and the parts go mechanical.
int metricAccent(double beat)
{
    // Bars are four beats counted from beat 0. The small epsilon lets a position a hair below a
    // bar line, left by summed fractions, count as the downbeat. Beat 0 gives 6, beat 2 gives 2,
    // beats 1 and 3 give 0, half beats -4 and other positions -7.
    const double inBar = beat - 4.0 * std::floor(beat / 4.0 + 1e-9);
    if (std::fabs(inBar) < 1e-6) return 6;
    const double inBeat = inBar - std::floor(inBar + 1e-9);
    if (inBeat < 1e-6) return std::fabs(inBar - 2.0) < 1e-6 ? 2 : 0;
    return std::fabs(inBeat - 0.5) < 1e-6 ? -4 : -7;
}

}  // namespace

double Track::play(double beat, std::string_view phrase, int transpose)
{
    for (std::string_view token : words(phrase)) {
        double length = 1.0;
        const std::string_view pitches = splitLength(token, 1.0, length);
        if (pitches != "r") {
            std::size_t at = 0;
            // `<=` makes a trailing '+' produce an empty pitch, which parseKey rejects instead of
            // ignoring.
            while (at <= pitches.size()) {
                const std::size_t plus = std::min(pitches.find('+', at), pitches.size());
                note(beat, length * legato, parseKey(pitches.substr(at, plus - at)) + transpose, velocity);
                at = plus + 1;
            }
        }
        // Advances by the written length, not the shortened sounding one: at legato 0.92 a ":.5"
        // note sounds for 0.46 beats, but the next token starts 0.5 later.
        beat += length;
    }
    return beat;
}

void Track::note(double beat, double length, int key, int vel)
{
    // The velocity may leave 0..127 here; it is limited only when the file is written.
    notes.push_back({beat, length, key, vel + metricAccent(beat)});
}

void Track::set(double beat, int controller, int value) { controls.push_back({beat, controller, value}); }

void Track::ramp(double from, double to, int controller, int startValue, int endValue)
{
    constexpr double step = 0.125;
    // At least one step, so a ramp with from == to does not divide by zero. Both ends are written,
    // and multiplying before the integer division makes the last value exactly endValue: 40 to 100
    // over one beat goes 40, 47, 55 and so on up to 100.
    const int steps = std::max(1, static_cast<int>(std::lround((to - from) / step)));
    for (int i = 0; i <= steps; ++i)
        set(from + (to - from) * i / steps, controller, startValue + (endValue - startValue) * i / steps);
}

// Time runs on through the repeats, so the pattern's length sets its period: 16 characters at step
// 0.25 fill four beats. With velocity 80, 'X' plays at 100 and 'o' at 55, before the metric
// accent.
void Track::grid(double beat, int key, std::string_view pattern, double step, int times)
{
    for (int n = 0; n < times; ++n) {
        for (char c : pattern) {
            if (c == 'x' || c == 'X' || c == 'o')
                note(beat, step, key, velocity + (c == 'X' ? 20 : c == 'o' ? -25 : 0));
            beat += step;
        }
    }
}

Track& Song::track(int channel, int program, int volume, int pan, int reverb, int chorus)
{
    Track& t = tracks.emplace_back();
    t.channel = channel;
    t.program = program;
    // MIDI controllers 7, 10, 11, 91 and 93 are volume, pan, expression, reverb and chorus.
    // Expression starts at full, leaving room for ramps to pull it down.
    t.set(0.0, 7, volume);
    t.set(0.0, 10, pan);
    t.set(0.0, 11, 127);
    t.set(0.0, 91, reverb);
    t.set(0.0, 93, chorus);
    return t;
}

// Adds up the stretch under each tempo, so tempi must be in ascending beat order. With 120 bpm
// from beat 0 and 60 from beat 8, beat 10 lies at 4 + 2 = 6 seconds.
double Song::seconds(double beat) const
{
    double total = 0.0;
    for (std::size_t i = 0; i < tempi.size(); ++i) {
        const double end = i + 1 < tempi.size() ? std::min(beat, tempi[i + 1].beat) : beat;
        if (end > tempi[i].beat) total += (end - tempi[i].beat) * 60.0 / tempi[i].bpm;
    }
    return total;
}

void Song::writeMidi(const std::string& path, int passes, double tailSeconds) const
{
    // The tail is converted at the last tempo: 2 seconds at 120 bpm add 4 beats. This needs at
    // least one entry in tempi.
    const double endBeat = beats * passes + tailSeconds * tempi.back().bpm / 60.0;
    const long endTick = tickOf(endBeat);
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    // One more than the song's tracks, because the tempo events get a track of their own, placed
    // first.
    const auto trackCount = static_cast<std::uint16_t>(tracks.size() + 1);
    file.insert(file.end(), {static_cast<std::uint8_t>(trackCount >> 8), static_cast<std::uint8_t>(trackCount),
                             kTicksPerBeat >> 8, kTicksPerBeat & 0xff});

    std::vector<Event> tempoEvents;
    for (int p = 0; p < passes; ++p) {
        for (const Tempo& t : tempi) {
            // MIDI stores tempo as microseconds per beat in three bytes: 120 bpm is 500000. The
            // tempi are repeated for each pass so that a loop starts again at its opening speed.
            const auto us = static_cast<std::uint32_t>(std::lround(60e6 / t.bpm));
            tempoEvents.push_back({tickOf(t.beat + p * beats),
                                   1,
                                   {0xff, 0x51, 0x03, static_cast<std::uint8_t>(us >> 16),
                                    static_cast<std::uint8_t>(us >> 8), static_cast<std::uint8_t>(us)}});
        }
    }
    const auto tempoChunk = trackChunk(std::move(tempoEvents), endTick);
    file.insert(file.end(), tempoChunk.begin(), tempoChunk.end());

    for (const Track& t : tracks) {
        std::vector<Event> events;
        const auto ch = static_cast<std::uint8_t>(t.channel);
        // A key struck again while it still sounds ends its earlier note there; otherwise the
        // earlier note's release would cut the new one short.
        std::vector<Note> notes = t.notes;
        std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.beat < b.beat; });
        std::array<Note*, 128> sounding{};
        for (Note& n : notes) {
            // These pointers refer into the local `notes`, which must not grow or be reordered
            // while they are in use. A note at beat 0 of length 2, struck again at 1.5, is cut to
            // 1.5.
            Note*& last = sounding[clamp7(n.key)];
            if (last && last->beat + last->length > n.beat) last->length = n.beat - last->beat;
            last = &n;
        }
        for (int p = 0; p < passes; ++p) {
            const double offset = p * beats;
            // Program and controllers are sent again at the start of a pass, undoing whatever
            // fades the previous pass ended on.
            events.push_back({tickOf(offset), 1, {static_cast<std::uint8_t>(0xc0 | ch), clamp7(t.program)}});
            for (const Control& c : t.controls)
                events.push_back({tickOf(c.beat + offset),
                                  1,
                                  {static_cast<std::uint8_t>(0xb0 | ch), clamp7(c.controller), clamp7(c.value)}});
            for (const Note& n : notes) {
                const std::uint8_t key = clamp7(n.key);
                // The velocity is at least 1, since a note-on with velocity 0 means note-off in
                // MIDI.
                events.push_back({tickOf(n.beat + offset),
                                  2,
                                  {static_cast<std::uint8_t>(0x90 | ch), key, clamp7(std::max(1, n.velocity))}});
                events.push_back(
                    {tickOf(n.beat + n.length + offset), 0, {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
            }
        }
        const auto chunk = trackChunk(std::move(events), endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<Chord> progression(double beat, std::string_view symbols, int transpose)
{
    struct Quality {
        std::string_view suffix;
        std::vector<int> intervals;
    };
    // The whole text between root and slash must equal a suffix, so the order of entries does not
    // matter; the empty suffix is the plain major triad.
    static const std::vector<Quality> qualities = {
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"", {0, 4, 7}},
    };
    std::vector<Chord> chords;
    for (std::string_view token : words(symbols)) {
        double length = 4.0;
        std::string_view name = splitLength(token, 4.0, length);
        std::string_view rest = name;
        // `transpose % 12` lies in -11..11, so adding 12 keeps the sum from going negative.
        // "G7/B:2" gives root 7, bass 11 and length 2.
        Chord chord{beat, length, (pitchClass(rest, token) + transpose % 12 + 12) % 12, 0, {}};
        const std::size_t slash = rest.find('/');
        std::string_view quality = rest.substr(0, slash);
        const auto q = std::find_if(qualities.begin(), qualities.end(),
                                    [&](const Quality& x) { return x.suffix == quality; });
        if (q == qualities.end()) bad("unknown chord", token);
        chord.intervals = q->intervals;
        chord.bass = chord.root;
        if (slash != std::string_view::npos) {
            std::string_view bass = rest.substr(slash + 1);
            chord.bass = (pitchClass(bass, token) + transpose % 12 + 12) % 12;
        }
        chords.push_back(std::move(chord));
        beat += length;
    }
    return chords;
}

void block(Track& track, const std::vector<Chord>& chords, int low, int velocity)
{
    for (const Chord& c : chords)
        for (int key : voicing(c, low)) track.note(c.beat, c.length * track.legato, key, velocity);
}

void figure(Track& track, const std::vector<Chord>& chords, int low, std::string_view pattern, double step, double ring,
            int velocity)
{
    for (const Chord& c : chords) {
        const std::vector<int> keys = voicing(c, low);
        // The bass note falls in the octave just below the voicing, from low - 12 to low - 1.
        const int bass = keyAtOrAbove(c.bass, low - 12);
        const double end = c.beat + c.length;
        // The pattern restarts with each chord and must not be empty. Positions are multiplied out
        // rather than summed, and the epsilon prevents an extra step at the chord's end through
        // rounding.
        for (std::size_t i = 0; c.beat + static_cast<double>(i) * step < end - 1e-9; ++i) {
            const double at = c.beat + static_cast<double>(i) * step;
            const double length = std::min(ring * step, end - at);
            const char symbol = pattern[i % pattern.size()];
            if (symbol >= '0' && symbol <= '9') {
                const auto index = static_cast<std::size_t>(symbol - '0');
                // With keys 60, 64, 67, digit 4 picks index 1 and climbs one octave, giving 76.
                // Digit 0 is the lowest voiced key, which need not be the root.
                track.note(at, length, keys[index % keys.size()] + 12 * static_cast<int>(index / keys.size()),
                           velocity);
            } else if (symbol == 'x') {
                for (int key : keys) track.note(at, length, key, velocity);
            } else if (symbol == 'b') {
                track.note(at, length, bass, velocity);
            }
        }
    }
}

void bassline(Track& track, const std::vector<Chord>& chords, int low, std::string_view pattern, int velocity)
{
    const std::vector<std::string_view> tokens = words(pattern);
    for (const Chord& c : chords) {
        const int root = keyAtOrAbove(c.root, low);
        const double end = c.beat + c.length;
        double at = c.beat;
        for (std::size_t i = 0; at < end - 1e-9; ++i) {
            double length = 1.0;
            const std::string_view degree = splitLength(tokens[i % tokens.size()], 1.0, length);
            // Cuts the last token at the chord's end, so the line does not spill into the next
            // chord, where the pattern starts over.
            length = std::min(length, end - at);
            // The chord tones stack on the root, but "1" follows the slash bass: for G7/B from 36
            // the root is 43 and "1" plays 47. "3" takes the chord's second tone, so a sus4 chord
            // gives its fourth, and "7" falls back to a minor seventh on triads.
            int key = 0;
            if (degree == "1")
                key = keyAtOrAbove(c.bass, low);
            else if (degree == "3")
                key = root + c.intervals[1];
            else if (degree == "5")
                key = root + c.intervals[2];
            else if (degree == "7")
                key = root + (c.intervals.size() > 3 ? c.intervals[3] : 10);
            else if (degree == "8")
                key = root + 12;
            else if (degree != "r")
                bad("bad bass degree", degree);
            // A chord's first token is struck 8 harder to mark the change; the exact comparison
            // works because `at` starts as a copy of c.beat.
            if (degree != "r") track.note(at, length * track.legato, key, velocity + (at == c.beat ? 8 : 0));
            at += length;
        }
    }
}

}  // namespace audio
