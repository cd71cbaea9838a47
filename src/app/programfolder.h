#pragma once

#include <string>

namespace quorl {

// The folder of the running executable, always ending in '/': where the game is looked for and
// the first stage folder.
std::string programFolderFromExecutable(const std::string& executablePath);

}  // namespace quorl
