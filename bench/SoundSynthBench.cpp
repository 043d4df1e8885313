// Cost of making every sound stand-in (the build step make_sounds runs them in parallel; here one after another).
#include <benchmark/benchmark.h>

#include "ClipRecipes.h"
#include "platform/WavFile.h"

namespace {

void BM_SynthesiseEveryClip(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const synth::ClipRecipes::Recipe& r : synth::ClipRecipes::all()) {
            const synth::Track t = r.make();
            bytes += plat::WavFile::encode(t.samples(), synth::kRate).size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace
