#pragma once

#include <cstddef>
#include <limits>

namespace quorl {

// What the test program has allocated through operator new since the counts were last reset.
// Linking allocationcounter.cpp replaces the global operator new and delete for the whole program.
struct AllocationCounts {
    std::size_t count = 0;
    std::size_t largest = 0;  // the largest single request
    long long live = 0;       // bytes allocated less bytes freed: negative once older blocks go
    long long peak = 0;       // the most that `live` reached
    // A larger request throws std::bad_alloc, as it would when the memory is used up.
    std::size_t failAbove = std::numeric_limits<std::size_t>::max();
};

AllocationCounts& allocationCounts();

}  // namespace quorl
