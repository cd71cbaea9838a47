#pragma once

#include <string>

#include "game/executableformat.h"

namespace quorl {

// What keeps a game that is here from starting.
enum class StartProblem {
    none,
    noWine,       // a Windows game, and no wine on PATH
    no32BitWine,  // a 32-bit Windows game, and the wine on PATH runs 64-bit programs only
};

// The problem in one line for the user, naming the Debian packages to install; empty for none.
std::string startProblemText(StartProblem problem, ExecutableFormat format);

// Where to put the game when none is found: as this system's hints say (gamePlaceHint for folder,
// the one the game was looked for in, and named, whether the user named it), or in a folder
// named as gameFolderSettingHint says.
std::string gameMissingText(const std::string& folder, bool named);

}  // namespace quorl
