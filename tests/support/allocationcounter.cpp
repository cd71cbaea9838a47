#include "allocationcounter.h"

#include <malloc.h>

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
    if (size > counts.failAbove) throw std::bad_alloc();
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    counts.live += static_cast<long long>(::malloc_usable_size(p));
    counts.peak = std::max(counts.peak, counts.live);
    return p;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    quorl::allocationCounts().live -= static_cast<long long>(::malloc_usable_size(p));
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
