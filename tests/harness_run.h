// Runs the game binary as a child process, for end-to-end tests through the harness.
#pragma once

#include <cstddef>
#include <string>

struct GameRun {
    int status = -1;     // exit status, or -1 when it did not exit normally; 124 when it ran out of time
    std::string output;  // standard output and error together
};

// args are appended to the binary's path as they stand (shell words); env is put in front. A run
// still going after seconds is ended: a hang fails its test instead of holding up the suite.
GameRun RunGame(const std::string& args, const std::string& env = "", int seconds = 600);

// A fresh, empty directory for a test's files, of this test process alone.
std::string TestDir(const std::string& name);

// Removes the folder when the test process ends with every test passed; a failed test's
// folders stay for a look.
void RemoveWhenPassed(const std::string& folder);

// A data folder of its own for a run that writes (the saved game): every picture, sound and
// music of the built data folder linked in (a saved game left there by a run by hand is not),
// the folders themselves new.
std::string WritableDataDir(const std::string& testDir);

// How often a text occurs in a run's output, letter case aside (the game asks for "musik/" and
// "Musik/").
std::size_t CountInOutput(std::string output, std::string what);

// Each key pressed and let go, one every ten frames from `frame` on, which moves on past them:
// "down down enter"; with the verb "pad ", the script controller's buttons.
std::string Keys(long long& frame, const std::string& keys, const std::string& verb = "");
// The same from a frame given as a number.
std::string Keys(long long&& frame, const std::string& keys, const std::string& verb = "");
