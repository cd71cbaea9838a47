#pragma once

#include <string>

namespace quorl {

// True for an existing entry that is not a folder. The path is taken literally: '*' and '?' are
// ordinary characters in names here.
bool FileIsThere(const std::string& path);

}  // namespace quorl
