/*
 * Turns game paths into file system paths, and reads and writes whole files under a size limit or
 * by atomic replacement. Reads end in platform_read_file; platform_read_game_file adds the choice
 * between two copies and moves a rejected one out of the way. Writes end in write_atomically,
 * whose result tells platform_write_game_file whether to turn to the player's own folder. Some
 * state links separate calls: a report sets the bad-file mark and the next read clears it, a test
 * can arm one failing rename, and names already reported are remembered until the process ends.
 */
#include "platform/files.h"

#include "platform/language.h"
#include "platform/runtime.h"
#include "platform/web.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string platform_resolve_path(const char* gamePath)
{
    if (!gamePath || !*gamePath) return {};
    std::string relative(gamePath);
    for (char& c : relative)
        if (c == '\\') c = '/';
    // Without a data directory, game paths count from the current directory.
    const fs::path base = platform_data_dir().empty() ? fs::current_path() : fs::path(platform_data_dir());
    std::error_code ec;
    fs::path exact = base / relative;
    if (fs::exists(exact, ec)) return exact.string();

    // Walk the components, taking the first entry whose name matches regardless of case.
    fs::path current = base;
    // For "Bilder/X.png" with only "bilder/x.png" on disk, the first round turns "Bilder" into
    // "bilder" and the second finds "x.png" in there. The result therefore carries the spelling on
    // disk, not the caller's.
    for (const fs::path& part : fs::path(relative)) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        if (name == "..") return {};  // game paths never climb out of the data directory
        fs::path next = current / part;
        // A component that exists as spelled wins over one differing in case; the folder is listed
        // only when there is none.
        if (!fs::exists(next, ec)) {
            // Emptied so that a still empty path after the loop means no entry matched.
            next.clear();
            for (const auto& entry : fs::directory_iterator(current, ec)) {
                if (strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0) {
                    next = entry.path();
                    break;
                }
            }
            if (next.empty()) return {};
        }
        current = next;
    }
    return current.string();
}

std::string platform_resolve_picture(const char* gamePath)
{
    // The null check must come before the concatenation. With a folder "lang/en", "bilder/x.png"
    // is looked up as "lang/en/bilder/x.png"; if that finds nothing, the plain path is used.
    if (const std::string folder = platform_language_folder(); !folder.empty() && gamePath && *gamePath)
        if (std::string own = platform_resolve_path((folder + "/" + gamePath).c_str()); !own.empty()) return own;
    return platform_resolve_path(gamePath);
}

namespace {

// Used up by the next write that gets as far as its rename; a write failing earlier leaves it set.
bool g_failNextRename = false;
bool g_badFileReportedLast = false;
std::string g_userDirOverride;

// FolderNotWritable means the temporary file could not be opened, for whatever reason. It is the
// one result after which platform_write_game_file tries the player's folder; Failed covers
// everything later.
enum class WriteResult { Written, FolderNotWritable, Failed };

// "path: reason" of the call that just failed.
std::string failure(const fs::path& path) { return path.string() + ": " + std::strerror(errno); }

// Writes, flushes and renames; the target is untouched unless everything before succeeded.
// A failure says why in `why`.
WriteResult write_atomically(const fs::path& target, const void* data, std::size_t size, std::string& why)
{
    std::error_code ec;
    // The error is ignored here: if the folder is still missing, opening the temporary file fails
    // and gives the reason.
    fs::create_directories(target.parent_path(), ec);
    // Kept beside the target because rename cannot move a file across file systems.
    const fs::path temp = target.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = failure(temp);
        return WriteResult::FolderNotWritable;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t done = 0;
    bool written = true;
    // One write may take only part of the data: if 4096 of 10000 bytes go out, the next round
    // starts at offset 4096 with 5904 left.
    while (written && done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write returning 0 sets no errno, so one is chosen here to keep failure() from
            // quoting a stale reason.
            if (n == 0) errno = ENOSPC;
            why = failure(temp);
            written = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    // The contents must be on disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    if (written && ::fsync(fd) != 0) {
        why = failure(temp);
        written = false;
    }
    // The descriptor is closed on every path, but a close error is reported only if nothing failed
    // before, so the first reason is kept.
    if (::close(fd) != 0 && written) {
        why = failure(temp);
        written = false;
    }
    bool renamed = false;
    if (written) {
        if (g_failNextRename) {
            g_failNextRename = false;
            why = target.string() + ": the rename was made to fail";
        } else {
            renamed = std::rename(temp.c_str(), target.c_str()) == 0;
            if (!renamed) why = failure(target);
        }
    }
    if (!renamed) {
        fs::remove(temp, ec);
        return WriteResult::Failed;
    }
    // The rename itself must reach the disk too.
    if (const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    platform_web_files_written();
    return WriteResult::Written;
}

const char* not_a_file(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

// Uses a larger unit only when it divides evenly, so the text is exact: 8388608 gives "8 MiB",
// 1049600 gives "1025 KiB" and 1536 stays "1536 bytes".
std::string size_text(std::size_t bytes)
{
    if (bytes >= (std::size_t(1) << 20) && bytes % (std::size_t(1) << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool read_whole(const fs::path& path, std::vector<std::uint8_t>& data, std::size_t maxSize)
{
    std::string why;
    return !path.empty() && platform_read_file(path.string(), maxSize, data, why);
}

// rename() that never replaces another file.
int rename_no_replace(const fs::path& from, const fs::path& to)
{
#ifdef __EMSCRIPTEN__
    // The browser's file system has no such call, and the game is alone in it: nothing comes
    // between the look and the rename.
    if (::access(to.c_str(), F_OK) == 0) {
        // Set by hand so that set_aside sees the same error for a taken name as renameat2 gives
        // below.
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

// Renames a damaged copy to the first free "NAME.damaged-N", never over another file, and says
// so: a later save must not overwrite what may still be someone's progress. A copy that stays
// (a read-only folder) is reported once.
void set_aside(const fs::path& copy, const char* gamePath)
{
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = copy.string() + ".damaged-" + std::to_string(n);
        if (rename_no_replace(copy, aside) == 0) {
            std::fprintf(stderr, "tromsel: \"%s\" is damaged and was put aside: %s\n", gamePath, aside.c_str());
            return;
        }
        // Only a taken name is worth trying the next number; another error would most likely come
        // back for each of them.
        if (errno != EEXIST) break;
    }
    static std::set<std::string> reported;
    if (reported.insert(copy.string()).second)
        std::fprintf(stderr, "tromsel: \"%s\" is damaged and could not be put aside: %s\n", gamePath,
                     failure(copy).c_str());
}

}  // namespace

std::string platform_user_data_dir()
{
    if (!g_userDirOverride.empty()) return g_userDirOverride;
    char* pref = SDL_GetPrefPath("", "tromsel");
    if (!pref) return {};
    // SDL hands over the string, so it is copied and then released with SDL_free.
    std::string dir(pref);
    SDL_free(pref);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool platform_read_game_file(const char* gamePath, std::vector<std::uint8_t>& data, std::size_t maxSize,
                             const std::function<bool(const std::vector<std::uint8_t>&)>& usable)
{
    if (!gamePath || !*gamePath) return false;
    const std::string user = platform_user_data_dir();
    // The player's copy is looked up exactly as spelled, since platform_write_game_file writes it
    // that way; the data directory's copy goes through the case-insensitive search.
    const fs::path copies[] = {user.empty() ? fs::path() : fs::path(user) / gamePath,
                               fs::path(platform_resolve_path(gamePath))};
    for (const fs::path& copy : copies) {
        std::error_code ec;
        if (copy.empty() || !fs::is_regular_file(copy, ec)) continue;
        const bool tooLarge = fs::file_size(copy, ec) > maxSize;
        if (!tooLarge && !read_whole(copy, data, maxSize)) continue;  // unreadable is not damaged
        // An oversized copy is never read or shown to `usable`; it goes straight to set_aside, and
        // the loop moves on to the next copy.
        if (!tooLarge && usable(data)) return true;
        set_aside(copy, gamePath);
    }
    // A refused copy may have left its bytes here.
    data.clear();
    return false;
}

bool platform_read_file(const std::string& path, std::size_t maxSize, std::vector<std::uint8_t>& data, std::string& why)
{
    g_badFileReportedLast = false;
    data.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT ? "not found" : std::strerror(errno);
        return false;
    }
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read below.
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) why = std::strerror(errno);
    if (ok && !S_ISREG(st.st_mode)) {
        why = not_a_file(st.st_mode);
        ok = false;
    }
    if (ok && static_cast<std::uint64_t>(st.st_size) > maxSize) {
        why = "larger than " + size_text(maxSize);
        ok = false;
    }
    // The size is only a hint (a file still being written, /proc): read up to one byte beyond
    // the limit, and refuse the file when that byte is there.
    if (ok) {
        // The extra byte lets a file of the reported size finish without growing the buffer: 100
        // bytes are read into 101, and the next read returns 0.
        data.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t done = 0;
        for (;;) {
            if (done == data.size()) {
                if (done > maxSize) break;
                // A file reporting size 0 starts with 1 byte, then grows to 1 * 2 + 4096 = 4098,
                // and so on, capped at one byte over the limit.
                data.resize(std::min(maxSize + 1, done * 2 + 4096));
            }
            const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        data.resize(done);
        if (ok && done > maxSize) {
            why = "larger than " + size_text(maxSize);
            ok = false;
        }
    }
    ::close(fd);
    // A failed read leaves no partial data with the caller.
    if (!ok) data.clear();
    return ok;
}

std::string platform_quote(const std::string& text)
{
    constexpr std::size_t kQuoted = 80;
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The limit counts bytes of the input, and an escaped byte takes four characters in the
        // output. A text of exactly 80 bytes gets no dots.
        if (i == kQuoted) return out + "...";
        // Unsigned, because a negative char would index outside kHex below.
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped as well, so a literal "\x0a" in the text cannot be mistaken for
        // an escaped newline, which comes out as "\x0a".
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void platform_report_bad_file(const char* kind, const char* gamePath, const std::string& why)
{
    static std::set<std::string> reported;
    // Set before the duplicate check, so a repeated report that prints nothing still marks the
    // file as bad.
    g_badFileReportedLast = true;
    if (!gamePath || !*gamePath || !reported.insert(gamePath).second) return;
    std::fprintf(stderr, "tromsel: the %s \"%s\" could not be loaded: %s\n", kind, gamePath, why.c_str());
}

bool platform_bad_file_reported_last() { return g_badFileReportedLast; }

bool platform_write_game_file(const char* gamePath, const void* data, std::size_t size)
{
    if (!gamePath || !*gamePath || fs::path(gamePath).is_absolute()) return false;
    // Together with the absolute path check this keeps the target below the folder it is joined
    // to; joining an absolute path would replace that folder altogether.
    for (const fs::path& part : fs::path(gamePath))
        if (part == "..") return false;
    const std::string user = platform_user_data_dir();
    std::string why;
    // An installed game skips the data directory and writes to the player's folder at once.
    bool intoUserFolder = platform_data_dir_installed();
    if (!intoUserFolder) {
        // Keep the spelling of an existing file; a new one takes the game's spelling.
        const std::string existing = platform_resolve_path(gamePath);
        const fs::path target = existing.empty() ? fs::path(platform_data_dir()) / gamePath : fs::path(existing);
        switch (write_atomically(target, data, size, why)) {
            case WriteResult::Written: {
                // A stale copy in the player's folder would shadow the new file when reading.
                std::error_code ec;
                if (!user.empty()) fs::remove(fs::path(user) / gamePath, ec);
                return true;
            }
            case WriteResult::Failed: break;
            case WriteResult::FolderNotWritable: intoUserFolder = true; break;  // a data folder somebody else owns
        }
    }
    if (intoUserFolder) {
        // Both attempts may fail, and the message then gives both reasons, the data directory's
        // first.
        if (!why.empty()) why += "; ";
        if (user.empty()) {
            why += "there is no folder of the player's own";
        } else {
            std::string userWhy;
            if (write_atomically(fs::path(user) / gamePath, data, size, userWhy) == WriteResult::Written) return true;
            why += userWhy;
        }
    }
    std::fprintf(stderr, "tromsel: \"%s\" could not be written: %s\n", gamePath, why.c_str());
    return false;
}

bool platform_write_file(const std::string& path, const void* data, std::size_t size, std::string& why)
{
    // The path is used as given, with no search by case and no second folder.
    return write_atomically(fs::path(path), data, size, why) == WriteResult::Written;
}

void platform_files_fail_next_rename() { g_failNextRename = true; }

void platform_files_set_user_dir(const std::string& dir) { g_userDirOverride = dir; }
