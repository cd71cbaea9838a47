#include "allocationcounter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quorl {

AllocationCounts& allocationCounts() {
    static AllocationCounts counts;
    return counts;
}

}  // namespace quorl

// Kept out of line: the compiler would otherwise pair an inlined free() with a new expression and
// warn of a mismatch.
namespace {

// Each block carries its size in front of it, so that the counts need no call of a particular C
// library; the header keeps the block aligned as malloc's own.
constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    quorl::AllocationCounts& counts = quorl::allocationCounts();
    ++counts.count;
    counts.largest = std::max(counts.largest, size);
    if (size > counts.failAbove || size > SIZE_MAX - kHeader) throw std::bad_alloc();
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (block == nullptr) throw std::bad_alloc();
    std::memcpy(block, &size, sizeof size);
    counts.live += static_cast<long long>(size);
    counts.peak = std::max(counts.peak, counts.live);
    return block + kHeader;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    unsigned char* block = static_cast<unsigned char*>(p) - kHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    quorl::allocationCounts().live -= static_cast<long long>(size);
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
