#pragma once

#include <optional>
#include <string>

#include "game/gamecheck.h"

namespace quorl {

// Where the game is for this run. Its folder plays the program folder's part for everything the
// game needs: the executable is started from there, runs there, and the stage dialogs start
// there.
struct GameLocation {
    std::string folder;             // ends in '/'
    std::optional<FoundGame> game;  // when a game is there, whether or not it can start
    bool named = false;             // the folder is the one the user named
};

// The folder the user named (empty: none) when it is a folder and holds the game, or holds none
// while the program folder holds none either; otherwise the program folder.
GameLocation locateGame(const std::string& namedFolder, const std::string& programFolder,
                        const std::string& systemRoot);

}  // namespace quorl
