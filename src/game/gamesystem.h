#pragma once

#include <string>
#include <vector>

#include "game/executableformat.h"
#include "game/startproblem.h"

namespace quorl {

// How this system runs the Windows game; each system has its own file (src/game/<system>/).

// The root of the system the game runs on, whose folders are searched for what the game needs
// beside its own folder: the Wine prefix here ($WINEPREFIX, or ~/.wine).
std::string gameSystemRoot();

// The folders under systemRoot, each ending in '/', where the game itself would look for its
// library when it is not beside the game, for a game of this format.
std::vector<std::string> systemLibraryFolders(const std::string& systemRoot,
                                              ExecutableFormat format);

// What keeps a game of this format from starting on this system.
StartProblem startProblem(ExecutableFormat format);

}  // namespace quorl
