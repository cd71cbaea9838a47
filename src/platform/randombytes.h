#pragma once

#include <span>

namespace quorl {

// Fills bytes from the system's random source; throws IoError where it gives none.
void fillRandomBytes(std::span<unsigned char> bytes);

}  // namespace quorl
