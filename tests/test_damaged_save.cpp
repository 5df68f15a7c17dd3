// A damaged saved game: points the game never reaches are refused with the rest of the file,
// so money collected after a continue cannot run the score past the largest int.
#include "level/spielstand.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

constexpr std::int32_t kPunkteHoechstens = 1000000000;  // what the loader still takes

// The smallest save the loader takes: a blocked map with the walker on one played node.
Spielstand Kleinster(std::int32_t punkte)
{
    Spielstand s;
    for (std::int32_t& zelle : s.i_Karte) zelle = -1;
    s.i_Karte[1 * kKarteHoehe + 1] = 0;
    s.i_Punkte = punkte;
    return s;
}

TEST(DamagedSave, PointsOutsideWhatPlayCollectsAreRefused)
{
    struct Fall {
        std::int32_t punkte;
        bool genommen;
    };
    const Fall faelle[] = {
        {0, true},        {4711, true},     {kPunkteHoechstens, true},
        {-1, false},      {INT_MIN, false}, {kPunkteHoechstens + 1, false},
        {INT_MAX, false},
    };
    for (const Fall& f : faelle) {
        std::uint8_t bytes[kSpielstandBytes];
        Kleinster(f.punkte).ToBytes(bytes);
        Spielstand s;
        s.i_Punkte = 77;
        EXPECT_EQ(s.FromBytes(bytes, kSpielstandBytes), f.genommen) << f.punkte;
        EXPECT_EQ(s.i_Punkte, f.genommen ? f.punkte : 77) << f.punkte;
    }
}

}  // namespace
