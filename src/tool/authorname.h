#pragma once

#include <string>
#include <string_view>

namespace quorl {

// The author name's code page 932 bytes as one line of UTF-8 that keeps every byte: a byte that
// does not decode and a control character become \xHH, and a backslash becomes \\, so the bytes
// can always be told back from the text.
std::string shownAuthorName(std::string_view cp932);

}  // namespace quorl
