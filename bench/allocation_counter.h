// Counts the heap allocations of the benchmark program: each benchmark binary that links
// allocation_counter.cpp replaces the global operator new with one that counts.
#pragma once

#include <cstdint>

namespace Zorvikon::Bench {

// Allocations made by this program's thread so far.
std::uint64_t AllocationCount();

}  // namespace Zorvikon::Bench
