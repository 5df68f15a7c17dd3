// Hostile files: each kind of file the game reads replaced in turn by a FIFO, an endless device,
// a folder, a file far over any size limit and, for a sound, a WAV whose header is valid but
// huge. None may hang the run or crash it; each ends in one message naming the file, and the
// game goes on, or ends with the status of its kind.
#include "harness_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Longer than any of these runs takes under the sanitizers; a hang ends here with status 124.
constexpr int kSeconds = 60;

enum class Hostile { Fifo, Endless, Folder, Huge, HugeWav, LongWav };

struct Kind {
    const char* name;
    const char* where;  // "data/...", "config/..." or "in.txt", under the test's folder
    const char* named;  // how the message names the file
    const char* args;   // the run, after --data and the player's folders
    int status;         // what the run ends with when the file is refused
    std::vector<Hostile> cases;
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

const std::vector<Hostile> kAll = {Hostile::Fifo, Hostile::Endless, Hostile::Folder, Hostile::Huge};

// --level 40 loads the level's pictures, its sounds and music, and ends after its frames with 4;
// P pauses and writes the pause text with the screen font.
const Kind kKinds[] = {
    {"Settings", "config/tromsel/settings.ini", "settings.ini", "--headless --frames 30", 0, kAll},
    // Controllers are opened only in a played run with a window (the dummy video driver).
    {"ControllerMappings", "config/tromsel/gamecontrollerdb.txt", "gamecontrollerdb.txt", "--window --frames 30", 0,
     kAll},
    {"InputScript", "in.txt", "in.txt", "--headless --frames 30 --input in.txt", 2, kAll},
    {"Picture", "data/bilder/steine.png", "bilder/steine.png", "--headless --level 40 --frames 30", 4, kAll},
    {"Sound",
     "data/Sound/Tromsel_spring.wav",
     "Sound/Tromsel_spring.wav",
     "--headless --level 40 --frames 30",
     4,
     {Hostile::Fifo, Hostile::Endless, Hostile::Folder, Hostile::Huge, Hostile::HugeWav, Hostile::LongWav}},
    {"Music", "data/Musik/musik_welt1.mp3", "musik/musik_welt1.mp3", "--headless --level 40 --frames 30", 4, kAll},
    {"Font", "data/fonts/DejaVuSans.ttf", "fonts/DejaVuSans.ttf", "--headless --level 40 --frames 30 --input pause.txt",
     4, kAll},
    // The saved game's one message is continue's; a plain file over the limit is a damaged copy
    // besides, put aside (and said so) rather than overwritten by the next save.
    {"SavedGame", "data/bilder/saveit.png", "there is no saved progress (bilder/saveit.png)",
     "--headless --level 1 --continue --frames 30", 1, kAll},
};

const char* Name(Hostile h)
{
    switch (h) {
        case Hostile::Fifo: return "fifo";
        case Hostile::Endless: return "endless device";
        case Hostile::Folder: return "folder";
        case Hostile::Huge: return "64 MiB";
        case Hostile::HugeWav: return "WAV of 90 MiB";
        case Hostile::LongWav: return "WAV of 13 minutes";
    }
    return "";
}

// What the message gives as the reason (the saved game has its own: no valid progress).
const char* Reason(Hostile h)
{
    switch (h) {
        case Hostile::Fifo: return "a pipe, not a file";
        case Hostile::Endless: return "a device, not a file";
        case Hostile::Folder: return "a folder, not a file";
        case Hostile::Huge:
        case Hostile::HugeWav: return "larger than";
        case Hostile::LongWav: return "longer than 60 seconds";
    }
    return "";
}

// 8 kHz, 8 bits, mono, with that much data claimed; the file is made that long, sparse.
void WriteWav(const fs::path& file, std::uint32_t dataBytes)
{
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    std::ofstream(file, std::ios::binary)
        << "RIFF" << le(dataBytes + 36, 4) << "WAVEfmt " << le(16, 4) << le(1, 2) << le(1, 2) << le(8000, 4)
        << le(8000, 4) << le(1, 2) << le(8, 2) << "data" << le(dataBytes, 4);
    fs::resize_file(file, 44 + std::uintmax_t(dataBytes));
}

void MakeHostile(const fs::path& file, Hostile h)
{
    std::error_code ec;
    fs::remove(file, ec);  // the data folder's link to the built file
    fs::create_directories(file.parent_path());
    switch (h) {
        case Hostile::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); break;
        case Hostile::Endless: fs::create_symlink("/dev/zero", file); break;
        case Hostile::Folder: fs::create_directory(file); break;
        case Hostile::Huge:
            std::ofstream(file, std::ios::binary) << "";
            fs::resize_file(file, std::uintmax_t(64) << 20);
            break;
        case Hostile::HugeWav: WriteWav(file, 90u << 20); break;
        case Hostile::LongWav: WriteWav(file, 6u << 20); break;
    }
}

class HostileFile : public ::testing::TestWithParam<Kind> {};

TEST_P(HostileFile, IsRefusedWithOneMessageWithoutHangingOrCrashing)
{
    const Kind& kind = GetParam();
    for (Hostile h : kind.cases) {
        SCOPED_TRACE(std::string(kind.name) + " as " + Name(h));
        const fs::path dir = TestDir(std::string("hostile_") + kind.name);
        const std::string data = WritableDataDir(dir.string());
        std::ofstream(dir / "pause.txt") << "5 down p\n7 up p\n";
        MakeHostile(dir / kind.where, h);
        const GameRun run = RunGame(std::string(kind.args) + " --data " + data,
                                    "cd " + dir.string() + " && XDG_DATA_HOME=" + dir.string() +
                                        "/user XDG_CONFIG_HOME=" + dir.string() + "/config",
                                    kSeconds);
        EXPECT_EQ(run.status, kind.status) << run.output;
        EXPECT_EQ(CountInOutput(run.output, kind.named), 1u) << "named once\n" << run.output;
        if (std::string(kind.name) != "SavedGame") {
            EXPECT_EQ(CountInOutput(run.output, Reason(h)), 1u) << "says why\n" << run.output;
        } else {
            EXPECT_EQ(CountInOutput(run.output, "is damaged and was put aside"), h == Hostile::Huge ? 1u : 0u)
                << run.output;
        }
        EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, HostileFile, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// SDL takes a mapping in a time growing with those before it: 50 000 lines held up the start for
// 20 seconds. The first 5000 are read, and the player is told the rest was left out.
TEST(HostileControllerMappings, ALongFileIsCutWithAWord)
{
    const fs::path dir = TestDir("hostile_mappings");
    fs::create_directories(dir / "config" / "tromsel");
    std::ofstream db(dir / "config" / "tromsel" / "gamecontrollerdb.txt");
    for (int i = 0; i < 6000; ++i) {
        char guid[33];
        std::snprintf(guid, sizeof guid, "03%030x", i);
        db << guid << ",Pad " << i << ",a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,\n";
    }
    db.close();
    const GameRun run = RunGame("--window --frames 30",
                                "XDG_DATA_HOME=" + dir.string() + "/user XDG_CONFIG_HOME=" + dir.string() + "/config",
                                kSeconds);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CountInOutput(run.output, "gamecontrollerdb.txt' are cut after their first 5000 lines"), 1u)
        << run.output;
    fs::remove_all(dir);
}

}  // namespace
