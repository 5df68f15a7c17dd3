#include "platform/runtime.h"

#include "platform/window_internal.h"

namespace {
long long g_frameNumber = 0;
std::string g_dataDir;
}  // namespace

RunOptions& platform_options() {
    static RunOptions options;
    return options;
}

unsigned platform_random_seed(unsigned fallback) {
    const RunOptions& o = platform_options();
    return o.seedGiven ? o.seed : fallback;
}

long long platform_frame_number() { return g_frameNumber; }

void platform_count_frame() { ++g_frameNumber; }

const std::string& platform_data_dir() { return g_dataDir; }

void platform_set_data_dir(const std::string& dir) { g_dataDir = dir; }
