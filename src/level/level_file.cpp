/*
 * Turns the text of a level file into a LevelFile and back again, and words what is wrong with a
 * file that can't be used. Loading reads the file into memory, checks the whole text for size and
 * UTF-8, then goes through it line by line: the version line first, then keys in any order, with
 * fourteen picture rows straight after 'picture:'. The first fault ends the reading and fills a
 * LevelFileError, which yields an English message for standard error and a translated one for the
 * screen. Writing uses the same name tables and the same cell offsets as reading, so both
 * directions must change together.
 */
#include "level/level_file.h"

#include "level/level_picture.h"
#include "platform/files.h"
#include "platform/language.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace {

constexpr std::string_view kVersionWord = "tromsel-level";
// The refusals in Row spell out the number 20, so they must change along with these limits.
constexpr int kMaxItems = 20, kMaxMonsters = 20;
// The first code of the item range 30 to 49, so the door takes up one of the 20 item places.
constexpr int kDoorCode = 30;
// The hero's start is a point of the picture's 640 x 560 pixels.
constexpr int kFieldLeft = 80, kFieldRight = 720, kFieldTop = 0, kFieldBottom = 560;

// One row of a table that links an enumerator to its word in the file. The same table serves
// reading (ValueOf), writing (NameOf) and the list of choices in a refusal (NamesOf), so a new
// enumerator needs just one new row.
template <typename E>
struct Named {
    E value;
    std::string_view name;
};

constexpr Named<LevelStones> kStones[] = {
    {LevelStones::World1, "world1"},   {LevelStones::World2a, "world2a"}, {LevelStones::World2b, "world2b"},
    {LevelStones::World2c, "world2c"}, {LevelStones::World3, "world3"},   {LevelStones::Brausix, "brausix"},
    {LevelStones::C64, "c64"},
};
constexpr Named<LevelBackdrop> kBackdrops[] = {
    {LevelBackdrop::Meadow, "meadow"}, {LevelBackdrop::World1, "world1"},   {LevelBackdrop::World2, "world2"},
    {LevelBackdrop::World3, "world3"}, {LevelBackdrop::Brausix, "brausix"}, {LevelBackdrop::C64, "c64"},
};
constexpr Named<LevelLight> kLights[] = {{LevelLight::Kept, "kept"}, {LevelLight::Off, "off"}, {LevelLight::On, "on"}};

// Gives an empty view for a value that the table lacks. WriteLevelFile would then leave the word
// out, and the parser refuses such a line because its word count is wrong.
template <typename E, std::size_t N>
std::string_view NameOf(const Named<E> (&table)[N], E value)
{
    for (const Named<E>& n : table)
        if (n.value == value) return n.name;
    return {};
}

// Compares exactly, so "World1" doesn't match "world1". Without a match, value keeps what it held.
template <typename E, std::size_t N>
bool ValueOf(const Named<E> (&table)[N], std::string_view name, E& value)
{
    for (const Named<E>& n : table)
        if (n.name == name) {
            value = n.value;
            return true;
        }
    return false;
}

// Joins the words in table order for a refusal: kLights gives "kept, off, on".
template <typename E, std::size_t N>
std::string NamesOf(const Named<E> (&table)[N])
{
    std::string names;
    for (const Named<E>& n : table) names += (names.empty() ? "" : ", ") + std::string(n.name);
    return names;
}

// The enumerators index both kKeys and Parser::m_Seen, so their order must match kKeys and
// kKeyCount must stay last. When several keys are missing, Run reports the first in this order.
enum Key { kName, kWorld, kStonesKey, kBackdrop, kLight, kAmbient, kStart, kPicture, kKeyCount };
constexpr std::array<std::string_view, kKeyCount> kKeys = {"name",  "world",   "stones", "backdrop",
                                                           "light", "ambient", "start",  "picture"};

// The length of the UTF-8 sequence at text[i], or 0 when it is none (overlong, surrogate,
// beyond U+10FFFF, cut short).
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    // Through unsigned char, as a plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) return 1;
    std::size_t n = 0;
    // Just the second byte has a range that depends on the first; later ones take 0x80 to 0xBF.
    // With ED A0 80, the ED lowers hi to 0x9F, the second byte A0 lies above it, and the result is
    // 0.
    unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to n - 1 bytes past i.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned c = byte(i + k);
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return 0;
    }
    return n;
}

int LineOf(std::string_view bytes, std::size_t offset)
{
    int line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i)
        if (bytes[i] == '\n') ++line;
    return line;
}

// Returns a view into the same bytes, as Words does, so the results are valid no longer than the
// text they were cut from.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole decimal number (digits only) within [min, max].
bool Number(std::string_view text, int min, int max, int& value)
{
    // Nine digits at most, so that the largest value, 999999999, fits an int and from_chars can't
    // overflow. Leading zeros count towards the nine. A sign is no digit and is refused below; on
    // any refusal value stays as it was.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    if (v < min || v > max) return false;
    value = v;
    return true;
}

// Words split at spaces.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    // Trimming before each cut swallows runs of blanks, so no empty word arises: "a  b" gives "a",
    // leaves "  b", then gives "b".
    while (!(text = Trim(text)).empty()) {
        const std::size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        // The last word has no blank after it. substr would throw for npos as a start, so the rest
        // is set to empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    }
    return words;
}

// Reads one text into the LevelFile it is given. The line, row, item and monster counts are not
// reset by Run, so an object is good for a single run. It keeps references to the file name, the
// level and the error, which must outlive it.
class Parser {
public:
    Parser(std::string_view bytes, const std::string& fileName, LevelFile& level, LevelFileError& error)
        : m_Bytes(bytes), m_File(fileName), m_Level(level), m_Error(error)
    {
    }

    // Returns false at the first fault, with the error filled in; the level may be half filled by
    // then, which is why ParseLevelFile hands in one of its own.
    bool Run()
    {
        // Text can reach ParseLevelFile without passing LoadLevelFile's limit, so the size is
        // tested here too. The line named is the one that holds the first byte too many.
        if (m_Bytes.size() > kLevelFileMaxBytes)
            return Fail(LineOf(m_Bytes, kLevelFileMaxBytes), N_("die Datei ist größer als 64 KiB"),
                        "the file is larger than 64 KiB");
        // The whole text is tested before any line is read. Row relies on this: its loop steps by
        // Utf8Length, and a 0 there would keep it on the same byte for ever.
        for (std::size_t i = 0; i < m_Bytes.size();) {
            const std::size_t n = Utf8Length(m_Bytes, i);
            if (n == 0) return Fail(LineOf(m_Bytes, i), N_("kein UTF-8-Text"), "not UTF-8 text");
            i += n;
        }
        m_Level = LevelFile{};
        for (auto& row : m_Level.cells)
            for (auto& cell : row) cell = 1;  // the stone frame

        std::size_t pos = 0;
        while (pos < m_Bytes.size()) {
            std::size_t end = m_Bytes.find('\n', pos);
            if (end == std::string_view::npos) end = m_Bytes.size();
            std::string_view line = m_Bytes.substr(pos, end - pos);
            // Accepts Windows line ends by dropping one CR. A CR left elsewhere in a line is
            // caught by the control character test in Line.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // Past the line break. A break at the very end of the file makes pos equal to the
            // size, so no extra empty line is counted.
            pos = end + 1;
            ++m_Line;
            if (!Line(line)) return false;
        }
        if (m_Line == 0) return Fail(1, N_("leer, keine Level-Datei"), "empty, not a level file");
        // The text ended inside the picture. With no 'picture:' line m_Rows is still -1, and the
        // loop below reports the missing key instead.
        if (m_Rows >= 0 && m_Rows < kPictureRows)
            return Fail(m_Line, N_("das Bild hat nur %s von 14 Zeilen"), "the picture has %s rows of 14",
                        std::to_string(m_Rows));
        for (int k = 0; k < kKeyCount; ++k)
            if (m_Seen[k] == 0) return Fail(m_Line, N_("»%s:« fehlt"), "no '%s:' line", std::string(kKeys[k]));
        // Comes after the missing keys, so m_Seen[kPicture] is known to hold a real line number
        // here.
        if (!m_Door) return Fail(m_Seen[kPicture], N_("das Bild hat keine Tür (D)"), "the picture has no door (D)");
        return true;
    }

private:
    // The reason in German, short for the screen and marked for the catalogue, and in English for
    // standard error; first and second fill their blanks (%s), the screen's may leave one out.
    bool Fail(int line, const char* german, const char* english, std::string first = {}, std::string second = {})
    {
        m_Error = {m_File, line, german, english, {std::move(first), std::move(second)}};
        return false;
    }

    // The order of the tests matters. The version must stand on the very first line, with no
    // comment or empty line above it. Picture rows go next, because inside the picture a leading
    // '#' is a cell, not a comment, and an empty line is a faulty row, not a gap.
    bool Line(std::string_view line)
    {
        if (m_Line == 1) return Version(line);
        if (m_Rows >= 0 && m_Rows < kPictureRows) return Row(line);
        // A control character (a CR inside a line, NUL, an escape) is no text of a level: tabs aside.
        for (char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                return Fail(m_Line, N_("ein Steuerzeichen »%s« in der Zeile"), "a control character '%s' in the line",
                            platform_quote(std::string(1, c)));
        if (Trim(line).empty()) return true;
        // Just a '#' in the first column starts a comment. The text after it is kept untrimmed, so
        // WriteLevelFile can put the line back as it was.
        if (line.front() == '#') {
            m_Level.comments.emplace_back(line.substr(1));
            return true;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            if (m_Rows == kPictureRows && m_Seen[kPicture] + kPictureRows == m_Line - 1)
                return Fail(m_Line, N_("das Bild hat mehr als 14 Zeilen"), "the picture has more than 14 rows");
            return Fail(m_Line, N_("kein »Stichwort: Wert« und kein Kommentar (#)"),
                        "expected 'key: value', a '#' comment or an empty line");
        }
        // The key is not trimmed, so "name :" is unknown. The split is at the first colon, so a
        // level's name may contain more of them.
        const std::string_view name = line.substr(0, colon);
        int key = 0;
        while (key < kKeyCount && kKeys[key] != name) ++key;
        if (key == kKeyCount)
            return Fail(m_Line, N_("unbekanntes Stichwort »%s«"),
                        "unknown key '%s' (name, world, stones, backdrop, light, ambient, start, picture)",
                        platform_quote(std::string(name)));
        if (m_Seen[key] != 0)
            return Fail(m_Line, N_("»%s« steht zweimal da (zuerst in Zeile %s)"), "'%s' given twice (first on line %s)",
                        std::string(kKeys[key]), std::to_string(m_Seen[key]));
        m_Seen[key] = m_Line;
        return Value(Key(key), Trim(line.substr(colon + 1)));
    }

    bool Version(std::string_view line)
    {
        const std::vector<std::string_view> w = Words(line);
        int version = 0;
        // Any number up to 999999 gets through here, so that a file of another format version is
        // told about its version rather than that it is no level file.
        if (w.size() != 2 || w[0] != kVersionWord || !Number(w[1], 0, 999999, version))
            return Fail(1, N_("keine Level-Datei, hier fehlt »tromsel-level 1«"),
                        "not a level file: the first line must be 'tromsel-level 1'");
        if (version != kLevelFileFormat)
            return Fail(1, N_("Format-Version %s, dieses Spiel liest Version %s"),
                        "format version %s, this game reads version %s", std::to_string(version),
                        std::to_string(kLevelFileFormat));
        return true;
    }

    // Takes the trimmed text after the colon, stores it in the level and refuses what doesn't fit.
    // Most keys want an exact number of words; the name is taken whole, with the blanks inside it.
    bool Value(Key key, std::string_view value)
    {
        const std::vector<std::string_view> w = Words(value);
        switch (key) {
            case kName:
                if (value.empty()) return Fail(m_Line, N_("der Name ist leer"), "the name is empty");
                m_Level.name = value;
                return true;
            case kWorld:
                if (w.size() != 1 || !Number(w[0], 1, 4, m_Level.world))
                    return Fail(m_Line, N_("die Welt muss 1, 2, 3 oder 4 sein"), "the world must be 1, 2, 3 or 4");
                return true;
            case kStonesKey:
                if (w.size() != 1 || !ValueOf(kStones, w[0], m_Level.stones))
                    return Fail(m_Line, N_("diese Steine gibt es nicht"), "the stones must be one of %s",
                                NamesOf(kStones));
                return true;
            case kBackdrop:
                if (w.size() != 2 || !ValueOf(kBackdrops, w[0], m_Level.backdrop))
                    return Fail(m_Line, N_("erwartet wird »backdrop: BILD FELDER«"),
                                "expected 'backdrop: LOOK CELLS' with LOOK one of %s", NamesOf(kBackdrops));
                // Number can test just a range, so the values in between are sorted out after it:
                // 7 lies within 0 to 16 and is still refused.
                if (!Number(w[1], 0, 16, m_Level.backdropCells) ||
                    (m_Level.backdropCells != 0 && m_Level.backdropCells != 5 && m_Level.backdropCells != 15 &&
                     m_Level.backdropCells != 16))
                    return Fail(m_Line, N_("der Hintergrund hat 0, 5, 15 oder 16 Felder"),
                                "the backdrop's cells must be 0, 5, 15 or 16");
                return true;
            case kLight:
                if (w.size() != 1 || !ValueOf(kLights, w[0], m_Level.light))
                    return Fail(m_Line, N_("als Licht gibt es nur %s"), "the light must be one of %s",
                                NamesOf(kLights));
                return true;
            case kAmbient: {
                unsigned rgb = 0;
                const bool hex = w.size() == 1 && w[0].size() == 6 &&
                                 w[0].find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
                // from_chars would stop at the first character that is no hex digit and keep the
                // part before it, so length and digits are tested first.
                if (!hex)
                    return Fail(m_Line, N_("die Umgebungsfarbe braucht 6 Hex-Ziffern RRGGBB"),
                                "the ambient colour must be six hex digits RRGGBB");
                std::from_chars(w[0].data(), w[0].data() + 6, rgb, 16);
                m_Level.ambient = rgb;
                return true;
            }
            case kStart:
                // The right and bottom limits lie just outside the field, 80 + 640 = 720, hence
                // the - 1 for the last valid pixel.
                if (w.size() != 2 || !Number(w[0], kFieldLeft, kFieldRight - 1, m_Level.heroX) ||
                    !Number(w[1], kFieldTop, kFieldBottom - 1, m_Level.heroY))
                    return Fail(m_Line, N_("der Start muss »X Y« sein, X 80–719, Y 0–559"),
                                "the hero's start must be 'X Y' on the field, X 80 ... 719 and Y 0 ... 559");
                return true;
            case kPicture:
                if (!value.empty())
                    return Fail(m_Line, N_("»picture:« steht allein, das Bild darunter"),
                                "'picture:' stands alone; its rows follow it");
                // Switches Line over to Row for the next 14 lines. Once m_Rows reaches 14, keys
                // and comments are read again, so they may also follow the picture.
                m_Rows = 0;
                return true;
            case kKeyCount: break;
        }
        return false;
    }

    // Takes one line of the picture as it stands, untrimmed, so blanks at its ends count as
    // characters too.
    bool Row(std::string_view row)
    {
        // Counted in letters: the file is UTF-8, and an 'ä' is one unknown character, not two.
        std::size_t letters = 0;
        // Counts the bytes that begin a character; those of the form 10xxxxxx continue one. An 'ä'
        // is C3 A4: C3 counts, A4 doesn't.
        for (char b : row) letters += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
        if (letters != kPictureColumns)
            return Fail(m_Line, N_("eine Bildzeile hat 16 Felder, diese %s Zeichen"),
                        "a picture row has 16 cells, this one %s characters", std::to_string(letters));
        // The column counts characters from 1, for the message and for the cell, while i counts
        // bytes.
        for (std::size_t i = 0, column = 1; i < row.size(); i += Utf8Length(row, i), ++column) {
            const int code = PictureCodeOf(row[i]);
            if (code < 0) {
                const std::string letter(row.substr(i, Utf8Length(row, i)));
                return Fail(m_Line, N_("unbekanntes Zeichen »%s« in Spalte %s"), "unknown character '%s' in column %s",
                            letter.size() > 1 ? letter : platform_quote(letter), std::to_string(column));
            }
            // The count goes up just for codes in the item range, as && stops before it otherwise.
            // The 20th item still passes, the 21st is refused.
            if (code >= 30 && code < 50 && ++m_Items > kMaxItems)
                return Fail(m_Line, N_("mehr als 20 Gegenstände"), "more than 20 items");
            if (code >= 50 && ++m_Monsters > kMaxMonsters)
                return Fail(m_Line, N_("mehr als 20 Monster"), "more than 20 monsters");
            if (code == kDoorCode) m_Door = true;
            // The picture sits inside the stone frame that Run laid down. The fifth character of
            // the third row has m_Rows 2 and column 5 and goes to cells[4][7]; WriteLevelFile,
            // counting columns from 0, reads it back as [2 + 2][4 + 3].
            m_Level.cells[m_Rows + 2][column + 2] = static_cast<std::int16_t>(code);
        }
        ++m_Rows;
        return true;
    }

    std::string_view m_Bytes;
    const std::string& m_File;
    LevelFile& m_Level;
    LevelFileError& m_Error;
    int m_Line = 0;
    std::array<int, kKeyCount> m_Seen = {};  // the line of each key, 0 before it came
    int m_Rows = -1;                         // picture rows read; -1 before 'picture:'
    int m_Items = 0, m_Monsters = 0;
    bool m_Door = false;
};

}  // namespace

// Parses into a level of its own and moves it out at the end, so a refused text leaves the
// caller's level untouched. The error is written just on failure.
bool ParseLevelFile(std::string_view bytes, const std::string& fileName, LevelFile& level, LevelFileError& error)
{
    LevelFile parsed;
    if (!Parser(bytes, fileName, parsed, error).Run()) return false;
    level = std::move(parsed);
    return true;
}

// Comments from anywhere in a file are gathered below the version line, and the frame around the
// picture is left out, since Run builds it anew. Nothing is escaped, so the name and the comments
// must hold no line break.
std::string WriteLevelFile(const LevelFile& level)
{
    char ambient[8];
    // The mask keeps the number to six digits, which fit the buffer with their end mark, and the
    // zeros in front matter because the parser wants exactly six: 0x80FF becomes "0080FF".
    std::snprintf(ambient, sizeof ambient, "%06X", static_cast<unsigned>(level.ambient & 0xFFFFFF));
    std::string text = std::string(kVersionWord) + " " + std::to_string(kLevelFileFormat) + "\n";
    for (const std::string& c : level.comments) text += "#" + c + "\n";
    text += "name: " + level.name + "\n";
    text += "world: " + std::to_string(level.world) + "\n";
    text += "stones: " + std::string(NameOf(kStones, level.stones)) + "\n";
    text += "backdrop: " + std::string(NameOf(kBackdrops, level.backdrop)) + " " + std::to_string(level.backdropCells) +
            "\n";
    text += "light: " + std::string(NameOf(kLights, level.light)) + "\n";
    text += "ambient: " + std::string(ambient) + "\n";
    text += "start: " + std::to_string(level.heroX) + " " + std::to_string(level.heroY) + "\n";
    text += "picture:\n";
    for (int r = 0; r < kPictureRows; ++r) {
        for (int c = 0; c < kPictureColumns; ++c) {
            const char ch = PictureCharOf(level.cells[r + 2][c + 3]);
            text += ch != 0 ? ch : '?';  // no legend character: the file is refused, nothing is lost silently
        }
        text += '\n';
    }
    return text;
}

std::string LevelFileError::Message() const
{
    std::string text = file;
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
    }
    return text + ": " + platform_sentence(english, blanks[0].c_str(), blanks[1].c_str());
}

// For the screen: the reason is translated and its blanks filled first, then it is set into the
// translated line prefix. The file name is left out.
std::string LevelFileError::Text() const
{
    const std::string why = platform_sentence(_(german), blanks[0].c_str(), blanks[1].c_str());
    return line > 0 ? platform_sentence(_("Zeile %d: %s"), line, why.c_str()) : why;
}

bool LoadLevelFile(const std::string& path, LevelFile& level, LevelFileError& error)
{
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!platform_read_file(path, kLevelFileMaxBytes, bytes, why)) {
        // Standard error keeps the system's words; the screen says it in the player's language.
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        // ec must be asked first: on failure file_size returns the largest uintmax_t, which would
        // pass for a file that is too large.
        const bool big = !ec && size > kLevelFileMaxBytes;
        error = {path,
                 0,
                 big ? N_("Die Datei ist größer als 64 KiB.") : N_("Die Datei lässt sich nicht lesen."),
                 "%s",
                 {why, {}}};
        return false;
    }
    return ParseLevelFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, level,
                          error);
}

// The path is relative. A value outside the enumerators gives an empty string; there is no default
// case, so that a compiler can warn when a new enumerator isn't handled.
const char* StonesPicture(LevelStones stones)
{
    switch (stones) {
        case LevelStones::World1: return "bilder/steine.png";
        case LevelStones::World2a: return "bilder/welt2/steine2.png";
        case LevelStones::World2b: return "bilder/welt2/steine3.png";
        case LevelStones::World2c: return "bilder/welt2/steine4.png";
        case LevelStones::World3: return "bilder/welt3/steine.png";
        case LevelStones::Brausix: return "bilder/bouns/steine_brausix.png";
        case LevelStones::C64: return "bilder/bouns/steine_c64.png";
    }
    return "";
}

const char* BackdropPicture(LevelBackdrop backdrop)
{
    switch (backdrop) {
        case LevelBackdrop::Meadow: return "bilder/hintergrund_welt0.png";
        case LevelBackdrop::World1: return "bilder/hintergrund_welt1.png";
        case LevelBackdrop::World2: return "bilder/welt2/hintergrund_welt2.png";
        case LevelBackdrop::World3: return "bilder/welt3/hintergrund_Level3.png";
        case LevelBackdrop::Brausix: return "bilder/bouns/hintergrund_brausix.jpg";
        case LevelBackdrop::C64: return "bilder/bouns/hintergrund_c64.png";
    }
    return "";
}
