/*
 * Tests the text format of levels, from the parser up to whole runs of the game. One well-formed
 * string, kFixture, is the base: WithLine alters a line of it, and the result goes to
 * ParseLevelFile as bytes, to LoadLevelFile through a file, or to the game through --level-file.
 * Refusals are checked in the English message with its path and in the screen's text. The game's
 * language is shared by the whole process and expected to be German, so InLanguage sets English
 * for a scope. The shipped levels are read, written back and some of them played.
 */
#include "level/level_file.h"
#include "level/level_numbers.h"
#include "level/shipped_levels.h"
#include "level/spielstand.h"
#include "platform/language.h"
#include "screens/eigene_level_bild.h"
#include "screens/schrift.h"

#include "harness_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// A small level in the documented format: Tromsel on a floor, the key to his right, the door
// beyond it; a bat and a frog, a comment of two lines.
const std::string kFixture =
    "tromsel-level 1\n"
    "# A test room: the key on the floor,\n"
    "#  the door at the end.\n"
    "name: Prüfraum\n"
    "world: 2\n"
    "stones: world2b\n"
    "backdrop: world2 15\n"
    "light: on\n"
    "ambient: 30A0FF\n"
    "start: 120 480\n"
    "picture:\n"
    "................\n"
    "....b...........\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "......K...q....D\n"
    "1111111111111111\n";

// The game's texts in a language while it lives, German again after it.
struct InLanguage {
    explicit InLanguage(Language language) { platform_set_language(language, TROMSEL_DATA_DIR "/locale"); }
    // Runs too when an ASSERT leaves a test early, so a failure in English does not spill into
    // later tests. It sets German whatever was set before, so two of these must not be nested.
    ~InLanguage() { platform_set_language(Language::German, TROMSEL_DATA_DIR "/locale"); }
};

// The fixture has exactly the form the writer gives: its order of keys, its spacing, its capital
// hex digits. A change to that layout has to be made in kFixture too, and may move the line
// numbers passed to WithLine.
TEST(LevelFile, ReadsWhatTheFixtureSaysAndWritesItsBytesAgain)
{
    LevelFile level;
    LevelFileError error;
    ASSERT_TRUE(ParseLevelFile(kFixture, "fixture.txt", level, error)) << error.Message();
    EXPECT_EQ(level.name, "Prüfraum");
    EXPECT_EQ(level.world, 2);
    EXPECT_EQ(level.stones, LevelStones::World2b);
    EXPECT_EQ(level.backdrop, LevelBackdrop::World2);
    EXPECT_EQ(level.backdropCells, 15);
    EXPECT_EQ(level.light, LevelLight::On);
    EXPECT_EQ(level.ambient, 0x30A0FFu);
    EXPECT_EQ(level.heroX, 120);
    EXPECT_EQ(level.heroY, 480);
    ASSERT_EQ(level.comments.size(), 2u);
    // Only the '#' is dropped; both blanks after it stay, or the writer could not give the same
    // bytes back.
    EXPECT_EQ(level.comments[1], "  the door at the end.");
    // Picture row r, column c is stored at [r + 2][c + 3], inside a frame of fixed stone.
    EXPECT_EQ(level.cells[3][7], 51);    // the bat
    // K is picture row 12, column 6, counted from 0, hence [12 + 2][6 + 3]. The frog's column 10
    // and the door's 15 are in the same row.
    EXPECT_EQ(level.cells[14][9], 31);   // the key
    EXPECT_EQ(level.cells[14][13], 50);  // the frog
    EXPECT_EQ(level.cells[14][18], 30);  // the door
    EXPECT_EQ(level.cells[15][3], 1);
    EXPECT_EQ(level.cells[14][3], 0);
    // The 16 picture columns take 3 to 18, which leaves 0 to 2 and 19 to 21 for the frame. The
    // picture's 14 rows take 2 to 15, so row 16 below is the first one under it.
    for (int r = 0; r < kLevelRows; ++r)
        for (int c : {0, 1, 2, 19, 20, 21}) EXPECT_EQ(level.cells[r][c], 1) << r << ", " << c;
    for (int c = 0; c < kLevelColumns; ++c) EXPECT_EQ(level.cells[16][c], 1) << c;

    EXPECT_EQ(WriteLevelFile(level), kFixture);
}

// The fixture with its line `line` (counted from 1) replaced by `text` (several lines, or none).
std::string WithLine(int line, const std::string& text)
{
    std::string s = kFixture;
    std::size_t begin = 0;
    for (int i = 1; i < line; ++i) begin = s.find('\n', begin) + 1;
    // The old line end goes with the line, so text has to bring its own. With an empty text the
    // lines below move up by one, which is why a file without its name is reported at 24 and not
    // 25.
    const std::size_t end = s.find('\n', begin) + 1;
    return s.replace(begin, end - begin, text);
}

// A damaged file with the place and reason the parser must give for it. The bytes are a
// std::string because a NUL inside a C string would end it early.
struct Malformed {
    const char* what;
    std::string bytes;
    int line;
    const char* why;  // part of the English message
};

// Line numbers of the fixture: 1 version, 4 name, 5 world, 6 stones, 7 backdrop, 8 light,
// 9 ambient, 10 start, 11 picture, 12 .. 25 its rows.
const std::string kRow = "................\n";
const std::string kTwentyOneItems = "CCCCCCCCCCCCCCCC\n" + std::string("CCCCC...........\n");
const std::string kTwentyOneMonsters = "bbbbbbbbbbbbbbbb\n" + std::string("bbbbb...........\n");
const std::string kBigComment = "#" + std::string(200, 'x') + "\n";
std::string Repeated(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// The rows are built at program start in source order, so kFixture, kRow and the other strings
// must be defined above. The NUL row passes a length of 6, without which its string would stop at
// the NUL. The \xFC row splits its literal because the f of "fraum" would otherwise be read as
// another hex digit.
const Malformed kMalformed[] = {
    {"empty", "", 1, "empty"},
    {"no version line", WithLine(1, ""), 1, "tromsel-level 1"},
    {"a newer version", WithLine(1, "tromsel-level 2\n"), 1, "version 2"},
    {"a byte-order mark", "\xEF\xBB\xBF" + kFixture, 1, "tromsel-level 1"},
    {"an unknown key", WithLine(8, "light: on\ntime: 300\n"), 9, "unknown key 'time'"},
    {"a key's letter case", WithLine(5, "World: 2\n"), 5, "unknown key 'World'"},
    {"a repeated key", WithLine(5, "world: 2\nworld: 3\n"), 6, "twice (first on line 5)"},
    {"no name", WithLine(4, ""), 24, "no 'name:'"},
    {"an empty name", WithLine(4, "name:  \n"), 4, "name is empty"},
    {"no hero start", WithLine(10, ""), 24, "no 'start:'"},
    {"no picture", kFixture.substr(0, kFixture.find("picture:")), 10, "no 'picture:'"},
    {"a line that is no key", WithLine(9, "ambient 303030\n"), 9, "key: value"},
    {"world 0", WithLine(5, "world: 0\n"), 5, "world must be"},
    {"world 5", WithLine(5, "world: 5\n"), 5, "world must be"},
    {"world not a number", WithLine(5, "world: two\n"), 5, "world must be"},
    {"an unknown stones sheet", WithLine(6, "stones: world4\n"), 6, "stones must be"},
    {"an unknown backdrop", WithLine(7, "backdrop: moon 5\n"), 7, "LOOK"},
    {"backdrop without cells", WithLine(7, "backdrop: world2\n"), 7, "LOOK CELLS"},
    {"mesh cells 4", WithLine(7, "backdrop: world2 4\n"), 7, "0, 5, 15 or 16"},
    {"mesh cells negative", WithLine(7, "backdrop: world2 -5\n"), 7, "0, 5, 15 or 16"},
    {"an unknown light", WithLine(8, "light: dim\n"), 8, "light must be"},
    {"ambient of five digits", WithLine(9, "ambient: 30303\n"), 9, "six hex digits"},
    {"ambient not hex", WithLine(9, "ambient: 30303G\n"), 9, "six hex digits"},
    {"ambient with 0x", WithLine(9, "ambient: 0x3030\n"), 9, "six hex digits"},
    {"hero start left of the field", WithLine(10, "start: 79 480\n"), 10, "hero's start"},
    {"hero start right of the field", WithLine(10, "start: 720 480\n"), 10, "hero's start"},
    {"hero start below the field", WithLine(10, "start: 120 560\n"), 10, "hero's start"},
    {"hero start above the field", WithLine(10, "start: 120 -1\n"), 10, "hero's start"},
    {"hero start of one number", WithLine(10, "start: 120\n"), 10, "hero's start"},
    {"hero start beyond int", WithLine(10, "start: 99999999999 0\n"), 10, "hero's start"},
    {"text after 'picture:'", WithLine(11, "picture: 14\n"), 11, "stands alone"},
    {"a short row", WithLine(14, "...............\n"), 14, "16 cells, this one 15"},
    {"a long row", WithLine(14, ".................\n"), 14, "16 cells, this one 17"},
    {"an empty row", WithLine(14, "\n"), 14, "16 cells, this one 0"},
    {"too few rows", WithLine(25, ""), 24, "13 rows of 14"},
    {"too many rows", kFixture + kRow, 26, "more than 14 rows"},
    {"an unknown character", WithLine(14, "......A.........\n"), 14, "unknown character 'A' in column 7"},
    {"a space in a row", WithLine(14, "...... .........\n"), 14, "unknown character ' '"},
    {"a tab in a row", WithLine(14, "......\t.........\n"), 14, "unknown character '\\x09'"},
    {"a letter beyond ASCII", WithLine(14, "......ä.........\n"), 14, "unknown character 'ä' in column 7"},
    {"a row of 16 bytes with a letter beyond ASCII", WithLine(14, "......ä........\n"), 14, "16 cells, this one 15"},
    {"21 items", WithLine(14, kTwentyOneItems), 15, "more than 20 items"},
    {"21 monsters", WithLine(14, kTwentyOneMonsters), 15, "more than 20 monsters"},
    {"no door", WithLine(24, "......K...q.....\n"), 11, "no door"},
    {"a CR inside the name", WithLine(4, "name: Prüf\rraum\n"), 4, "control character '\\x0d'"},
    {"a NUL in a comment", WithLine(2, std::string("# a\0b\n", 6)), 2, "control character '\\x00'"},
    {"bad UTF-8 in the name",
     WithLine(4,
              "name: Pr\xFC"
              "fraum\n"),
     4, "not UTF-8"},
    {"a cut-off UTF-8 letter at the end", kFixture + "#\xC3", 26, "not UTF-8"},
    {"an overlong UTF-8 letter", WithLine(3, "# \xC0\xAF\n"), 3, "not UTF-8"},
    {"a UTF-16 surrogate", WithLine(2, "# \xED\xA0\x80\n"), 2, "not UTF-8"},
    {"over 64 KiB", WithLine(3, Repeated(kBigComment, 330)), 327, "larger than 64 KiB"},
};

// GoogleTest finds this overload by the parameter's type and prints the short description instead
// of a dump of the object's bytes.
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.what; }

class MalformedLevelFile : public testing::TestWithParam<Malformed> {};

// Standard error's line, English in any language; and the screen's, the reason with its line in
// the game's language, short enough for the line below the list.
TEST_P(MalformedLevelFile, IsRefusedWithFileAndLine)
{
    const Malformed& m = GetParam();
    LevelFile level;
    // A marker: a parser that filled level as it went would have replaced this name before it met
    // a late fault such as the missing door.
    level.name = "untouched";
    LevelFileError error;
    EXPECT_FALSE(ParseLevelFile(m.bytes, "levels/bad.txt", level, error)) << m.what;
    const std::string message = error.Message();
    const std::string where = "levels/bad.txt:" + std::to_string(m.line) + ": ";
    // An ASSERT, because the message is cut at where.size() further down, and substr throws if the
    // text is shorter.
    ASSERT_EQ(message.substr(0, where.size()), where) << m.what << ": " << message;
    EXPECT_NE(message.find(m.why), std::string::npos) << m.what << ": " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << m.what << ": one line, " << message;
    EXPECT_EQ(level.name, "untouched") << m.what << ": a refused file leaves the level as it was";

    const auto onTheScreen = [&](const std::string& text, const std::string& word) {
        const std::string line = word + std::to_string(m.line) + ": ";
        EXPECT_EQ(text.substr(0, line.size()), line) << m.what << ": " << text;
        // A text that fits comes back unchanged, so a difference means the reason is too long for
        // the screen's line.
        EXPECT_EQ(Schrift::Gekuerzt(text, eigene::kMeldungZeichen), text) << m.what << ": cut short";
        EXPECT_EQ(text.find('\n'), std::string::npos) << m.what << ": one line, " << text;
    };
    // Taken before the language changes, because Text() uses the language set at the time of the
    // call. The same error is asked again in English below.
    const std::string german = error.Text();
    onTheScreen(german, "Zeile ");
    const std::string why = message.substr(where.size());
    EXPECT_EQ(german.find(why), std::string::npos) << m.what << ": no English on a German screen, " << german;
    const InLanguage english(Language::English);
    onTheScreen(error.Text(), "line ");
    // 5 and 6 are the lengths of "line " and "Zeile ". What is left starts with the same number in
    // both, so a difference must come from the reason.
    EXPECT_NE(error.Text().substr(5), german.substr(6)) << m.what << ": in English";
    EXPECT_EQ(error.Message(), message) << m.what << ": standard error speaks English in either language";
}

// The screen's reasons as a player reads them, their blanks filled: words, numbers, letters.
TEST(LevelFile, TheScreenSaysWhyInTheGamesLanguage)
{
    struct Case {
        std::string bytes, german, english;
    };
    const Case cases[] = {
        {WithLine(14, "......A.........\n"), "Zeile 14: unbekanntes Zeichen »A« in Spalte 7",
         "line 14: unknown character 'A' in column 7"},
        {WithLine(5, "world: 2\nworld: 3\n"), "Zeile 6: »world« steht zweimal da (zuerst in Zeile 5)",
         "line 6: 'world' given twice (first on line 5)"},
        {WithLine(25, ""), "Zeile 24: das Bild hat nur 13 von 14 Zeilen", "line 24: the picture has 13 rows of 14"},
        {WithLine(10, ""), "Zeile 24: »start:« fehlt", "line 24: no 'start:' line"},
        {WithLine(1, "tromsel-level 2\n"), "Zeile 1: Format-Version 2, dieses Spiel liest Version 1",
         "line 1: format version 2, this game reads version 1"},
        {WithLine(24, "......K...q.....\n"), "Zeile 11: das Bild hat keine Tür (D)",
         "line 11: the picture has no door (D)"},
    };
    for (const Case& c : cases) {
        LevelFile level;
        LevelFileError error;
        ASSERT_FALSE(ParseLevelFile(c.bytes, "bad.txt", level, error)) << c.german;
        EXPECT_EQ(error.Text(), c.german);
        // Made inside the loop, so it ends with each pass and the next case finds German set
        // again.
        const InLanguage english(Language::English);
        EXPECT_EQ(error.Text(), c.english);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedLevelFile, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<Malformed>& info) {
                             // GoogleTest refuses blanks and punctuation in these names and wants
                             // them distinct, so two descriptions must still differ without them:
                             // "mesh cells 4" becomes "meshcells4".
                             std::string name;
                             // The cast is needed because isalnum is undefined for negative values
                             // other than EOF, and a plain char may be negative.
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// Written by other tools: line ends of CR LF, no line end at the end, blank lines and comments
// between the keys, the keys in another order.
TEST(LevelFile, TakesOtherToolsLineEndsAndOrder)
{
    // The picture with its 14 rows, put before the other keys. The blank line that follows it is
    // accepted because the rows are complete; among them it would count as a row of 0 cells.
    const std::string picture = kFixture.substr(kFixture.find("picture:"));
    std::string text = "tromsel-level 1\n" + picture +
                       "\n# the look\nstart: 120 480\nambient: 30a0ff\nlight: on\nbackdrop: world2 15\n\n"
                       "stones: world2b\nworld:  2 \nname: Prüfraum ";
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    LevelFile level, fixture;
    LevelFileError error;
    ASSERT_TRUE(ParseLevelFile(crlf, "crlf.txt", level, error)) << error.Message() << "\n" << crlf;
    ASSERT_TRUE(ParseLevelFile(kFixture, "fixture.txt", fixture, error)) << error.Message();
    // The text has one comment of its own in place of the fixture's two. With those put back,
    // equal bytes show that key order, extra blanks, line ends and small hex digits leave no trace
    // in the level.
    level.comments = fixture.comments;
    EXPECT_EQ(WriteLevelFile(level), kFixture);
}

TEST(LevelFile, LoadingNamesTheFileOnDisk)
{
    const std::string dir = TestDir("level_file");
    const std::string good = dir + "/good.txt", bad = dir + "/bad.txt", big = dir + "/big.txt";
    // The unnamed streams close at the end of their statements, so the files are complete on disk
    // before they are loaded.
    std::ofstream(good) << kFixture;
    std::ofstream(bad) << WithLine(6, "stones: marble\n");
    std::ofstream(big) << WithLine(3, Repeated(kBigComment, 400));
    LevelFile level;
    LevelFileError error;
    EXPECT_TRUE(LoadLevelFile(good, level, error)) << error.Message();
    EXPECT_EQ(level.name, "Prüfraum");
    EXPECT_FALSE(LoadLevelFile(bad, level, error));
    // A search with rfind from position 0 can match only there, so this asks whether the message
    // begins with path and line.
    EXPECT_EQ(error.Message().rfind(bad + ":6: ", 0), 0u) << error.Message();
    EXPECT_EQ(error.Text().rfind("Zeile 6: ", 0), 0u) << error.Text();
    // Not read at all: the system's words on standard error, the game's on the screen.
    const std::pair<std::string, std::string> refused[] = {{big, "Die Datei ist größer als 64 KiB."},
                                                           {dir, "Die Datei lässt sich nicht lesen."},
                                                           {dir + "/none.txt", "Die Datei lässt sich nicht lesen."}};
    for (const auto& [file, text] : refused) {
        EXPECT_FALSE(LoadLevelFile(file, level, error)) << file;
        const std::string message = error.Message();
        EXPECT_EQ(message.rfind(file + ": ", 0), 0u) << message;
        EXPECT_GT(message.size(), file.size() + 2) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(error.Text(), text) << file;
    }
    // The error still holds the last refusal of the loop, the file that does not exist.
    const InLanguage english(Language::English);
    EXPECT_EQ(error.Text(), "The file cannot be read.");
    RemoveWhenPassed(dir);
}

// The fixture played through the harness: walking right takes the key and reaches the door; a
// bat swarm at the start costs the game; Esc quits; a damaged file is refused before the game
// starts, with its one line.
TEST(LevelFileRun, EndsAsALevelRunDoes)
{
    const std::string dir = TestDir("level_file_run");
    const std::string passage = dir + "/passage.txt", swarm = dir + "/swarm.txt", damaged = dir + "/damaged.txt";
    std::ofstream(passage) << WithLine(24, "......K........D\n");
    std::ofstream(swarm) << WithLine(24, "..bbbbK........D\n");
    std::ofstream(damaged) << WithLine(24, "......K........\n");
    const std::string walk = dir + "/walk.txt", esc = dir + "/esc.txt";
    std::ofstream(walk) << "seed 1\n30 down right\n400 up right\n";
    std::ofstream(esc) << "seed 1\n30 down esc\n";
    struct Case {
        std::string file, script;
        int frames, status;
    };
    // Status 0 is a win, 2 a refused file, 3 a lost game, 4 frames used up, 5 Esc. The third case
    // has no input and few frames, so nothing is decided before they run out.
    const Case cases[] = {
        {passage, walk, 600, 0}, {swarm, "", 3000, 3},    {passage, "", 100, 4},
        {passage, esc, 600, 5},  {damaged, walk, 600, 2},
    };
    for (const Case& c : cases) {
        // An empty script leaves --input out. Both XDG folders point into the test's own, so the
        // settings and saved games of whoever runs the tests play no part.
        const GameRun run = RunGame("--headless --level-file '" + c.file + "' --frames " + std::to_string(c.frames) +
                                        (c.script.empty() ? "" : " --input '" + c.script + "'"),
                                    "XDG_DATA_HOME=" + dir + " XDG_CONFIG_HOME=" + dir);
        EXPECT_EQ(run.status, c.status) << c.file << " " << c.script << "\n" << run.output;
    }
    const GameRun refused = RunGame("--headless --level-file '" + damaged + "'", "XDG_DATA_HOME=" + dir);
    EXPECT_EQ(refused.output, "tromsel: " + damaged + ":24: a picture row has 16 cells, this one 15 characters\n");
    RemoveWhenPassed(dir);
}

// The shipped levels as the sources hold them: each is read, named, and written anew byte for
// byte; and what the build installs is the same.
TEST(ShippedLevelFiles, ReadAndWriteTheirOwnBytes)
{
    for (int level : kLevelNumbers) {
        const std::string path = TROMSEL_SOURCE_DIR "/data/" + ShippedLevelPath(level);
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LevelFile file;
        LevelFileError error;
        ASSERT_TRUE(ParseLevelFile(bytes, path, file, error)) << error.Message();
        EXPECT_FALSE(file.comments.empty()) << path << ": a level says what it is about";
        EXPECT_EQ(WriteLevelFile(file), bytes) << path;
        // Compared byte by byte rather than parsed, since an outdated copy could still be a valid
        // level.
        std::ifstream built(TROMSEL_DATA_DIR "/" + ShippedLevelPath(level), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>()), bytes)
            << "the build's copy of " << path;
    }
}

// A shipped level's file, wherever it lies, plays as that level, what its record adds included
// (12's big spider and fireballs; 45's chest, from the saved game with the big key and lock that
// its solution comes with): its solution wins.
TEST(ShippedLevelFiles, PlayedAsFilesTheirSolutionsWin)
{
    for (int level : {1, 12, 13, 45}) {
        // Cuts off the 7 characters of "levels/". The same name then serves for the level, its
        // solution and, with .sav, its saved game.
        const std::string name = ShippedLevelPath(level).substr(7);  // levelNN.txt
        const std::string dir = TestDir("level_file_solution" + std::to_string(level));
        const fs::path save = fs::path(TROMSEL_TEST_DIR "/solutions/" + name).replace_extension(".sav");
        std::string from;
        if (fs::exists(save)) {
            const fs::path target = fs::path(dir) / "tromsel" / kSpielstandDatei;  // the player's own copy
            // copy_file does not create folders, so the one for the saved game has to exist first.
            fs::create_directories(target.parent_path());
            fs::copy_file(save, target);
            from = " --continue";
        }
        const GameRun run = RunGame("--headless --level-file " TROMSEL_SOURCE_DIR "/data/levels/" + name + from +
                                        " --input " TROMSEL_TEST_DIR "/solutions/" + name + " --frames 20000",
                                    "XDG_DATA_HOME=" + dir + " XDG_CONFIG_HOME=" + dir);
        EXPECT_EQ(run.status, 0) << name << " (0 won, 3 lost, 4 frames ran out, 5 quit)\n" << run.output;
        RemoveWhenPassed(dir);
    }
}

// A shipped level whose file is damaged is named once and left out: the map walks through its
// node (here the meadow, the first) and on to the next level, which is played; a --level run of
// it ends before anything is played.
TEST(ShippedLevelFiles, ADamagedOneIsNamedOnceAndLeftOut)
{
    const std::string dir = TestDir("shipped_damaged");
    const fs::path data = WritableDataDir(dir);
    const fs::path meadow = data / ShippedLevelPath(40);
    // Removed first, not written over: if the entry were a link, writing would go through it and
    // change the file behind.
    fs::remove(meadow);
    // Version and name are in order, so the first key found missing is world, reported on the last
    // line, 2.
    std::ofstream(meadow) << "tromsel-level 1\nname: Die Wiese\n";
    // Intro left, new game, right onto the meadow's node, Enter, right on to level 11's, Enter.
    std::ofstream(dir + "/in.txt") << "20 click 400 300\n200 click 200 330\n420 down right\n422 up right\n"
                                      "560 down enter\n562 up enter\n600 down right\n602 up right\n"
                                      "740 down enter\n742 up enter\n";
    const std::string env = "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config";
    const GameRun run = RunGame("--headless --seed 5 --frames 1000 --data " + data.string() + " --input " + dir +
                                    "/in.txt --level-trace " + dir + "/levels.txt",
                                env);
    // A run through menu and map ends with 0 when its frames are used up, where a --level-file run
    // gives 4.
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string report = "tromsel: the level \"levels/level40.txt\" could not be loaded: " + meadow.string() +
                               ":2: no 'world:' line\n";
    // Counted rather than searched for, so a second report, say on Enter at the meadow's node,
    // would fail the test.
    EXPECT_EQ(CountInOutput(run.output, report), 1u) << run.output;
    std::ifstream in(dir + "/levels.txt");
    std::string trace((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(trace.find(" level 11\n"), std::string::npos) << trace;
    EXPECT_EQ(trace.find(" level 40\n"), std::string::npos) << trace;

    // Here the damaged level is the whole run, with no other to go on to, so the status is 1.
    const GameRun level40 = RunGame("--headless --level 40 --frames 100 --data " + data.string(), env);
    EXPECT_EQ(level40.status, 1) << level40.output;
    EXPECT_EQ(CountInOutput(level40.output, report), 1u) << level40.output;
    RemoveWhenPassed(dir);
}

// The values are listed by hand: a new stones sheet or backdrop is checked only once it is added
// to these loops.
TEST(LevelFile, EveryLookNamesAPictureOfTheData)
{
    for (LevelStones s : {LevelStones::World1, LevelStones::World2a, LevelStones::World2b, LevelStones::World2c,
                          LevelStones::World3, LevelStones::Brausix, LevelStones::C64})
        EXPECT_TRUE(fs::is_regular_file(fs::path(TROMSEL_DATA_DIR) / StonesPicture(s))) << StonesPicture(s);
    for (LevelBackdrop b : {LevelBackdrop::Meadow, LevelBackdrop::World1, LevelBackdrop::World2, LevelBackdrop::World3,
                            LevelBackdrop::Brausix, LevelBackdrop::C64})
        EXPECT_TRUE(fs::is_regular_file(fs::path(TROMSEL_DATA_DIR) / BackdropPicture(b))) << BackdropPicture(b);
}

}  // namespace
