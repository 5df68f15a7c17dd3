// Game paths ("bilder/x.png", "Musik/...") are relative to the data directory; when the exact
// path is missing each component is matched case-insensitively, as the game's first home did.
#pragma once

#include <string>

// The file system path for a game path, or an empty string when nothing matches.
std::string platform_resolve_path(const char* gamePath);
// The same for a picture: the active language's own copy first (data/lang/en/bilder/...),
// for the pictures with words in them.
std::string platform_resolve_picture(const char* gamePath);

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Reads a whole file the game takes in (settings, scripts, pictures, sounds, fonts, the saved
// game). It is opened without blocking, so that a FIFO in its place cannot hang the game, and
// taken only when it is a regular file of at most maxSize bytes: a device or an endless file
// would be read until memory runs out. False, with why the file was refused, otherwise.
bool platform_read_file(const std::string& path, std::size_t maxSize, std::vector<std::uint8_t>& data,
                        std::string& why);

// Outside input (a settings line, a script word) as a message may quote it: at most about 80
// characters, each byte that does not print written as \xNN.
std::string platform_quote(const std::string& text);

// Tells the player on stderr that a game file could not be used ("picture", "sound"; why: "not
// found", "damaged ..."), once per file and run: the game retries some files on every level.
void platform_report_bad_file(const char* kind, const char* gamePath, const std::string& why);
// True from such a report until the next file is read: what the game's own error reports say
// meanwhile is about that file, and stays off stderr (one line per bad file).
bool platform_bad_file_reported_last();

// The player's own folder for files the game writes (SDL's per-user data path), or empty.
std::string platform_user_data_dir();

// Reads the first copy of a whole game file that `usable` takes: the player's own copy first,
// then the data directory's. A copy it refuses, or one larger than maxSize, is damaged: it is
// renamed aside ("NAME.damaged-N") and reported once. False when no copy was taken.
bool platform_read_game_file(const char* gamePath, std::vector<std::uint8_t>& data, std::size_t maxSize,
                             const std::function<bool(const std::vector<std::uint8_t>&)>& usable);

// Writes a whole game file so that the old one survives any failure: a temporary file in the
// same folder, flushed to disk, then renamed over the old. Into the data directory when it is
// writable and not an installed game's, else into the player's own folder. False when nothing
// could be written; standard error then says where and why.
bool platform_write_game_file(const char* gamePath, const void* data, std::size_t size);

// The same for a file the player named (a level of the editor): that path and no other. False
// with why when nothing was written; the old file is then as it was.
bool platform_write_file(const std::string& path, const void* data, std::size_t size, std::string& why);

// Tests: the next rename of a finished temporary file fails, as a crash at that moment would.
void platform_files_fail_next_rename();
// Tests: use this folder as the player's own folder (empty: back to SDL's).
void platform_files_set_user_dir(const std::string& dir);
