// The level check as a player's level meets it in the editor: each fixture gives its warnings,
// word for word, and a clean level none.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "level/level_check.h"
#include "level/level_file.h"
#include "level/level_picture.h"

namespace {

struct WarningCase {
    const char* name;
    LevelLayout layout;
    std::vector<std::string> warnings;
    int column = 0, row = 13;  // the hero start, lined up in this picture cell
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

LevelFile PlayerLevel(const LevelLayout& layout, int column, int row)
{
    LevelFile level;
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) level.cells[r][c] = layout.cells[r][c];
    level.heroX = 40 * (column + 2) + 3;
    level.heroY = 40 * row + 3;
    return level;
}

// A picture whose rows above these are empty.
template <std::size_t N>
consteval LevelLayout Bottom(const char* const (&rows)[N])
{
    const int empty = kPictureRows - static_cast<int>(N);
    const char* picture[kPictureRows];
    for (int r = 0; r < kPictureRows; ++r) picture[r] = r < empty ? "................" : rows[r - empty];
    return MakeLevel(picture);
}

const WarningCase kCases[] = {
    {"clean", Bottom({"..........J.....", "........11111...", "................", "....K.......D..."}), {}},
    {"no_key", Bottom({"............D..."}), {"Der Level hat keinen Schlüssel."}},
    {"no_door", Bottom({"....K..........."}), {"Der Level hat keine Tür."}},
    // Fixed stones all round: neither the wand nor his head gets through.
    {"key_walled_in",
     Bottom({"...111..........", "...1K1..........", "...111..........", "............D..."}),
     {"Vom Start aus ist kein Schlüssel zu erreichen."}},
    {"door_walled_in",
     Bottom({"..........111...", "..........1D1...", "..........111...", "....K..........."}),
     {"Nach dem Schlüssel ist keine Tür mehr zu erreichen."}},
    {"diamond_walled_in",
     Bottom({".......111......", ".......1J1......", "....K..111..D..."}),
     {"Der Diamant (Spalte 9, Zeile 13) ist nicht zu erreichen."}},
    {"start_in_stones",
     Bottom({"11..............", "11..K.......D..."}),
     {"Tromsels Startplatz liegt in den Steinen: dort kann er nicht stehen."}},
    {"start_on_the_key",
     Bottom({"K...........D..."}),
     {"Auf Tromsels Startplatz (Spalte 1, Zeile 14) befindet sich schon der Schlüssel."}},
    {"eleven_monsters",
     Bottom({"m.m.m.m.m.m.....", "................", "m.m.m.m.m.......", "................", "....K.......D..."}),
     {"Der Level hat 11 Monster, aber nur die ersten zehn (Zeile für Zeile von oben gezählt) bewegen sich und sind "
      "zu sehen."}},
    // The key, the door, the big key and the big lock (two slots each) and fifteen coins.
    {"twenty_one_item_slots",
     Bottom({"...K.D.B.O......", ".CCCCCCCCCCCCCCC"}),
     {"Zu viele Gegenstände: sie brauchen 21 Plätze, es gibt nur 20 (der große Schlüssel und das große Schloss "
      "brauchen je zwei)."}},
    // Ten coins before the key in reading order: slot 10 may be taken by a surprise's product.
    {"key_after_ten_items",
     Bottom({"..D.CCCCCCCCCC..", "..............K."}),
     {"Der Schlüssel (Spalte 15, Zeile 14) kann verschwinden: nach den ersten zehn Gegenständen (Zeile für Zeile "
      "von oben gezählt) ist nur Geld sicher."}},
    // A shaft one cell wide on the way from the key to the door: he jumps over it, or falls in for good.
    {"shaft_on_the_way",
     Bottom({"..K.........D...", "11111.1111111111", "....1.1.........", "....1.1........."}),
     {"Bei Spalte 6, Zeile 14 sitzt Tromsel fest: von dort ist der Level nicht mehr zu schaffen."},
     0,
     10},
    // He starts on the lid of a shaft two cells deep; the bat eats the lid away in its flight.
    {"bat_eats_the_start",
     Bottom({"..b...#.........", ".....1.1........", ".....1.1....K.D."}),
     {"Bei Spalte 7, Zeile 14 sitzt Tromsel fest: von dort ist der Level nicht mehr zu schaffen.",
      "Sobald sich die Monster durch die Steine gefressen haben: Vom Start aus ist kein Schlüssel zu erreichen."},
     6,
     10},
    {"monsters_in_stones",
     Bottom({"......q.........", "...j............", "........1m1.....", "................", "...K..z.1...D..."}),
     {"Der Frosch (Spalte 7, Zeile 10) hat keinen Boden unter sich.",
      "Der Tropfstein (Spalte 4, Zeile 11) hängt an keinem Stein.",
      "Die Mücke (Spalte 10, Zeile 12) ist von Steinen eingeschlossen und kann sich nicht bewegen.",
      "Die Säure (Spalte 7, Zeile 14) ist breiter als ein Feld und steckt in den Steinen daneben."}},
};

class PlayerLevelCheck : public testing::TestWithParam<WarningCase> {};

TEST_P(PlayerLevelCheck, WarnsOfWhatIsWrong)
{
    const WarningCase& c = GetParam();
    EXPECT_EQ(LevelFileWarnings(PlayerLevel(c.layout, c.column, c.row)), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PlayerLevelCheck, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// A start the file puts far off the play field is refused like one inside stones, not read out of the map.
TEST(PlayerLevelCheck, AStartOffThePlayFieldIsInsideStones)
{
    for (auto [x, y] : {std::pair{5000, 300}, std::pair{300, -5000}, std::pair{-5000, 5000}}) {
        LevelFile level = PlayerLevel(kCases[0].layout, 0, 13);
        level.heroX = x;
        level.heroY = y;
        EXPECT_EQ(LevelFileWarnings(level),
                  std::vector<std::string>{"Tromsels Startplatz liegt in den Steinen: dort kann er nicht stehen."})
            << x << ", " << y;
    }
}

}  // namespace
