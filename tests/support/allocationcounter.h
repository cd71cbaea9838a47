#pragma once

#include <cstddef>

namespace quorl {

// What the test program has allocated through operator new since the counts were last reset.
// Linking allocationcounter.cpp replaces the global operator new and delete for the whole program.
struct AllocationCounts {
    std::size_t count = 0;
    std::size_t largest = 0;  // the largest single request
};

AllocationCounts& allocationCounts();

}  // namespace quorl
