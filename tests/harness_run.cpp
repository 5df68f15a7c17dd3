/*
 * Starts the game binary through the shell and keeps what it prints, and prepares the folders and
 * key scripts such a run needs. TestDir makes a folder and puts it on a process-wide list;
 * WritableDataDir fills a data folder inside it. The listed folders are removed when the test
 * program ends with its tests passed.
 */
#include "harness_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <vector>
#include <unistd.h>

namespace {

std::vector<std::string>& FoldersToRemove()
{
    static std::vector<std::string> folders;
    return folders;
}

// Every test process copies data folders into the temporary folder; left there, a few hundred
// runs of the suite fill the disk.
class FolderCleanup : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (!::testing::UnitTest::GetInstance()->Passed()) return;
        for (const std::string& folder : FoldersToRemove()) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    }
};

// Registered while static objects are set up, before the tests start. GoogleTest takes ownership
// of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const g_folderCleanup = ::testing::AddGlobalTestEnvironment(new FolderCleanup);

}  // namespace

void RemoveWhenPassed(const std::string& folder) { FoldersToRemove().push_back(folder); }

GameRun RunGame(const std::string& args, const std::string& env, int seconds)
{
    // timeout sends its ending signal after the given seconds and a kill signal 5 seconds later,
    // for a game that ignores the first. The redirection folds standard error into the pipe that
    // popen reads.
    const std::string cmd = env + (env.empty() ? "" : " ") + "timeout -k 5 " + std::to_string(seconds) +
                            " '" TROMSEL_BINARY "' " + args + " 2>&1";
    GameRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) run.output.append(buf.data(), n);
    const int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string TestDir(const std::string& name)
{
    namespace fs = std::filesystem;
    // Test processes run side by side: the process id keeps their folders apart.
    const fs::path dir = fs::temp_directory_path() / ("tromsel_test_" + name + "_" + std::to_string(::getpid()));
    // Process ids come round again, so a folder kept by an earlier failed run may bear this name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    RemoveWhenPassed(dir.string());
    return dir.string();
}

std::string WritableDataDir(const std::string& testDir)
{
    namespace fs = std::filesystem;
    const fs::path source = TROMSEL_DATA_DIR;
    const fs::path target = fs::path(testDir) / "data";
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path to = target / fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(to);
        else if (entry.path().filename() != "saveit.png")  // a saved game of an earlier run is no data
            fs::create_symlink(entry.path(), to);
    }
    return target.string();
}

std::size_t CountInOutput(std::string output, std::string what)
{
    for (std::string* s : {&output, &what})
        for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t n = 0;
    // Moving on by one character counts overlapping hits too: "aa" occurs twice in "aaa".
    for (std::size_t at = output.find(what); at != std::string::npos; at = output.find(what, at + 1)) ++n;
    return n;
}

std::string Keys(long long& frame, const std::string& keys, const std::string& verb)
{
    std::istringstream in(keys);
    std::string script;
    // With frame 100 and "down enter" the lines are "100 down down", "101 up down", "110 down
    // enter", "111 up enter", and frame ends at 120.
    for (std::string key; in >> key; frame += 10)
        script += std::to_string(frame) + " " + verb + "down " + key + "\n" + std::to_string(frame + 1) + " " + verb +
                  "up " + key + "\n";
    return script;
}

std::string Keys(long long&& frame, const std::string& keys, const std::string& verb)
{
    // A named rvalue reference is an lvalue, so this picks the other overload instead of calling
    // itself.
    return Keys(frame, keys, verb);
}
