#include "music.h"

#include <array>

namespace audio {

namespace {

// Tromsel's theme, written in C; every piece quotes it in its own key.
constexpr const char* kThemeA1 =
    "g4:.5 c5:.5 e5 d5:.5 c5:.5 d5 | e5:1.5 c5:.5 a4:2 | a4:.5 c5:.5 f5 e5:.5 d5:.5 c5 | d5:1.5 b4:.5 g4:2";
constexpr const char* kThemeA2 = "g4:.5 c5:.5 e5 g5 e5 | a5:1.5 g5:.5 e5:2 | f5:.5 e5:.5 d5 g5 b4";
constexpr const char* kThemeAEnd = "c5:3 r:1";
constexpr const char* kChordsA = "C Am F G C Am Dm:2 G:2 C";
constexpr const char* kGroove = "C Am F G";

// The answer: it climbs to the subdominant and leans on the dominant to lead back.
constexpr const char* kThemeB =
    "c5 f5 a5:1.5 g5:.5 | g5 d5 b4:2 | b4 e5 g5:1.5 e5:.5 | a5:2 g5 e5 | f5:1.5 e5:.5 d5 a4 | b4 d5 g5:2 | e5 g5 f5 a5 "
    "| g5:2 f5 d5";
constexpr const char* kChordsB = "F G Em Am Dm G C/E:2 F:2 G7";

// The adventure in the relative minor; bar 4 quotes the theme's half cadence.
constexpr const char* kThemeC =
    "a4:.5 c5:.5 e5:.5 a5:.5 g5 e5 | f5:.5 e5:.5 f5:.5 a5:.5 c6:2 | g5:1.5 e5:.5 c5 e5 | d5:1.5 b4:.5 g4:2 |"
    " a4:.5 c5:.5 e5:.5 a5:.5 b5 c6 | a5:1.5 f5:.5 c5:2 | d5:.5 f5:.5 a5 g#5:.5 e5:.5 b4 | e5:2 d5:.5 f5:.5 g5";
constexpr const char* kChordsC = "Am F C G Am F Dm:2 E:2 E7:2 G7:2";

// A held counter-line for the theme's last statement.
constexpr const char* kCounterA = "e4:4 | e4:4 | f4:4 | d4:4 | e4:4 | c4:4 | a3:2 b3:2 | c4:4";

double playThemeA(Track& track, double beat, int transpose)
{
    beat = track.play(beat, kThemeA1, transpose);
    beat = track.play(beat, kThemeA2, transpose);
    return track.play(beat, kThemeAEnd, transpose);
}

// Light kit: kick, rim or snare, hats; `busy` adds the pushing kick and the tambourine.
void drumBars(Track& drums, double beat, int bars, bool busy)
{
    drums.grid(beat, gm::Kick, busy ? "X.......x.x....." : "X.......x.......", 0.25, bars);
    drums.grid(beat, busy ? gm::Snare : gm::Rim, "....x.......x...", 0.25, bars);
    drums.grid(beat, gm::ClosedHat, "x.o.x.o.x.o.x.o.", 0.25, bars);
    if (busy) drums.grid(beat, gm::Tambourine, "..x...x.", 0.5, bars);
}

void fill(Track& drums, double beat) { drums.grid(beat, gm::Snare, "o.o.x.x.xoxoXxXx", 0.25, 1); }

// Cheerful and bouncy in G major; 48 bars that run straight back into bar 1.
Song world()
{
    constexpr int key = -5;  // G major
    constexpr double intro = 0, a1 = 16, a2 = 48, b = 80, c = 112, a3 = 144, outro = 176;
    Song s;
    s.tempi = {{0.0, 120.0}};
    s.beats = 192.0;  // 96 s: a whole number of the synthesiser's 64-sample blocks
    Track& flute = s.track(0, gm::Flute, 118, 58, 45, 10);
    Track& xylophone = s.track(1, gm::Xylophone, 72, 78, 45, 0);
    Track& horn = s.track(2, gm::Horn, 108, 48, 55, 10);
    Track& strings = s.track(3, gm::Strings, 58, 64, 70, 30);
    Track& pizz = s.track(4, gm::Pizzicato, 80, 84, 45, 0);
    Track& marimba = s.track(5, gm::Marimba, 70, 40, 40, 0);
    Track& bass = s.track(6, gm::AcousticBass, 105, 64, 20, 0);
    Track& clarinet = s.track(7, gm::Clarinet, 110, 72, 45, 10);
    Track& trumpet = s.track(8, gm::Trumpet, 112, 56, 50, 0);
    Track& drums = s.track(gm::kDrumChannel, 0, 72, 64, 30, 0);
    strings.legato = 1.0;
    for (Track* lead : {&flute, &clarinet, &horn, &trumpet}) lead->velocity = 96;  // the tune sits on top
    trumpet.velocity = 108;  // it has the busiest accompaniment to sing over

    const auto groove = progression(intro, kGroove, key);
    const auto outroGroove = progression(outro, kGroove, key);
    const auto chordsA1 = progression(a1, kChordsA, key);
    const auto chordsA2 = progression(a2, kChordsA, key);
    const auto chordsB = progression(b, kChordsB, key);
    const auto chordsC = progression(c, kChordsC, key);
    const auto chordsA3 = progression(a3, kChordsA, key);

    // Melodies: flute, then clarinet with xylophone above, horn, trumpet, and everyone together.
    playThemeA(flute, a1, key);
    playThemeA(clarinet, a2, key - 12);
    playThemeA(xylophone, a2, key + 12);
    horn.play(b, kThemeB, key);
    trumpet.play(c, kThemeC, key);
    playThemeA(flute, a3, key);
    playThemeA(xylophone, a3, key + 12);
    horn.play(a3, kCounterA, key);

    constexpr const char* walk = "1:1.5 5:.5 8 5";
    constexpr const char* drive = "1:.5 1:.5 5:.5 1:.5 8:.5 5:.5 3:.5 5:.5";
    for (const auto* chords : {&groove, &chordsA1, &chordsA2, &chordsB, &chordsA3, &outroGroove}) {
        bassline(bass, *chords, 31, walk, 88);
        figure(pizz, *chords, 55, "..x...x.", 0.5, 1.0, 70);
    }
    bassline(bass, chordsC, 31, drive, 84);
    figure(pizz, chordsC, 55, "x.x.x.x.", 0.5, 1.0, 74);
    for (const auto* chords : {&groove, &chordsA1, &chordsC, &outroGroove})
        figure(marimba, *chords, 67, "0121", 0.5, 2.0, 64);
    figure(marimba, chordsB, 67, "0123", 0.5, 2.0, 60);
    for (const auto* chords : {&chordsA2, &chordsB, &chordsC, &chordsA3}) block(strings, *chords, 55, 52);

    drumBars(drums, intro, 4, false);
    drumBars(drums, a1, 8, false);
    drumBars(drums, a2, 8, true);
    drumBars(drums, b, 7, false);
    fill(drums, c - 4);
    drumBars(drums, c, 8, true);
    drumBars(drums, a3, 8, true);
    drumBars(drums, outro, 3, false);
    fill(drums, s.beats - 4);
    for (double at : {a2, c, a3}) drums.note(at, 1.0, gm::Crash, 85);
    return s;
}

// Warm title theme in F major that slows into a final chord.
Song menu()
{
    constexpr int key = 5;  // F major
    constexpr double intro = 0, a1 = 16, b = 48, a2 = 80, c = 112, a3 = 144, end = 176;
    Song s;
    s.tempi = {{0.0, 94.0}, {172.0, 80.0}, {end, 66.0}};
    s.beats = end + 4.0;
    Track& flute = s.track(0, gm::Flute, 96, 56, 60, 10);
    Track& horn = s.track(1, gm::Horn, 90, 44, 65, 10);
    Track& violins = s.track(2, gm::Strings, 90, 70, 65, 20);
    Track& pad = s.track(3, gm::SlowStrings, 70, 64, 80, 40);
    Track& harp = s.track(4, gm::Harp, 84, 82, 60, 0);
    Track& cello = s.track(5, gm::Cello, 86, 56, 55, 0);
    Track& contrabass = s.track(6, gm::Contrabass, 80, 64, 50, 0);
    Track& clarinet = s.track(7, gm::Clarinet, 102, 74, 60, 10);
    Track& timpani = s.track(8, gm::Timpani, 70, 64, 60, 0);
    Track& glockenspiel = s.track(10, gm::Glockenspiel, 58, 90, 80, 0);
    Track& pizz = s.track(11, gm::Pizzicato, 80, 40, 50, 0);
    pad.legato = 1.0;
    contrabass.legato = 1.0;

    const auto introChords = progression(intro, kGroove, key);
    const auto chordsA1 = progression(a1, kChordsA, key);
    const auto chordsB = progression(b, kChordsB, key);
    const auto chordsA2 = progression(a2, kChordsA, key);
    const auto chordsC = progression(c, kChordsC, key);
    const auto chordsA3 = progression(a3, kChordsA, key);
    const auto last = progression(end, "C:4", key);

    playThemeA(flute, a1, key);
    horn.play(b, kThemeB, key - 12);
    playThemeA(violins, a2, key);
    playThemeA(flute, a2, key);
    clarinet.play(c, kThemeC, key - 12);
    playThemeA(violins, a3, key);
    playThemeA(flute, a3, key);
    playThemeA(horn, a3, key - 12);
    glockenspiel.play(a1 + 16, kThemeA2, key + 12);
    glockenspiel.play(a3 + 16, kThemeA2, key + 12);
    flute.play(end, "c5:4", key);
    violins.play(end, "c5+e5+g5:4", key);
    horn.play(end, "c4+g4:4", key);

    for (const auto* chords : {&introChords, &chordsA1, &chordsB, &chordsA2, &chordsA3}) {
        figure(harp, *chords, 53, "01232123", 0.5, 3.0, 62);
        block(pad, *chords, 53, 50);
    }
    for (const auto* chords : {&introChords, &chordsA1}) bassline(cello, *chords, 36, "1:2 5:2", 70);
    for (const auto* chords : {&chordsB, &chordsA2, &chordsA3}) bassline(cello, *chords, 36, "1 5 8 5", 72);
    for (const auto* chords : {&chordsA2, &chordsC, &chordsA3, &last}) bassline(contrabass, *chords, 29, "1:8", 75);
    block(pad, chordsC, 53, 56);
    figure(pizz, chordsC, 53, "b.1.2.1.", 0.5, 1.0, 76);
    bassline(cello, chordsC, 36, "1:.5 r:.5 5:.5 r:.5 8:.5 r:.5 5:.5 r:.5", 70);
    for (double at : {a2, c, a3}) timpani.grid(at, 41, "X...x...", 0.5, 8);  // F2 on the downbeats
    timpani.grid(a3 - 2, 36, "oooxxxxX", 0.25, 1);                           // roll on C2 into the last statement
    figure(harp, last, 53, "0123456789", 0.25, 6.0, 70);
    block(pad, last, 53, 60);
    timpani.note(end, 2.0, 41, 90);
    return s;
}

// The intro follows its pictures: each scene has its own mood and tempo, so the music turns
// exactly where the scene does (times in the comments).
Song intro()
{
    Song s;
    s.tempi = {
        {0.0, 16 * 60.0 / 14.0},   // 0 s: music box, 16 beats in 14 s
        {16.0, 120.0},             // 14 s: dance
        {48.0, 16 * 60.0 / 17.0},  // 30 s: the castle rises, 16 beats in 17 s
        {64.0, 60.0},              // 47 s: fading
        {68.0, 64.0},              // 51 s: down the cellar stair
        {84.0, 60.0},              // 66 s: shimmering flashes
        {92.0, 80.0},              // 74 s: swelling into the treasure vault
        {108.0, 80.0},             // 86 s: outdoors, hopeful
        {116.0, 120.0},            // 92 s: Tromsel walks in
    };
    s.beats = 136.0;  // the last chord rings from 98 s
    Track& musicBox = s.track(0, gm::MusicBox, 100, 64, 90, 30);
    Track& flute = s.track(1, gm::Flute, 96, 56, 70, 10);
    Track& pizz = s.track(2, gm::Pizzicato, 86, 80, 60, 0);
    Track& strings = s.track(3, gm::Strings, 86, 64, 80, 30);
    Track& tremolo = s.track(4, gm::TremoloStrings, 70, 76, 110, 40);
    Track& brass = s.track(5, gm::Brass, 84, 52, 75, 0);
    Track& horn = s.track(6, gm::Horn, 110, 46, 80, 10);
    Track& timpani = s.track(7, gm::Timpani, 90, 64, 70, 0);
    Track& celesta = s.track(8, gm::Celesta, 92, 84, 127, 60);
    Track& drums = s.track(gm::kDrumChannel, 0, 80, 64, 70, 0);
    Track& harp = s.track(10, gm::Harp, 84, 86, 90, 10);
    Track& choir = s.track(11, gm::Choir, 76, 60, 100, 30);
    Track& clarinet = s.track(12, gm::Clarinet, 88, 70, 80, 10);
    Track& bassoon = s.track(13, gm::Bassoon, 84, 50, 70, 0);
    Track& contrabass = s.track(14, gm::Contrabass, 86, 64, 60, 0);
    Track& glockenspiel = s.track(15, gm::Glockenspiel, 60, 92, 110, 20);
    for (Track* t : {&strings, &tremolo, &choir, &contrabass}) t->legato = 1.0;

    // 0 s: the theme on a music box over a soft harp.
    musicBox.play(0.0, kThemeA1, 12);
    figure(harp, progression(0.0, kGroove), 48, "0121", 1.0, 2.0, 48);

    // 14 s: a dance: flute theme, pizzicato oom-pah, tambourine, glockenspiel on the second half.
    playThemeA(flute, 16.0, 0);
    const auto dance = progression(16.0, kChordsA);
    figure(pizz, dance, 55, "bx", 1.0, 0.5, 74);
    drums.grid(16.0, gm::Tambourine, "..x...x.", 0.5, 8);
    glockenspiel.play(32.0, kThemeA2, 12);

    // 30 s: the castle: brass chords and horn in A minor, timpani, tremolo strings.
    const auto castle = progression(48.0, "Am F Dm E");
    block(brass, castle, 52, 78);
    block(tremolo, castle, 57, 60);
    block(choir, castle, 57, 50);
    bassline(contrabass, castle, 33, "1:8", 86);
    horn.play(48.0, "a3:2 e4:2 | f4:1.5 e4:.5 c4:2 | d4:2 f4:1.5 a4:.5 | g#4:4");
    timpani.grid(48.0, 45, "X...x...", 0.5, 3);
    timpani.grid(60.0, 40, "oooooooxxxxxxxxX", 0.25, 1);

    // 47 s: the chord of E dies away.
    const auto fading = progression(64.0, "E");
    block(strings, fading, 52, 70);
    strings.ramp(64.0, 68.0, 11, 127, 30);
    timpani.grid(64.0, 40, "oooooooo", 0.25, 1);

    // 51 s: down the stair: the bass sinks D C Bb A under a lament.
    strings.set(68.0, 11, 127);
    const auto stair = progression(68.0, "Dm Dm/C Gm/Bb A");
    block(strings, stair, 50, 56);
    bassline(contrabass, stair, 33, "1:8", 80);
    clarinet.play(68.0, "d5:2 c5 a4 | a4:2 f4:2 | g4:2 d4 bb3 | c#4:4");
    bassoon.play(68.0, "a3:2 f3:2 | d3:2 c3:2 | bb2:2 g2:2 | a2:4");
    bassline(timpani, stair, 33, "1 r", 50);  // a slow heartbeat on the sinking bass

    // 66 s: shimmer: celesta and harp figures drowned in echo, high tremolo.
    const auto shimmer = progression(84.0, "Dm Bbmaj7");
    figure(celesta, shimmer, 62, "0123432101234321", 0.25, 3.0, 70);
    figure(harp, shimmer, 50, "0123456765432101", 0.25, 4.0, 56);
    block(tremolo, shimmer, 62, 44);
    glockenspiel.play(84.0, "r:.5 a5:.5 r:1 f6:.5 r:1.5 | r:1 d6:.5 r:1 bb5:.5 r:1");

    // 74 s: everything swells towards the treasure.
    const auto swell = progression(92.0, "F G Am Gsus4:2 G:2");
    block(strings, swell, 53, 70);
    block(choir, swell, 60, 64);
    strings.ramp(92.0, 108.0, 11, 45, 127);
    choir.ramp(92.0, 108.0, 11, 40, 127);
    bassline(contrabass, swell, 29, "1:8", 84);
    horn.play(92.0, "a3:2 c4:2 | b3:2 d4:2 | c4:2 e4:2 | c4:2 d4:2");
    timpani.grid(104.0, 43, "ooooxxxxxxxxxxxX", 0.25, 1);
    drums.grid(106.0, gm::Crash, "o...", 0.5, 1);

    // 86 s: outdoors, hopeful: the horn remembers the theme's opening.
    const auto hope = progression(108.0, "C Am:2 G:2");
    block(strings, hope, 55, 56);
    figure(harp, hope, 55, "0123", 0.5, 2.0, 60);
    horn.play(108.0, "g3:.5 c4:.5 e4 d4:.5 c4:.5 d4 | e4:2 d4:2");
    choir.set(108.0, 11, 90);

    // 92 s: Tromsel's theme rises to a long chord that fades into its own echo.
    const auto hero = progression(116.0, "C Am Dm:2 G:2 C:8");
    const auto last = progression(128.0, "C:8");
    flute.play(116.0, kThemeA2, 0);
    flute.play(128.0, "c5:8");
    musicBox.play(116.0, kThemeA2, 12);
    musicBox.play(128.0, "c6:8");
    horn.play(116.0, "e4:4 | e4:4 | f4:2 d4:2 | e4+g4:8");
    block(strings, hero, 55, 66);
    block(choir, last, 60, 70);
    bassline(contrabass, hero, 36, "1:8", 84);
    figure(harp, hero, 55, "01234567", 0.5, 3.0, 64);
    figure(celesta, last, 72, "0123456789", 0.25, 8.0, 64);
    timpani.note(128.0, 2.0, 36, 96);
    drums.note(128.0, 4.0, gm::Crash, 70);
    for (Track* t : {&flute, &horn, &strings, &choir, &contrabass}) t->ramp(130.0, 136.0, 11, 127, 20);
    return s;
}

constexpr std::array<Piece, 3> kPieces = {{
    {"Musik/intro_fertig_echo.mp3", intro, false, 0.375},  // a dotted quaver at the dance's tempo
    {"Musik/musik_menu.mp3", menu, false, 0.0},
    // The game opens it as "musik/musik_welt1.mp3"; its case-insensitive lookup finds this one.
    {"Musik/musik_welt1.mp3", world, true, 0.0},
}};

}  // namespace

std::span<const Piece> pieces() { return kPieces; }

}  // namespace audio
