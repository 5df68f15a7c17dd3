/*
 * Checks the saved game at two levels: the 900-byte record in memory, and the file that holds it
 * on disk. The byte tests turn one valid record into bytes, spoil single fields and expect reading
 * to refuse them without changing the record. The file tests give each case an empty data folder
 * and an empty player's folder, then follow where a save goes and which copy a load takes. The
 * player's copy is read before the one in the data folder, and a damaged copy is renamed, never
 * overwritten. Both folders are process-wide settings, so they are set before each case and
 * cleared after it.
 */
#include "level/spielstand.h"
#include "platform/files.h"
#include "platform/window_internal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A map the game could write: blocked border, one node at (1, 1) and a path to level 40.
Spielstand ValidSave()
{
    // The map is stored column by column: the cell (x, y) has the index x * kKarteHoehe + y.
    // Filling it with -1 first blocks the border as well, which a valid save requires.
    Spielstand s;
    for (int& v : s.i_Karte) v = -1;
    s.i_Karte[1 * kKarteHoehe + 1] = 0;
    s.i_Karte[2 * kKarteHoehe + 1] = -10;
    s.i_Karte[3 * kKarteHoehe + 1] = 40;
    return s;
}

std::vector<std::uint8_t> Bytes(const Spielstand& s)
{
    // ToBytes fills exactly kSpielstandBytes bytes, so the buffer must have that size. The bytes
    // are also how these tests compare two records.
    std::uint8_t b[kSpielstandBytes];
    s.ToBytes(b);
    return {b, b + kSpielstandBytes};
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test processes run side by side: each gets its own folder.
        root = fs::temp_directory_path() / ("tromsel_save_test_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same number may have left behind.
        fs::remove_all(root);
        // Only the data folder gets its bilder folder. A save that goes to the player's folder has
        // to create the missing one itself.
        fs::create_directories(root / "data" / "bilder");
        fs::create_directories(root / "user");
        platform_set_data_dir((root / "data").string());
        platform_files_set_user_dir((root / "user").string());
    }
    void TearDown() override
    {
        // The settings are cleared before the folders are deleted, so they do not point at folders
        // that are gone.
        platform_set_data_dir("");
        platform_files_set_user_dir("");
        fs::remove_all(root);
    }
    std::string DataFile() const { return (root / "data" / kSpielstandDatei).string(); }
    static std::string Read(const std::string& path)
    {
        // A missing file gives an empty string, not an error.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        // Writes the file directly, past the game's own save code, so that damaged contents can be
        // put in place.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    fs::path root;
};

TEST(SpielstandBytes, ExactLittleEndianLayout)
{
    Spielstand s = ValidSave();
    s.i_KarteX = 3;
    s.i_KarteY = 1;
    s.i_Punkte = 0x00012345;
    // The two flags chosen are not neighbours: they land in bytes 896 and 898, and the zeros
    // between and after them would show a swapped order.
    s.b_BigKey = 1;
    s.b_HeldLicht = 1;
    const std::vector<std::uint8_t> b = Bytes(s);
    ASSERT_EQ(b.size(), 900u);
    // Entry 0 (x 0, y 0) is -1: ff ff ff ff; entry 18 (x 1, y 1) is 0; entry 52 (x 3, y 1) is 40.
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[3], 0xFF);
    EXPECT_EQ(b[18 * 4], 0);
    EXPECT_EQ(b[52 * 4], 40);
    EXPECT_EQ(b[52 * 4 + 1], 0);
    EXPECT_EQ(b[35 * 4], 0xF6);  // x 2, y 1: -10
    EXPECT_EQ(b[35 * 4 + 3], 0xFF);
    // The map takes 13 * 17 cells of 4 bytes, which is 884. Position and points follow with 4
    // bytes each, then four flags of one byte, which makes 900.
    const std::vector<std::uint8_t> tail(b.begin() + 884, b.end());
    const std::vector<std::uint8_t> expected = {3, 0, 0, 0, 1, 0, 0, 0, 0x45, 0x23, 0x01, 0, 1, 0, 1, 0};
    EXPECT_EQ(tail, expected);
}

TEST(SpielstandBytes, DefaultRecord)
{
    const Spielstand s;
    EXPECT_EQ(s.i_KarteX, 1);
    EXPECT_EQ(s.i_KarteY, 1);
    EXPECT_EQ(s.i_Punkte, 0);
    for (int v : s.i_Karte) ASSERT_EQ(v, 0);
}

TEST(SpielstandBytes, RejectsWhatTheGameNeverWrites)
{
    struct Case {
        const char* what;
        // Each lambda captures nothing, so it converts to a plain function pointer that spoils the
        // bytes in place.
        void (*spoil)(std::vector<std::uint8_t>&);
    };
    // The valid record has its walker at (1, 1), so changing byte 884 alone moves him along the
    // row y = 1. An x of 2 puts him on the cell holding -10, a path, and 5 on a blocked cell. The
    // columns run from 0 to 12, so 13 is the first one outside. The lengths 899 and 901 miss the
    // right size by one byte on either side.
    const Case cases[] = {
        {"short file", [](std::vector<std::uint8_t>& b) { b.resize(899); }},
        {"long file", [](std::vector<std::uint8_t>& b) { b.push_back(0); }},
        {"empty file", [](std::vector<std::uint8_t>& b) { b.clear(); }},
        {"map value 35", [](std::vector<std::uint8_t>& b) { b[52 * 4] = 35; }},
        {"map value -2",
         [](std::vector<std::uint8_t>& b) {
             // -2 in little-endian order is FE FF FF FF.
             b[52 * 4] = 0xFE;
             b[52 * 4 + 1] = b[52 * 4 + 2] = b[52 * 4 + 3] = 0xFF;
         }},
        {"open border", [](std::vector<std::uint8_t>& b) { b[0] = b[1] = b[2] = b[3] = 0; }},
        {"walker x outside", [](std::vector<std::uint8_t>& b) { b[884] = 13; }},
        {"walker on the border", [](std::vector<std::uint8_t>& b) { b[884] = 0; }},
        {"walker y negative",
         [](std::vector<std::uint8_t>& b) {
             b[888] = 0xFF;
             b[889] = b[890] = b[891] = 0xFF;
         }},
        {"walker on a path cell", [](std::vector<std::uint8_t>& b) { b[884] = 2; }},
        {"walker on a blocked cell", [](std::vector<std::uint8_t>& b) { b[884] = 5; }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> b = Bytes(ValidSave());
        c.spoil(b);
        Spielstand s;
        // A value the spoiled bytes do not contain, so a record that was partly filled before the
        // refusal would show it.
        s.i_Punkte = 77;
        EXPECT_FALSE(s.FromBytes(b.data(), static_cast<int>(b.size()))) << c.what;
        EXPECT_EQ(s.i_Punkte, 77) << c.what << ": the record must stay as it was";
    }
    // The same bytes without damage are accepted, so the refusals above come from the spoiled
    // field and not from the base record.
    Spielstand ok;
    const std::vector<std::uint8_t> good = Bytes(ValidSave());
    EXPECT_TRUE(ok.FromBytes(good.data(), static_cast<int>(good.size())));
}

TEST_F(SaveFileTest, SaveThenLoadRoundTrips)
{
    Spielstand s = ValidSave();
    // The walker has to stand on a node for the save to load again: (3, 1) holds 40, while (2, 1)
    // would be refused.
    s.i_KarteX = 3;
    s.i_Punkte = 4711;
    s.b_BigSchloss = 1;
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(fs::file_size(DataFile()), 900u);
    Spielstand t;
    ASSERT_TRUE(t.Load());
    EXPECT_EQ(Bytes(t), Bytes(s));
}

TEST_F(SaveFileTest, MissingOrDamagedFileIsNoSave)
{
    Spielstand s;
    EXPECT_FALSE(s.Load());
    std::vector<std::uint8_t> b = Bytes(ValidSave());
    b.resize(450);
    Write(DataFile(), b);
    EXPECT_FALSE(s.Load());
    // Far longer than a record, so the size has to be checked before the contents are taken over.
    Write(DataFile(), std::vector<std::uint8_t>(100000, 0));
    EXPECT_FALSE(s.Load());
}

TEST_F(SaveFileTest, InterruptedSaveKeepsTheOldOne)
{
    Spielstand old = ValidSave();
    old.i_Punkte = 100;
    ASSERT_TRUE(old.Save());
    const std::string before = Read(DataFile());

    Spielstand next = ValidSave();
    next.i_Punkte = 200;
    // A save writes a .tmp file first and then renames it over the old one. Failing just the
    // rename stands for a break at the last moment.
    platform_files_fail_next_rename();
    EXPECT_FALSE(next.Save());
    EXPECT_EQ(Read(DataFile()), before);
    EXPECT_FALSE(fs::exists(DataFile() + ".tmp"));
    Spielstand loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.i_Punkte, 100);
}

TEST_F(SaveFileTest, ReadOnlyDataDirectorySavesToThePlayersFolder)
{
    // A folder nobody can create files in, not even root.
    platform_set_data_dir("/proc/1");
    Spielstand s = ValidSave();
    s.i_Punkte = 300;
    // The data folder cannot take the file, so the save falls back to the player's folder and
    // still reports success.
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(fs::file_size(root / "user" / kSpielstandDatei), 900u);
    Spielstand t;
    ASSERT_TRUE(t.Load());
    EXPECT_EQ(t.i_Punkte, 300);
}

// Where the data lives decides, not whether it can be written: root may write anywhere.
TEST_F(SaveFileTest, AnInstalledGamesDataFolderIsNeverWrittenTo)
{
    // The second argument marks the data as belonging to an installed game. The folder itself is
    // writable here, so only this mark can keep the save out.
    platform_set_data_dir((root / "data").string(), true);
    Spielstand s = ValidSave();
    s.i_Punkte = 400;
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(fs::exists(DataFile()));
    EXPECT_EQ(fs::file_size(root / "user" / kSpielstandDatei), 900u);
    Spielstand t;
    ASSERT_TRUE(t.Load());
    EXPECT_EQ(t.i_Punkte, 400);
    // Counts the entries at all depths: the bilder folder is the single one, so not even a
    // temporary file was left.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(root / "data"), fs::recursive_directory_iterator()), 1)
        << "only the empty bilder folder";
}

TEST_F(SaveFileTest, ThePlayersCopyIsReadFirst)
{
    Spielstand inData = ValidSave();
    inData.i_Punkte = 1;
    ASSERT_TRUE(inData.Save());
    Spielstand inUser = ValidSave();
    inUser.i_Punkte = 2;
    fs::create_directories(root / "user" / "bilder");
    // Written by hand, since Save would choose the data folder here.
    Write((root / "user" / kSpielstandDatei).string(), Bytes(inUser));
    Spielstand t;
    ASSERT_TRUE(t.Load());
    EXPECT_EQ(t.i_Punkte, 2);
    // A later save into the data directory removes the shadowing copy.
    ASSERT_TRUE(inData.Save());
    EXPECT_FALSE(fs::exists(root / "user" / kSpielstandDatei));
    // With the player's copy gone the load reaches the data folder, and the points go from 2 back
    // to 1.
    ASSERT_TRUE(t.Load());
    EXPECT_EQ(t.i_Punkte, 1);
}

TEST_F(SaveFileTest, ADamagedCopyIsPutAsideAndTheNextValidOneLoads)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> shortSave = Bytes(ValidSave());
    shortSave.resize(450);
    std::vector<std::uint8_t> badMap = Bytes(ValidSave());
    // The cell's bytes become 07 FF FF FF, which is -249. The length stays right, so only the
    // check of the contents can refuse it.
    badMap[0] = 7;  // a border cell that is not blocked
    const Case cases[] = {
        {"cut short", shortSave},
        {"too long", std::vector<std::uint8_t>(100000, 0)},
        {"of the right size, but no save", badMap},
    };
    Spielstand inData = ValidSave();
    inData.i_Punkte = 1;
    ASSERT_TRUE(inData.Save());
    fs::create_directories(root / "user" / "bilder");
    const fs::path userCopy = root / "user" / kSpielstandDatei;
    // Not reset between the cases: the copies end up as .damaged-1, .damaged-2 and .damaged-3
    // beside each other.
    int n = 0;
    for (const Case& c : cases) {
        Write(userCopy.string(), c.bytes);
        Spielstand t;
        ASSERT_TRUE(t.Load()) << c.what;
        EXPECT_EQ(t.i_Punkte, 1) << c.what << ": the data folder's copy is the save";
        EXPECT_FALSE(fs::exists(userCopy)) << c.what;
        // Each damaged copy keeps a name of its own: none is written over.
        const fs::path aside = userCopy.string() + ".damaged-" + std::to_string(++n);
        ASSERT_TRUE(fs::exists(aside)) << c.what;
        EXPECT_EQ(fs::file_size(aside), c.bytes.size()) << c.what;
    }
    // The valid copy in the data folder was only read, so it must still match byte for byte.
    EXPECT_EQ(Read(DataFile()), std::string(reinterpret_cast<const char*>(Bytes(inData).data()), kSpielstandBytes));
}

TEST_F(SaveFileTest, TwoDamagedCopiesAreNoSaveAndTheNextSaveLosesNeither)
{
    fs::create_directories(root / "user" / "bilder");
    const std::string userCopy = (root / "user" / kSpielstandDatei).string();
    // One copy has the right size and the other does not, so both kinds of damage occur together.
    Write(userCopy, std::vector<std::uint8_t>(900, 0xAB));
    Write(DataFile(), std::vector<std::uint8_t>(12, 0xCD));
    Spielstand t;
    EXPECT_FALSE(t.Load());
    // Both damaged files were already renamed by the load, so this save finds the usual name free
    // and has nothing to overwrite.
    ASSERT_TRUE(ValidSave().Save());
    EXPECT_EQ(Read(userCopy + ".damaged-1"), std::string(900, '\xAB'));
    EXPECT_EQ(Read(DataFile() + ".damaged-1"), std::string(12, '\xCD'));
    EXPECT_TRUE(t.Load());
}

}  // namespace
