// Sound start-up and the one way every screen loads, plays and stops its samples. There is no
// sound object: each screen keeps its own sample handles and plays them when its logic says.
#pragma once

#include "platform/fmod.h"

// How every sample is loaded; its loop mode is set by the call right after.
constexpr unsigned kSampleLademodus = FSOUND_LOOP_OFF | FSOUND_8BITS | FSOUND_MONO | FSOUND_HW2D;

// Starts the sound library for the whole run: 44.1 kHz, 32 channels. Without a sound device
// it reports "kein Sound" and the game runs on silently.
bool b_SoundStarten();

// Loads a sample and sets its loop mode (FSOUND_LOOP_OFF, or FSOUND_LOOP_NORMAL for the world
// music). Null when the file cannot be loaded; playing null does nothing.
FSOUND_SAMPLE* LadeSample(const char* path, unsigned loopMode = FSOUND_LOOP_OFF);

// Loads a sample without the loop call: it keeps the load mode's "loop off" (the menu music).
FSOUND_SAMPLE* LadeSampleOhneLoopRuf(const char* path);

// Plays on a free channel; a copy still sounding plays on beside it.
void SpieleSample(FSOUND_SAMPLE* sample);

// Ends every sound at once; no single sound is ever stopped.
void StoppeAlleSounds();

// Ends the sample's playback and frees it; the handle becomes null.
void GibSampleFrei(FSOUND_SAMPLE*& sample);
