// The FSOUND calls of the game's sound library, over SDL2_mixer: whole files (WAV, MP3)
// decoded into samples, played on free mixing channels, looped or not, stopped all at once.
// Without an audio device FSOUND_Init fails and every later call does nothing.
#pragma once

struct FSOUND_SAMPLE;

// Channels
constexpr int FSOUND_FREE = -1;       // the library picks a free channel
constexpr int FSOUND_UNMANAGED = -2;  // sample index: the caller frees the sample
constexpr int FSOUND_ALL = -3;

// Sample modes. Only the loop bits matter here: a file plays in its own format.
constexpr unsigned FSOUND_LOOP_OFF = 0x1;
constexpr unsigned FSOUND_LOOP_NORMAL = 0x2;
constexpr unsigned FSOUND_8BITS = 0x8;
constexpr unsigned FSOUND_MONO = 0x20;
constexpr unsigned FSOUND_HW2D = 0x80000;

constexpr unsigned FSOUND_INIT_GLOBALFOCUS = 0x2;

// Opens the audio device with the mixing rate and that many channels. The only flag,
// FSOUND_INIT_GLOBALFOCUS (keep sounding without the foreground), is how SDL plays anyway.
// A run with --sound-trace writes every play and stop-all to the trace file from here on.
signed char FSOUND_Init(int mixRate, int channels, unsigned flags);

// Loads a whole file, a game path under the data directory. Null when the file is missing
// or not a sound, or there is no audio device. memLength must be 0 (no loading from memory).
FSOUND_SAMPLE* FSOUND_Sample_Load(int index, const char* path, unsigned mode, int memLength);

// FSOUND_LOOP_OFF or FSOUND_LOOP_NORMAL, for the sample's next plays.
signed char FSOUND_Sample_SetLoopMode(FSOUND_SAMPLE* sample, unsigned loopMode);

// Plays on a free channel (channel must be FSOUND_FREE); a sample still sounding starts a
// second copy. Returns the channel, or -1 when nothing plays (null sample, all busy).
int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample);

// Stops one channel, or every channel with FSOUND_ALL.
signed char FSOUND_StopSound(int channel);

// Stops the sample wherever it plays and frees it.
void FSOUND_Sample_Free(FSOUND_SAMPLE* sample);
