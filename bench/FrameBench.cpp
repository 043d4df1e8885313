// Frame-step cost benchmarks.
#include <benchmark/benchmark.h>

#include "engine/Random.h"

static void BM_Random(benchmark::State& state) {
    eng::Random r(1);
    for (auto _ : state) benchmark::DoNotOptimize(r.range(0, 100));
}
BENCHMARK(BM_Random);
