#include "allocationcounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace quorl {

AllocationCounts& allocationCounts() {
    static AllocationCounts counts;
    return counts;
}

}  // namespace quorl

// Kept out of line: the compiler would otherwise pair an inlined free() with a new expression and
// warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    quorl::AllocationCounts& counts = quorl::allocationCounts();
    ++counts.count;
    counts.largest = std::max(counts.largest, size);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
