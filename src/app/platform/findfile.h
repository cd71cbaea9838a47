#pragma once

#include <optional>
#include <string>

namespace quorl {

// The path of the file named name in folder (which ends in '/') whatever the case of its letters,
// under the name it really has; the exact name wins, then the first match in byte order.
// Windows ignores case in file names, and its programs unpacked here often carry lower case.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name);

}  // namespace quorl
