// The tests never need a display or a sound card: SDL's dummy drivers stand in, also when the
// test binary runs outside ctest. A driver named by the caller is kept.
#include <cstdlib>

namespace {
const bool g_dummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
