#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace quorl {

// 2001-08-27 19:41:32 as a packed file date; older game executables cannot be started.
constexpr std::int32_t kGameVersionDate = 723230000;

// A time as a packed local date and time (date in the high 16 bits, time in two-second steps in
// the low 16), read as a signed number; -1 for a time the packing cannot hold.
std::int32_t packFileDate(std::time_t mtime);

// The system folder of the Wine prefix the Windows game runs in.
std::string systemFolder();

// The game's executable under the name it really has, when the game can be played: the executable
// is present and new enough, its library is in the program folder or in the system folder, and a
// Windows program has wine to run it. Names are found whatever their case.
std::optional<std::string> findPlayableGame(const std::string& programFolder,
                                            const std::string& systemFolder);

}  // namespace quorl
