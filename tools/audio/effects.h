// The game's sound effects, each synthesised from oscillators, noise and filters.
#pragma once

#include "dsp.h"

#include <span>

namespace audio {

struct Effect {
    const char* path;  // game path under the data directory; ".mp3" ones are encoded after synthesis
    Mono (*make)();
};

std::span<const Effect> effects();

// Fades and level shared by every effect, so they sit together in the mix.
Sound finishEffect(Mono mono);

}  // namespace audio
