#include "platform/clock.h"
#include "platform/files.h"
#include "platform/harness.h"
#include "platform/settings.h"
#include "platform/win32.h"
#include "platform/window_internal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Parse(const std::string& text, InputScript& script, std::string& error) {
    std::istringstream in(text);
    return parse_input_script(in, "s.txt", script, error);
}

TEST(InputScript, ParsesEveryEventKind) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(Parse("# a comment line\n"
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
    ASSERT_EQ(s.events.size(), 6u);
    EXPECT_EQ(format_script_event(s.events[0]), "120 down enter");
    EXPECT_EQ(format_script_event(s.events[1]), "126 up enter");
    EXPECT_EQ(format_script_event(s.events[2]), "126 down f12");
    EXPECT_EQ(format_script_event(s.events[3]), "300 click 200 330");
    EXPECT_EQ(format_script_event(s.events[4]), "310 move 5 -3");
    EXPECT_EQ(format_script_event(s.events[5]), "311 down q");
}

TEST(InputScript, RejectsBadLinesWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"10 down enter\nseed 3\n", "s.txt:2:"},           // seed only as the first line
        {"seed x\n", "s.txt:1:"},                          // not a number
        {"abc down enter\n", "s.txt:1:"},                  // frame missing
        {"-1 down enter\n", "s.txt:1:"},                   // negative frame
        {"10 down\n", "s.txt:1:"},                         // key missing
        {"10 down banana\n", "s.txt:1:"},                  // unknown key
        {"10 press enter\n", "s.txt:1:"},                  // unknown event
        {"10 click 800 10\n", "s.txt:1:"},                 // outside the picture
        {"10 click 10\n", "s.txt:1:"},                     // y missing
        {"10 move 1 2 3\n", "s.txt:1:"},                   // too many values
        {"# c\n20 down enter\n10 up enter\n", "s.txt:3:"}, // out of frame order
        {"10\n", "s.txt:1:"},                              // no event
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(Parse(c.text, s, error)) << c.text;
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(InputScript, KeyNamesRoundTrip) {
    for (const char* name : {"left", "right", "up", "down", "enter", "ctrl", "rctrl", "space", "esc", "p", "s", "l",
                             "f1", "f7", "f12", "a", "z", "0", "9"}) {
        const int sc = script_key_scancode(name);
        EXPECT_NE(sc, 0) << name;
        EXPECT_EQ(script_key_name(sc), name);
    }
    EXPECT_EQ(script_key_scancode("f13"), 0);
    EXPECT_EQ(script_key_scancode("A"), 0);
}

int ParseArgs(std::vector<std::string> args, RunOptions& o) {
    std::vector<char*> argv;
    static std::string prog = "tromsel";
    argv.push_back(prog.data());
    for (auto& a : args) argv.push_back(a.data());
    return parse_command_line(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(CommandLine, GoodOptions) {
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

    RunOptions plain;
    EXPECT_EQ(ParseArgs({}, plain), -1);
    EXPECT_EQ(plain.startMode, RunOptions::StartMode::Dialog);  // no option: the start dialog as designed
    RunOptions full;
    EXPECT_EQ(ParseArgs({"--fullscreen"}, full), -1);
    EXPECT_EQ(full.startMode, RunOptions::StartMode::Fullscreen);
}

TEST(CommandLine, BadOptionsExitWithUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--seed"}, {"--seed", "x"}, {"--seed", "-1"}, {"--frames", "0"},
        {"--frames", "12abc"}, {"--input"}, {"--data", ""}, {"window"},
    };
    for (const auto& args : cases) {
        RunOptions o;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ParseArgs(args, o), 2) << args[0];
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("Usage:"), std::string::npos);
    }
}

TEST(CommandLine, HelpAndVersionExitZero) {
    for (const char* arg : {"--help", "--version"}) {
        RunOptions o;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(ParseArgs({arg}, o), 0);
        EXPECT_FALSE(::testing::internal::GetCapturedStdout().empty());
    }
}

TEST(Files, GamePathsMatchEachComponentRegardlessOfCase) {
    const fs::path dir = fs::temp_directory_path() / "tromsel_files_test";
    fs::remove_all(dir);
    fs::create_directories(dir / "Musik");
    fs::create_directories(dir / "bilder" / "welt2");
    std::ofstream(dir / "Musik" / "musik_welt1.mp3") << "x";
    std::ofstream(dir / "bilder" / "welt2" / "Monster_Säure_160x80.png") << "x";
    std::ofstream(dir / "bilder" / "Effekt_Licht_40x40.png") << "x";
    platform_set_data_dir(dir.string());

    EXPECT_EQ(platform_resolve_path("musik/musik_welt1.mp3"), (dir / "Musik" / "musik_welt1.mp3").string());
    EXPECT_EQ(platform_resolve_path("Musik/musik_welt1.mp3"), (dir / "Musik" / "musik_welt1.mp3").string());
    EXPECT_EQ(platform_resolve_path("bilder/effekt_Licht_40x40.png"), (dir / "bilder" / "Effekt_Licht_40x40.png").string());
    EXPECT_EQ(platform_resolve_path("bilder/welt2/Monster_Säure_160x80.png"),
              (dir / "bilder" / "welt2" / "Monster_Säure_160x80.png").string());
    EXPECT_EQ(platform_resolve_path("bilder\\welt2\\monster_säure_160x80.png"),
              (dir / "bilder" / "welt2" / "Monster_Säure_160x80.png").string());
    EXPECT_EQ(platform_resolve_path("bilder/fehlt.png"), std::string());
    EXPECT_EQ(platform_resolve_path("../etc/passwd"), std::string());
    EXPECT_EQ(platform_resolve_path(""), std::string());
    platform_set_data_dir("");
    fs::remove_all(dir);
}

// A file is read up to its limit and no further, also where its size says nothing (/proc);
// the limit holds for a file exactly that long.
TEST(Files, ReadsARegularFileUpToItsLimit) {
    const fs::path dir = fs::temp_directory_path() / ("tromsel_read_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "zehn") << "0123456789";
    std::vector<std::uint8_t> data;
    std::string why;
    EXPECT_TRUE(platform_read_file((dir / "zehn").string(), 10, data, why)) << why;
    EXPECT_EQ(std::string(data.begin(), data.end()), "0123456789");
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
TEST(Files, MessagesQuoteOutsideInputShortAndEscaped) {
    EXPECT_EQ(platform_quote("volume=loud"), "volume=loud");
    EXPECT_EQ(platform_quote(std::string("a\x01\xff\n\\b", 6)), "a\\x01\\xff\\x0a\\x5cb");
    EXPECT_EQ(platform_quote(std::string(50'000'000, 'x')), std::string(80, 'x') + "...");

    // As the settings and the input script quote a line or word of 10 MB of binary bytes.
    const std::string huge(10'000'000, '\x07');
    Settings settings;
    std::istringstream settingsText("volume=" + huge);
    std::string error;
    EXPECT_FALSE(parse_settings(settingsText, settings, error));
    EXPECT_LT(error.size(), 400u);
    EXPECT_NE(error.find("volume=\\x07\\x07"), std::string::npos) << error;
    InputScript script;
    EXPECT_FALSE(Parse("10 down " + huge + "\n", script, error));
    EXPECT_LT(error.size(), 400u);
    EXPECT_EQ(error.find('\x07'), std::string::npos);
}

TEST(Clock, VirtualClockAdvancesExactlyOneSixtiethPerFrame) {
    platform_clock_use_virtual(true);
    const DWORD start = timeGetTime();
    LARGE_INTEGER f{}, c0{}, c1{};
    ASSERT_TRUE(QueryPerformanceFrequency(&f));
    QueryPerformanceCounter(&c0);
    for (int i = 0; i < 60; ++i) platform_clock_frame_presented();
    QueryPerformanceCounter(&c1);
    EXPECT_EQ(timeGetTime() - start, 1000u);
    EXPECT_NEAR(static_cast<double>(c1.QuadPart - c0.QuadPart) / static_cast<double>(f.QuadPart), 1.0, 1e-6);
    platform_clock_frame_presented();
    EXPECT_EQ(timeGetTime() - start, 1016u);  // 1016.67 ms, whole milliseconds
    platform_clock_use_virtual(false);
}

}  // namespace
