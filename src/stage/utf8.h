#pragma once

#include <cstddef>
#include <string_view>

namespace quorl {

// File names on Linux are bytes; this tells the parts that read as UTF-8 text from the others.

// Length of the well-formed UTF-8 sequence that starts `text` (1 to 4), or 0 when its first bytes
// are not one: a stray trail byte, an overlong form, a surrogate, a code above U+10FFFF, a cut.
std::size_t utf8SequenceLength(std::string_view text);

}  // namespace quorl
