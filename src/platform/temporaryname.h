#pragma once

#include <string>
#include <string_view>

namespace quorl {

// The names of a save's temporary files: hidden, recognisable and short whatever the target's
// name, so that a name near the system's limit of 255 bytes still leaves room for one.

// A fresh random name, ".quorl-save-" and six letters or digits; throws IoError where the system
// gives no random bytes.
std::string newTemporaryName();

// Whether name is one that newTemporaryName() could have given.
bool isTemporaryName(std::string_view name);

}  // namespace quorl
