// The game's three pieces of music, written as note data.
#pragma once

#include "sequencer.h"

#include <span>

namespace audio {

struct Piece {
    const char* path;  // game path under the data directory
    Song (*compose)();
    bool loops;          // rendered twice over and cut to one seamless pass
    double echoSeconds;  // a ping-pong echo over the whole mix, 0 = none
};

std::span<const Piece> pieces();

}  // namespace audio
