// The editor's check on saving: every shipped level's file, checked as a player's level (the wand
// from the start), its stuck places included.
#include "level/level_check.h"
#include "level/level_file.h"
#include "level/level_numbers.h"
#include "level/shipped_levels.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

void BM_SaveCheck(benchmark::State& state)
{
    const int number = static_cast<int>(state.range(0));
    LevelFile level;
    LevelFileError error;
    if (!LoadLevelFile(TROMSEL_DATA_DIR "/" + ShippedLevelPath(number), level, error)) {
        state.SkipWithError(error.Message().c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(LevelFileWarnings(level));
}

void EveryLevel(benchmark::internal::Benchmark* b)
{
    for (int number : kLevelNumbers) b->Arg(number);
}

BENCHMARK(BM_SaveCheck)->Apply(EveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
