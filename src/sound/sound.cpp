/*
 * Wraps the FSOUND calls so that samples share one load mode and play on any free channel;
 * b_SoundStarten comes before the others.
 */
#include "sound/sound.h"

#include "gfx/errors.h"

namespace {

constexpr int kMischrate = 44100;
constexpr int kKanaele = 32;

}  // namespace

bool b_SoundStarten()
{
    if (!FSOUND_Init(kMischrate, kKanaele, FSOUND_INIT_GLOBALFOCUS)) return ErrorOut("kein Sound");
    return true;
}

FSOUND_SAMPLE* LadeSample(const char* path, unsigned loopMode)
{
    FSOUND_SAMPLE* sample = LadeSampleOhneLoopRuf(path);
    FSOUND_Sample_SetLoopMode(sample, loopMode);
    return sample;
}

FSOUND_SAMPLE* LadeSampleOhneLoopRuf(const char* path)
{
    // FSOUND_UNMANAGED leaves the sample to its caller, to be freed with GibSampleFrei.
    return FSOUND_Sample_Load(FSOUND_UNMANAGED, path, kSampleLademodus, 0);
}

void SpieleSample(FSOUND_SAMPLE* sample) { FSOUND_PlaySound(FSOUND_FREE, sample); }

void StoppeAlleSounds() { FSOUND_StopSound(FSOUND_ALL); }

void GibSampleFrei(FSOUND_SAMPLE*& sample)
{
    FSOUND_Sample_Free(sample);
    sample = nullptr;
}
