#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "edit/recoverycopy.h"

// Whatever the bytes, a copy is refused or read whole, and a copy read is written back to the same
// bytes: nothing of it is lost or made up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto copy = quorl::parseRecoveryCopy(bytes);
    if (!copy) return 0;
    if (copy->difficulty < 0 || copy->difficulty > 5) std::abort();
    const auto again = quorl::serializeRecoveryCopy(*copy);
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
    return 0;
}
