#pragma once

#include <string_view>

namespace quorl {

// True when the name ends in `extension` (given in lower case, with its '.') in any case of
// ASCII letters, and something stands before it: "A.LVX" and "b.lvx" are stage files, ".lvx"
// is not.
bool hasExtensionIgnoringCase(std::string_view name, std::string_view extension);

}  // namespace quorl
