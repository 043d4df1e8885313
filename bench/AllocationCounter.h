// Counts the heap allocations of the benchmark program, so that a benchmark can report them per frame.
#pragma once

#include <cstddef>

namespace bench {

// Every operator new made by this program so far.
std::size_t allocations();

}  // namespace bench
