// Cost of the pointer on a full level scene: the hit test alone at points all over the screen, and the frames
// that carry a press, a drag or a release.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "AllocationCounter.h"
#include "FrameTimes.h"
#include "LevelSession.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace {

using bench::LevelSession;

// A 16x9 grid of points over the whole screen, row by row.
std::vector<eng::Vec2> screenGrid() {
    std::vector<eng::Vec2> points;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x)
            points.push_back({(static_cast<float>(x) + 0.5f) * eng::Screen::width / 16,
                              (static_cast<float>(y) + 0.5f) * eng::Screen::height / 9});
    return points;
}

// One hit test per iteration, at the next point of the grid, with four customers at the counter. Argument: the
// level, whose restaurant gives the kitchen.
void BM_LevelRaycast(benchmark::State& state) {
    LevelSession s(1, LevelSession::kEndless, LevelSession::kEndless, static_cast<int>(state.range(0)));
    if (!s.fillCounter()) return state.SkipWithError("the counter never filled");
    const std::vector<eng::Vec2> grid = screenGrid();
    const eng::Input& input = s.engine().input();
    std::size_t i = 0;
    long hits = 0, calls = 0;
    const std::size_t before = bench::allocations();
    for (auto _ : state) {
        hits += input.raycast(grid[i]) != nullptr;
        i = (i + 1) % grid.size();
        ++calls;
    }
    const double made = static_cast<double>(bench::allocations() - before);
    state.counters["allocationsPerCall"] = made / static_cast<double>(std::max(calls, 1L));
    state.counters["hitShare"] = static_cast<double>(hits) / static_cast<double>(std::max(calls, 1L));
}
BENCHMARK(BM_LevelRaycast)->Arg(12)->Arg(31)->Arg(71)->Arg(161)->Unit(benchmark::kMicrosecond);

// Every frame carries one pointer event of a gesture that presses at the next point of the grid, drags 40 units
// in four moves and lets go; what it presses reacts as it would to a player. Each iteration is one frame.
void BM_LevelPointerFrame(benchmark::State& state) {
    LevelSession s(1, LevelSession::kEndless, LevelSession::kEndless, static_cast<int>(state.range(0)));
    if (!s.fillCounter()) return state.SkipWithError("the counter never filled");
    const std::vector<eng::Vec2> grid = screenGrid();
    eng::Input& input = s.engine().input();
    constexpr int kGestureFrames = 6;  // down, four moves, up
    long frame = 0;
    bench::FrameTimes times(state);
    for (auto _ : state) {
        const int step = static_cast<int>(frame % kGestureFrames);
        const eng::Vec2 at = grid[static_cast<std::size_t>(frame / kGestureFrames) % grid.size()] +
                             eng::Vec2{10.0f * static_cast<float>(std::min(step, 4)), 0};
        if (step == 0) input.queuePointerDown(at);
        else if (step < kGestureFrames - 1) input.queuePointerMove(at);
        else input.queuePointerUp(at);
        ++frame;
        times.step(s);
    }
    times.report();
}
BENCHMARK(BM_LevelPointerFrame)
    ->Arg(12)
    ->Arg(31)
    ->Arg(71)
    ->Arg(161)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000);

}  // namespace
