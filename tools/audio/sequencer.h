// A small sequencer: note data in beats, written out as a Standard MIDI File.
//
// Phrases are written as text, one token per note:  "g4:.5 c5:.5 e5 d5:.5 c5+e5:2 r:1"
//   pitch = letter, optional # or b, octave (c4 = middle C); several joined by + sound together;
//   ":len" is the length in beats (default 1); "r" is a rest.
// Chord progressions:  "C Am:2 G7/B:2 Fmaj7"  — root, quality, optional /bass, ":len" (default 4).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

struct Note {
    double beat, length;
    int key, velocity;
};

struct Control {
    double beat;
    int controller, value;
};

struct Chord {
    double beat, length;
    int root;                    // pitch class 0..11
    int bass;                    // pitch class of the lowest note
    std::vector<int> intervals;  // semitones above the root, starting with 0
};

namespace gm {  // General MIDI programs used here
enum Program {
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Marimba = 12,
    Xylophone = 13,
    AcousticBass = 32,
    Cello = 42,
    Contrabass = 43,
    TremoloStrings = 44,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    SlowStrings = 49,
    Choir = 52,
    Trumpet = 56,
    Horn = 60,
    Brass = 61,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
};
enum Drum { Kick = 36, Rim = 37, Snare = 38, ClosedHat = 42, Crash = 49, Tambourine = 54 };
constexpr int kDrumChannel = 9;
}  // namespace gm

struct Track {
    int channel = 0;
    int program = 0;
    int velocity = 80;
    double legato = 0.92;  // share of its length a phrase note sounds
    std::vector<Note> notes;
    std::vector<Control> controls;

    // Plays a phrase from `beat`, shifted by `transpose` semitones; returns the beat after it.
    double play(double beat, std::string_view phrase, int transpose = 0);
    void note(double beat, double length, int key, int vel);
    void set(double beat, int controller, int value);
    // A stepwise controller sweep (expression swells, fades).
    void ramp(double from, double to, int controller, int startValue, int endValue);
    // Drum grid from `beat`: x = hit, X = accent, o = soft, anything else = rest; `times` repeats.
    void grid(double beat, int key, std::string_view pattern, double step, int times);
};

struct Song {
    struct Tempo {
        double beat, bpm;
    };
    std::vector<Tempo> tempi{{0.0, 120.0}};
    std::deque<Track> tracks;  // deque: references stay valid while tracks are added
    double beats = 0.0;        // length of the music; a loop repeats after exactly this

    Track& track(int channel, int program, int volume, int pan, int reverb, int chorus);
    double seconds(double beat) const;
    // `passes` back-to-back copies, then `tailSeconds` for the last notes to ring out.
    void writeMidi(const std::string& path, int passes, double tailSeconds) const;
};

std::vector<Chord> progression(double beat, std::string_view symbols, int transpose = 0);

// Sustained chords, voiced within the octave from `low`.
void block(Track& track, const std::vector<Chord>& chords, int low, int velocity);
// Figures over each chord: 0-9 pick a chord tone upwards from `low` (past the chord's size they
// climb by octaves), x = the whole chord, b = the bass note, anything else = rest.
// Each note rings for `ring` steps.
void figure(Track& track, const std::vector<Chord>& chords, int low, std::string_view pattern, double step, double ring,
            int velocity);
// Bass line per chord: tokens "1:1 5:.5 8:.5 3 r" (1 = the chord's bass, its slash note if any;
// 3, 5, 7 = chord tones over the root; 8 = the root's octave; r = rest) repeated through the
// chord; the root sits in the octave from `low`.
void bassline(Track& track, const std::vector<Chord>& chords, int low, std::string_view pattern, int velocity);

}  // namespace audio
