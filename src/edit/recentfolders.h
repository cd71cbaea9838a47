#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorl {

// How many of the folders last loaded from or saved to the stage dialogs remember.
constexpr std::size_t kRecentFolders = 8;

// Puts folder first in the list of recent folders, latest first, once, and drops the oldest past
// the limit.
void putFirst(std::vector<std::string>& folders, const std::string& folder);

}  // namespace quorl
