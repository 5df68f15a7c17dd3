// The saved-progress loader over any bytes: a save it takes must come back unchanged
// through the bytes the game writes.
#include "level/spielstand.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Spielstand s;
    if (!s.FromBytes(data, static_cast<int>(size))) return 0;
    std::uint8_t bytes[kSpielstandBytes];
    s.ToBytes(bytes);
    Spielstand again;
    if (!again.FromBytes(bytes, kSpielstandBytes)) std::abort();
    std::uint8_t twice[kSpielstandBytes];
    again.ToBytes(twice);
    if (std::memcmp(bytes, twice, kSpielstandBytes) != 0) std::abort();
    // The map values and the walker came through as they stood.
    if (std::memcmp(bytes, data, kKarteZellen * 4 + 12) != 0) std::abort();
    return 0;
}
