/*
 * Packs a saved game into a fixed 900-byte record and unpacks it again, leaving the file work to
 * the platform functions. Load passes FromBytes as the test for the bytes read, so a record counts
 * only when its map, walker and points all pass. ToBytes and FromBytes repeat one layout by hand:
 * a field moved in one must move in the other.
 */
#include "level/spielstand.h"

#include "platform/files.h"

#include <vector>

namespace {

void put32(std::uint8_t* p, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
    p[2] = static_cast<std::uint8_t>(u >> 16);
    p[3] = static_cast<std::uint8_t>(u >> 24);
}

std::int32_t get32(const std::uint8_t* p)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would reach the sign bit.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// 13 * 17 cells of four bytes end at 884, so column, row and points lie at 884, 888 and 892, and
// the flags start at 896.
constexpr int kWalkerOffset = kKarteZellen * 4;
// More points than any play collects; what lies above would overflow as money is added.
constexpr std::int32_t kPunkteHoechstens = 1000000000;

}  // namespace

bool IsKartenWert(std::int32_t v) { return v == -1 || v == -10 || v == 0 || (v >= 1 && v <= 34) || v == 40 || v == 45; }

void Spielstand::ToBytes(std::uint8_t (&bytes)[kSpielstandBytes]) const
{
    for (int i = 0; i < kKarteZellen; ++i) put32(bytes + 4 * i, i_Karte[i]);
    put32(bytes + kWalkerOffset, i_KarteX);
    put32(bytes + kWalkerOffset + 4, i_KarteY);
    put32(bytes + kWalkerOffset + 8, i_Punkte);
    bytes[896] = b_BigKey;
    bytes[897] = b_BigSchloss;
    bytes[898] = b_HeldLicht;
    bytes[899] = 0;
}

bool Spielstand::FromBytes(const std::uint8_t* bytes, int size)
{
    if (!bytes || size != kSpielstandBytes) return false;
    // Filled apart and copied over after the last check, so that an early return leaves no
    // half-read map behind.
    Spielstand s;
    for (int i = 0; i < kKarteZellen; ++i) {
        s.i_Karte[i] = get32(bytes + 4 * i);
        if (!IsKartenWert(s.i_Karte[i])) return false;
    }
    // The map code looks two cells around the walker and relies on the blocked border.
    for (int x = 0; x < kKarteBreite; ++x)
        for (int y = 0; y < kKarteHoehe; ++y)
            if ((x == 0 || y == 0 || x == kKarteBreite - 1 || y == kKarteHoehe - 1) &&
                s.i_Karte[x * kKarteHoehe + y] != -1)
                return false;
    s.i_KarteX = get32(bytes + kWalkerOffset);
    s.i_KarteY = get32(bytes + kWalkerOffset + 4);
    if (s.i_KarteX < 1 || s.i_KarteX > kKarteBreite - 2 || s.i_KarteY < 1 || s.i_KarteY > kKarteHoehe - 2) return false;
    // Blocked cells and paths are negative, nodes are 0 or more. The range check above must come
    // first: it keeps this index inside the map.
    if (s.i_Karte[s.i_KarteX * kKarteHoehe + s.i_KarteY] < 0) return false;  // not on a node
    s.i_Punkte = get32(bytes + kWalkerOffset + 8);
    if (s.i_Punkte < 0 || s.i_Punkte > kPunkteHoechstens) return false;
    s.b_BigKey = bytes[896] ? 1 : 0;
    s.b_BigSchloss = bytes[897] ? 1 : 0;
    s.b_HeldLicht = bytes[898] ? 1 : 0;
    *this = s;
    return true;
}

bool Spielstand::Save() const
{
    std::uint8_t bytes[kSpielstandBytes];
    ToBytes(bytes);
    return platform_write_game_file(kSpielstandDatei, bytes, sizeof bytes);
}

bool Spielstand::Load()
{
    std::vector<std::uint8_t> bytes;
    // FromBytes fills this object as it accepts, so nothing is copied from the vector afterwards.
    return platform_read_game_file(kSpielstandDatei, bytes, kSpielstandBytes,
                                   [this](const std::vector<std::uint8_t>& b) {
                                       return FromBytes(b.data(), static_cast<int>(b.size()));
                                   });
}
