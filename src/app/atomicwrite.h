#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorl {

// Replaces the file at path with data atomically: the data goes to a temporary file in the same
// folder that is renamed over the old one only when every byte is written. On any failure the
// previous file is intact and IoError is thrown with the user's text.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data);

}  // namespace quorl
