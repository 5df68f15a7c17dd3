// A level as a text file: a version line, a few header lines and the 16 x 14 picture of the
// playfield in the legend of level_picture.h. The shipped levels are such files in the data's
// levels/ folder; a player's own live in the levels/ folder of the player's data.
//
//   tromsel-level 1
//   # comment lines anywhere outside the picture, kept at the top when the file is written anew
//   name: Die Fledermausgalerien
//   world: 1              the world (1 .. 4): the frames of the wand's crumbling stones
//   stones: world1        the stones sheet (LevelStones)
//   backdrop: world1 5    the backdrop (LevelBackdrop) and its mesh cells a side (0 flat, 5, 15, 16)
//   light: kept           the play field drawn lit: kept (as the level before), off or on
//   ambient: 303030       the ambient colour, hex RRGGBB; 000000 leaves lighting off
//   start: 400 540        the hero's start, pixels on the field: X 80 .. 719, Y 0 .. 559
//   picture:
//   .....b...3......      fourteen rows of sixteen cells, right after 'picture:'
//
// Every key once, in any order; an unknown or repeated key is an error. Empty lines are
// skipped, CR LF line ends taken. The picture holds at most 20 items and 20 monsters, and a
// door. A file is UTF-8 text of at most 64 KiB, without control characters but tabs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_data.h"

constexpr int kLevelFileFormat = 1;
constexpr std::size_t kLevelFileMaxBytes = 64 * 1024;

enum class LevelStones { World1, World2a, World2b, World2c, World3, Brausix, C64 };
enum class LevelBackdrop { Meadow, World1, World2, World3, Brausix, C64 };
enum class LevelLight { Kept, Off, On };

struct LevelFile {
    std::vector<std::string> comments;  // each without its '#'
    std::string name;
    int world = 1;
    LevelStones stones = LevelStones::World1;
    LevelBackdrop backdrop = LevelBackdrop::World1;
    int backdropCells = 5;
    LevelLight light = LevelLight::Kept;
    std::uint32_t ambient = 0;  // 0xRRGGBB
    int heroX = 0, heroY = 0;
    LevelCells cells = {};  // the layout: the picture at rows 2 .. 15, columns 3 .. 18, inside the
                            // frame of fixed stone the reader fills (the build and the writer
                            // take the picture alone)
};

// Why a file is refused: where, and the reason twice, each a printf format whose blanks (%s)
// the words in `blanks` fill: in German, short for the screen and translated there through the
// catalogue (N_), and in English for standard error, which speaks English in any language.
struct LevelFileError {
    std::string file;  // the name the reader was given
    int line = 0;      // from 1; 0 when the file could not be read at all
    const char* german = "";
    const char* english = "";
    std::string blanks[2];

    // "FILE:LINE: why" (an unreadable file "FILE: why"), English, one line: for standard error.
    std::string Message() const;
    // "Zeile 5: why" in the game's language, one line, for the screen, which names the file
    // itself; an unreadable file's sentence alone.
    std::string Text() const;
};

// Reads a level file's bytes; false, with where and why, when they are malformed.
bool ParseLevelFile(std::string_view bytes, const std::string& fileName, LevelFile& level, LevelFileError& error);

// The file's text; parsing it gives the same level, and a shipped file written anew its own bytes.
std::string WriteLevelFile(const LevelFile& level);

// Reads and parses a file on disk (a regular file of at most kLevelFileMaxBytes).
bool LoadLevelFile(const std::string& path, LevelFile& level, LevelFileError& error);

// The pictures a look names, game paths under the data folder.
const char* StonesPicture(LevelStones stones);
const char* BackdropPicture(LevelBackdrop backdrop);
