#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "game/executableformat.h"
#include "game/startproblem.h"

namespace quorl {

// 2001-08-27 19:41:32 as a packed file date; older game executables cannot be started.
constexpr std::int32_t kGameVersionDate = 723230000;

// A time as a packed local date and time (date in the high 16 bits, time in two-second steps in
// the low 16), read as a signed number; -1 for a time the packing cannot hold.
std::int32_t packFileDate(std::time_t mtime);

struct FoundGame {
    std::string executable;  // under the name it really has
    ExecutableFormat format;
    StartProblem problem;

    bool playable() const { return problem == StartProblem::none; }
};

// The game in the program folder, when it is there: its executable is present and new enough,
// and its library is in the program folder or in the system folders under systemRoot that
// systemLibraryFolders() names (gameSystemRoot() for the running system). Names are found
// whatever their case.
std::optional<FoundGame> findGame(const std::string& programFolder, const std::string& systemRoot);

}  // namespace quorl
