// A child process that repeats some work until it is killed at a chosen moment, for tests of what a kill leaves.
#pragma once

#include <chrono>
#include <functional>

namespace test {

class KilledChild {
public:
    // In a child process: `prepare` once, then `round` over and over, each finished round reporting the number it
    // gives through a pipe (a round that fails ends the child). The child is killed once `reports` rounds have
    // been reported and `delay` more has passed. Gives the number of the last round reported (0 for none), or -1
    // when the child ended by itself.
    static int run(const std::function<void()>& prepare, const std::function<int()>& round, int reports,
                   std::chrono::microseconds delay);
};

}  // namespace test
