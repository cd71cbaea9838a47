#pragma once

#include <optional>
#include <string>

#include "game/executableformat.h"
#include "game/startproblem.h"

namespace quorl {

// The program that runs Windows programs here: the first executable "wine" in a folder of PATH
// named from the root, as an absolute path; empty and relative entries are passed over.
std::optional<std::string> wineProgram();

// Whether that wine can run 32-bit Windows programs, from the layout it is installed in (links
// followed):
// - Debian's: a script, with the loaders in ../lib/wine beside it: the 32-bit one ("wine", from
//   wine32:i386) must be there as well as the 64-bit one ("wine64"), which is what the script
//   itself tests;
// - a loader itself: a 32-bit ELF program can; a 64-bit one only in a build that carries its
//   32-bit Windows side, ../lib/wine/i386-windows or ../lib64/wine/i386-windows.
// A layout it does not recognise counts as able: it may well be, and Wine then says why not.
bool runs32BitPrograms(const std::string& wine);

// For a game of this format, with this wine (none: no wine on PATH).
StartProblem startProblem(ExecutableFormat format, const std::optional<std::string>& wine);

}  // namespace quorl
