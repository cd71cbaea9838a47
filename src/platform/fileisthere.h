#pragma once

#include <string>

namespace quorl {

// True for an existing regular file, links followed. Anything else (a folder, a named pipe, a
// device) is no file the editor may read or start: a pipe named like the game would hang whoever
// opens it. The path is taken literally: '*' and '?' are ordinary characters in names here.
bool FileIsThere(const std::string& path);

}  // namespace quorl
