/*
 * Holds the state of one run that the rest of the platform asks for: options, frame count, data
 * directory and the level trace.
 */
#include "platform/runtime.h"

#include "platform/window_internal.h"

#include <cstdio>

namespace {
long long g_frameNumber = 0;
std::string g_dataDir;
bool g_dataDirInstalled = false;
std::FILE* g_levelTrace = nullptr;
}  // namespace

RunOptions& platform_options()
{
    // Built on the first call, so other static initialisers can use it too.
    static RunOptions options;
    return options;
}

unsigned platform_random_seed(unsigned fallback)
{
    const RunOptions& o = platform_options();
    return o.seedGiven ? o.seed : fallback;
}

long long platform_frame_number() { return g_frameNumber; }

void platform_trace_level(int level)
{
    const std::string& path = platform_options().levelTrace;
    if (path.empty()) return;
    // Opened at the first level and kept open, so later lines append while an earlier run's trace
    // is overwritten. If opening fails, the next level tries again.
    if (!g_levelTrace) g_levelTrace = std::fopen(path.c_str(), "w");
    if (!g_levelTrace) return;
    std::fprintf(g_levelTrace, "%lld level %d\n", g_frameNumber, level);
    std::fflush(g_levelTrace);  // a run may end at any frame: each line must already be out
}

void platform_count_frame() { ++g_frameNumber; }

const std::string& platform_data_dir() { return g_dataDir; }

bool platform_data_dir_installed() { return g_dataDirInstalled; }

void platform_set_data_dir(const std::string& dir, bool installed)
{
    g_dataDir = dir;
    g_dataDirInstalled = installed;
}
