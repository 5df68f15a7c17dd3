// The editor's check on saving: every shipped layout with its record's hero start, checked as a
// player's level (the wand from the start), its stuck places included.
#include "level/level_check.h"
#include "level/level_file.h"
#include "level/level_numbers.h"
#include "level/level_setup.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SaveCheck(benchmark::State& state)
{
    const int number = static_cast<int>(state.range(0));
    LevelFile level;
    const LevelCells& cells = *GetLevelData(number);
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) level.cells[r][c] = cells[r][c];
    const LevelBeschreibung& record = *FindeLevelBeschreibung(number);
    level.heroX = record.heldX;
    level.heroY = record.heldY;
    for (auto _ : state) benchmark::DoNotOptimize(LevelFileWarnings(level));
}

void EveryLevel(benchmark::internal::Benchmark* b)
{
    for (int number : kLevelNumbers) b->Arg(number);
}

BENCHMARK(BM_SaveCheck)->Apply(EveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
