/*
 * Runs the platform layer through GoogleTest: input scripts, command line, file lookup and
 * reading, quoting of messages, scaling of the picture and the clock. Two small helpers feed the
 * parsers, one turning text into a stream, the other turning strings into an argv. Several tests
 * walk a table whose rows hold an input and its expected result, and print the row on failure. The
 * data directory and the clock's mode are set through free functions, not on an object a test
 * owns, so the tests that change them switch them back as their last steps. The file tests work on
 * real files in the temporary directory.
 */
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/harness.h"
#include "platform/picture_fit.h"
#include "platform/settings.h"
#include "platform/win32.h"
#include "platform/window_internal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The name "s.txt" is what the parser puts in front of its messages, so the tests below can look
// for "s.txt:2:" without a script on disk.
bool Parse(const std::string& text, InputScript& script, std::string& error)
{
    std::istringstream in(text);
    return parse_input_script(in, "s.txt", script, error);
}

TEST(InputScript, ParsesEveryEventKind)
{
    InputScript s;
    std::string error;
    // The six events cover key down, key up, click and move. Frame 126 appears twice, so equal
    // frame numbers are in order and only a step back is refused. A move may be negative, as it is
    // here with -3, and "#" starts a comment after an event too.
    ASSERT_TRUE(
        Parse("# a comment line\n"
              "seed 7   # acts like --seed 7\n"
              "\n"
              "120 down enter\n"
              "126 up enter # and up again\n"
              "126 down f12\n"
              "300 click 200 330\n"
              "310 move 5 -3\n"
              "311 down q\n",
              s, error))
        << error;
    EXPECT_TRUE(s.seedGiven);
    EXPECT_EQ(s.seed, 7u);
    // An ASSERT, because the lines below index events 0 to 5 and must not run on a shorter list.
    // The seed, comment and blank lines add no event.
    ASSERT_EQ(s.events.size(), 6u);
    // Formatting an event gives back the line it was parsed from, without its comment, so text
    // written this way can be parsed again.
    EXPECT_EQ(format_script_event(s.events[0]), "120 down enter");
    EXPECT_EQ(format_script_event(s.events[1]), "126 up enter");
    EXPECT_EQ(format_script_event(s.events[2]), "126 down f12");
    EXPECT_EQ(format_script_event(s.events[3]), "300 click 200 330");
    EXPECT_EQ(format_script_event(s.events[4]), "310 move 5 -3");
    EXPECT_EQ(format_script_event(s.events[5]), "311 down q");
}

TEST(InputScript, RejectsBadLinesWithTheirLineNumber)
{
    struct Case {
        const char* text;
        // The start the message must have: script name and line, counted from 1.
        const char* where;
    };
    const Case cases[] = {
        {"10 down enter\nseed 3\n", "s.txt:2:"},            // seed only as the first line
        {"seed x\n", "s.txt:1:"},                           // not a number
        {"abc down enter\n", "s.txt:1:"},                   // frame missing
        {"-1 down enter\n", "s.txt:1:"},                    // negative frame
        {"10 down\n", "s.txt:1:"},                          // key missing
        {"10 down banana\n", "s.txt:1:"},                   // unknown key
        {"10 press enter\n", "s.txt:1:"},                   // unknown event
        {"10 click 800 10\n", "s.txt:1:"},                  // outside the picture
        {"10 click 10\n", "s.txt:1:"},                      // y missing
        {"10 move 1 2 3\n", "s.txt:1:"},                    // too many values
        {"# c\n20 down enter\n10 up enter\n", "s.txt:3:"},  // out of frame order
        {"10\n", "s.txt:1:"},                               // no event
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(Parse(c.text, s, error)) << c.text;
        // rfind with position 0 can match at the very start only, so this is a "starts with" check
        // that does not search the rest of the message.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
    }
}

// Going from name to code and back must give the same spelling. A code that two of these names
// shared would fail here, since it could return only one of them.
TEST(InputScript, KeyNamesRoundTrip)
{
    for (const char* name : {"left", "right", "up", "down", "enter", "ctrl", "rctrl", "space", "esc", "p", "s", "l",
                             "f1", "f7", "f12", "a", "z", "0", "9"}) {
        const int sc = script_key_scancode(name);
        EXPECT_NE(sc, 0) << name;
        EXPECT_EQ(script_key_name(sc), name);
    }
    // 0 means "no such key". Names are lower case, so "A" is unknown while "a" is a key, and the
    // function keys end at f12.
    EXPECT_EQ(script_key_scancode("f13"), 0);
    EXPECT_EQ(script_key_scancode("A"), 0);
}

// Takes the strings by value because argv needs writable characters that live through the call.
// They are gone once this returns, so what the tests read from the options afterwards must not
// point into them. The result is -1 to carry on, otherwise the exit code: 0 after help or version,
// 2 for a usage error.
int ParseArgs(std::vector<std::string> args, RunOptions& o)
{
    std::vector<char*> argv;
    static std::string prog = "tromsel";
    argv.push_back(prog.data());
    for (auto& a : args) argv.push_back(a.data());
    return parse_command_line(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(CommandLine, GoodOptions)
{
    RunOptions o;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ParseArgs({"--headless", "--seed", "42", "--frames", "120", "--input", "a.txt", "--record", "r.txt",
                         "--screenshot", "s.png", "--data", "d", "--sound-trace", "t.txt"},
                        o),
              -1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.startMode, RunOptions::StartMode::Window);  // headless never shows the dialog
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.inputScript, "a.txt");
    EXPECT_EQ(o.recordFile, "r.txt");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.soundTrace, "t.txt");

    // Every number is passed on; the game says which are levels.
    for (int n : {0, 35, -1, 40}) {
        RunOptions level;
        // The -1 after --level is taken as its value and not as another option, unlike --seed,
        // which refuses -1.
        EXPECT_EQ(ParseArgs({"--level", std::to_string(n)}, level), -1) << n;
        EXPECT_EQ(level.level, n);
    }

    RunOptions plain;
    EXPECT_EQ(ParseArgs({}, plain), -1);
    EXPECT_FALSE(plain.level);
    EXPECT_EQ(plain.startMode, RunOptions::StartMode::Dialog);  // no option: the start dialog
    RunOptions full;
    EXPECT_EQ(ParseArgs({"--fullscreen"}, full), -1);
    EXPECT_EQ(full.startMode, RunOptions::StartMode::Fullscreen);
}

TEST(CommandLine, BadOptionsExitWithUsage)
{
    // The rows are an unknown option, values that are missing, empty or not numbers, and a bare
    // word. "12abc" shows that the whole text has to be a number, not just its start, and
    // "--frames 0" that a run has at least one frame.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--seed"},     {"--seed", "x"}, {"--seed", "-1"}, {"--frames", "0"}, {"--frames", "12abc"},
        {"--input"}, {"--data", ""}, {"window"},      {"--level"},      {"--level", "x"},
    };
    for (const auto& args : cases) {
        RunOptions o;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ParseArgs(args, o), 2) << args[0];
        // The captured text has to be fetched in every round: GoogleTest allows one capture of a
        // stream at a time, and the next round starts a new one.
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("Usage:"), std::string::npos);
    }
}

TEST(CommandLine, HelpAndVersionExitZero)
{
    for (const char* arg : {"--help", "--version"}) {
        RunOptions o;
        ::testing::internal::CaptureStdout();
        // Asking for help or the version is no error, so the exit code is 0 and the text goes to
        // stdout, where the bad options above write to stderr.
        EXPECT_EQ(ParseArgs({arg}, o), 0);
        EXPECT_FALSE(::testing::internal::GetCapturedStdout().empty());
    }
}

TEST(Files, GamePathsMatchEachComponentRegardlessOfCase)
{
    const fs::path dir = fs::temp_directory_path() / "tromsel_files_test";
    // Clears what an interrupted run may have left, so that just the names created below can
    // match.
    fs::remove_all(dir);
    fs::create_directories(dir / "Musik");
    fs::create_directories(dir / "bilder" / "welt2");
    // Each stream is a temporary that closes at the end of its statement, so the file exists
    // before any path is looked up.
    std::ofstream(dir / "Musik" / "musik_welt1.mp3") << "x";
    std::ofstream(dir / "bilder" / "welt2" / "Monster_Säure_160x80.png") << "x";
    std::ofstream(dir / "bilder" / "Effekt_Licht_40x40.png") << "x";
    platform_set_data_dir(dir.string());

    // The result carries the spelling on disk, "Musik", not the one asked for. On a file system
    // that tells case apart, the requested spelling would not open.
    EXPECT_EQ(platform_resolve_path("musik/musik_welt1.mp3"), (dir / "Musik" / "musik_welt1.mp3").string());
    EXPECT_EQ(platform_resolve_path("Musik/musik_welt1.mp3"), (dir / "Musik" / "musik_welt1.mp3").string());
    EXPECT_EQ(platform_resolve_path("bilder/effekt_Licht_40x40.png"),
              (dir / "bilder" / "Effekt_Licht_40x40.png").string());
    EXPECT_EQ(platform_resolve_path("bilder/welt2/Monster_Säure_160x80.png"),
              (dir / "bilder" / "welt2" / "Monster_Säure_160x80.png").string());
    // Backslashes separate components as slashes do. Only the M differs in case here; the "ä" has
    // the same bytes in both names.
    EXPECT_EQ(platform_resolve_path("bilder\\welt2\\monster_säure_160x80.png"),
              (dir / "bilder" / "welt2" / "Monster_Säure_160x80.png").string());
    // An empty string is the answer for a file that is not there, for this path leading upwards
    // and for an empty path.
    EXPECT_EQ(platform_resolve_path("bilder/fehlt.png"), std::string());
    EXPECT_EQ(platform_resolve_path("../etc/passwd"), std::string());
    EXPECT_EQ(platform_resolve_path(""), std::string());
    // Undone before the directory is deleted, so later tests do not look for files in a place that
    // is gone.
    platform_set_data_dir("");
    fs::remove_all(dir);
}

// A file is read up to its limit and no further, also where its size says nothing (/proc);
// the limit holds for a file exactly that long.
TEST(Files, ReadsARegularFileUpToItsLimit)
{
    // The process number in the name keeps test runs at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("tromsel_read_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "zehn") << "0123456789";
    std::vector<std::uint8_t> data;
    std::string why;
    EXPECT_TRUE(platform_read_file((dir / "zehn").string(), 10, data, why)) << why;
    EXPECT_EQ(std::string(data.begin(), data.end()), "0123456789");
    // One byte over the limit fails the whole read. The buffer still held ten bytes from the call
    // before and must come back empty, not cut to nine.
    EXPECT_FALSE(platform_read_file((dir / "zehn").string(), 9, data, why));
    EXPECT_EQ(why, "larger than 9 bytes");
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(platform_read_file((dir / "fehlt").string(), 10, data, why));
    EXPECT_EQ(why, "not found");
    // Size 0 in its status, yet it holds lines.
    ASSERT_TRUE(platform_read_file("/proc/self/status", 1 << 20, data, why)) << why;
    EXPECT_NE(std::string(data.begin(), data.end()).find("Name:"), std::string::npos);
    EXPECT_FALSE(platform_read_file("/proc/self/status", 16, data, why));
    EXPECT_EQ(why, "larger than 16 bytes");
    fs::remove_all(dir);
}

// Outside input in a message: at most 80 characters, bytes that do not print escaped.
TEST(Files, MessagesQuoteOutsideInputShortAndEscaped)
{
    EXPECT_EQ(platform_quote("volume=loud"), "volume=loud");
    // The length is given, so the string is exactly six bytes. The backslash is escaped as well,
    // to \x5c; otherwise text that really contains "\x01" would look the same as an escaped byte
    // 1.
    EXPECT_EQ(platform_quote(std::string("a\x01\xff\n\\b", 6)), "a\\x01\\xff\\x0a\\x5cb");
    // The mark for the cut comes on top of the 80 characters, which makes 83.
    EXPECT_EQ(platform_quote(std::string(50'000'000, 'x')), std::string(80, 'x') + "...");

    // As the settings and the input script quote a line or word of 10 MB of binary bytes.
    const std::string huge(10'000'000, '\x07');
    Settings settings;
    std::istringstream settingsText("volume=" + huge);
    std::string error;
    EXPECT_FALSE(parse_settings(settingsText, settings, error));
    // Room for 80 bytes escaped to four characters each, 320, plus the words around them, yet far
    // below the 10 MB put in.
    EXPECT_LT(error.size(), 400u);
    EXPECT_NE(error.find("volume=\\x07\\x07"), std::string::npos) << error;
    InputScript script;
    EXPECT_FALSE(Parse("10 down " + huge + "\n", script, error));
    EXPECT_LT(error.size(), 400u);
    EXPECT_EQ(error.find('\x07'), std::string::npos);
}

// The picture's place in windows of every kind: 1:1 or a whole factor where it fits (the
// window's own surface), any 4:3 scale on the graphics card, reduced below 800 x 600.
TEST(PictureFit, LetterboxTable)
{
    struct Case {
        int w, h;
        // True asks for whole factors, false for any scale.
        bool whole;
        PictureRect rect;
    };
    // At 2560 x 1440 the width has room for factor 3 but the height only for 2: 1600 x 1200, with
    // bars of (2560 - 1600) / 2 = 480 and (1440 - 1200) / 2 = 120. Below 800 x 600 whole factors
    // give way: 1000 x 500 gets 500 * 4 / 3 = 666 columns, rounded down, at x = (1000 - 666) / 2 =
    // 167. A window without width or height gives an empty rectangle.
    const Case cases[] = {
        {800, 600, true, {0, 0, 800, 600}},
        {1280, 1024, true, {240, 212, 800, 600}},
        {1920, 1080, true, {560, 240, 800, 600}},
        {1600, 1200, true, {0, 0, 1600, 1200}},
        {2560, 1440, true, {480, 120, 1600, 1200}},
        {3840, 2160, true, {720, 180, 2400, 1800}},
        {799, 599, true, {0, 0, 798, 599}},
        {400, 300, true, {0, 0, 400, 300}},
        {1000, 500, true, {167, 0, 666, 500}},
        {200, 400, true, {0, 125, 200, 150}},
        {800, 600, false, {0, 0, 800, 600}},
        {1280, 1024, false, {0, 32, 1280, 960}},
        {1920, 1080, false, {240, 0, 1440, 1080}},
        {799, 599, false, {0, 0, 798, 599}},
        {0, 0, true, {}},
        {0, 600, false, {}},
    };
    for (const Case& c : cases) {
        const PictureRect r = letterbox(c.w, c.h, 800, 600, c.whole);
        EXPECT_EQ(r, c.rect) << c.w << " x " << c.h << (c.whole ? " whole" : "") << ": got " << r.x << "," << r.y << " "
                             << r.w << " x " << r.h;
    }
}

// Every target pixel is the source pixel under it, made opaque; nothing right of the target's
// width is touched (the window surface's bars).
TEST(PictureFit, NearestScalingTable)
{
    struct Case {
        int srcW, srcH, dstW, dstH;
    };
    // Covers 1:1, whole factors, reductions and uneven steps, where source pixels are repeated or
    // skipped irregularly.
    const Case cases[] = {{8, 6, 8, 6}, {8, 6, 16, 12}, {8, 6, 24, 18},         {8, 6, 40, 30},      {8, 6, 4, 3},
                          {8, 6, 7, 5}, {8, 6, 13, 9},  {800, 600, 2400, 1800}, {800, 600, 798, 599}};
    for (const Case& c : cases) {
        // Pitches count pixels, not bytes. Both are wider than their rows, by different amounts,
        // so mixing up pitch and width, or the two pitches, shows in the result.
        const int srcPitch = c.srcW + 3, dstPitch = c.dstW + 5;
        std::vector<std::uint32_t> src(static_cast<std::size_t>(srcPitch) * c.srcH);
        for (int y = 0; y < c.srcH; ++y)
            for (int x = 0; x < c.srcW; ++x) src[y * srcPitch + x] = static_cast<std::uint32_t>(y * 4096 + x);
        // Its top byte is not FF, so it cannot be mistaken for a pixel that was written, as those
        // are opaque.
        constexpr std::uint32_t kGuard = 0x12345678u;
        std::vector<std::uint32_t> dst(static_cast<std::size_t>(dstPitch) * c.dstH, kGuard);
        scale_nearest(src.data(), c.srcW, c.srcH, srcPitch, dst.data(), c.dstW, c.dstH, dstPitch);
        int wrong = 0;
        for (int y = 0; y < c.dstH; ++y)
            for (int x = 0; x < dstPitch; ++x) {
                // Integer division picks the source pixel, rounding down. From 8 to 13 columns,
                // target column 3 reads 3 * 8 / 13 = 1 and the last, 12, reads 96 / 13 = 7, so the
                // index stays inside the source. The source values have a zero top byte, so a
                // missing OR would be noticed.
                const std::uint32_t want =
                    x < c.dstW ? (src[(y * c.srcH / c.dstH) * srcPitch + x * c.srcW / c.dstW] | 0xFF000000u) : kGuard;
                // The count goes up only on a mismatch, and only the first three of a case are
                // reported; a wrong scale would otherwise print millions of lines.
                if (dst[y * dstPitch + x] != want && wrong++ < 3)
                    ADD_FAILURE() << c.srcW << " x " << c.srcH << " to " << c.dstW << " x " << c.dstH << ": pixel " << x
                                  << "," << y << " is " << std::hex << dst[y * dstPitch + x] << ", not " << want;
            }
    }
}

// The window's surface where the renderer SDL chose would scale in software; the graphics
// card's renderer wherever there is one.
TEST(PictureFit, WayToTheScreenByRenderer)
{
    struct Case {
        const char* driver;
        const char* renderer;
        bool accelerated;
        const char* gl;
        bool surface;
    };
    // The accelerated flag alone does not decide: llvmpipe reports true and still draws on the
    // processor, so the GL renderer's name counts too. One graphics card's name also contains
    // "LLVM 15.0.6", so looking for "LLVM" would be too broad. Under wayland the answer is false
    // even for the software renderer.
    const Case cases[] = {
        {"x11", "opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"x11", "opengles2", true, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"x11", "opengl", true, "softpipe", true},
        {"x11", "opengl", true, "Software Rasterizer", true},
        {"x11", "software", false, "", true},
        {"x11", "opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"x11", "opengl", true, "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"x11", "opengl", true, "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"x11", "opengles2", true, "Mali-G52 (Panfrost)", false},
        {"wayland", "opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"wayland", "software", false, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show_through_window_surface(c.driver, c.renderer, c.accelerated, c.gl), c.surface)
            << c.driver << " " << c.renderer << " " << c.gl;
}

TEST(Clock, VirtualClockAdvancesExactlyOneSixtiethPerFrame)
{
    platform_clock_use_virtual(true);
    const DWORD start = timeGetTime();
    LARGE_INTEGER f{}, c0{}, c1{};
    ASSERT_TRUE(QueryPerformanceFrequency(&f));
    QueryPerformanceCounter(&c0);
    // Time moves by these calls, not by waiting, so the second passes at once and the result does
    // not depend on the machine's speed.
    for (int i = 0; i < 60; ++i) platform_clock_frame_presented();
    QueryPerformanceCounter(&c1);
    EXPECT_EQ(timeGetTime() - start, 1000u);
    // Counter ticks divided by ticks per second give seconds. The tolerance of a microsecond
    // leaves room for a sixtieth that is no whole number of ticks.
    EXPECT_NEAR(static_cast<double>(c1.QuadPart - c0.QuadPart) / static_cast<double>(f.QuadPart), 1.0, 1e-6);
    platform_clock_frame_presented();
    // The fraction has to be kept inside the clock: adding a rounded 16 ms per frame would give
    // 960 after 60 frames, not 1000.
    EXPECT_EQ(timeGetTime() - start, 1016u);  // 1016.67 ms, whole milliseconds
    platform_clock_use_virtual(false);
}

}  // namespace
