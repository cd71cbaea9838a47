#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/executableformat.h"
#include "game/startproblem.h"

namespace quorl {

// How this system runs the Windows game; each system has its own file (src/game/<system>/).

// The root of the system the game runs on, whose folders are searched for what the game needs
// beside its own folder: the Wine prefix here ($WINEPREFIX, or ~/.wine). Windows names its own
// system folders, and has none.
std::string gameSystemRoot();

// The folders under systemRoot, each ending in '/', where the game itself would look for its
// library when it is not beside the game, for a game of this format: the prefix's system32 (and
// syswow64 for a 32-bit game) here; on Windows GetSystemWow64DirectoryW for a 32-bit game on a
// 64-bit Windows, GetSystemDirectoryW otherwise.
std::vector<std::string> systemLibraryFolders(const std::string& systemRoot,
                                              ExecutableFormat format);

// The folder, ending in '/', where the game's own installer put it on this system, when it is found
// there within a few milliseconds: in the Wine prefix's drive_c here, and only in a prefix that is
// the user's alone (files.h: isPrivateFolder), since what is found there is run.
std::optional<std::string> findInstalledGame(const std::string& systemRoot);

// What keeps a game of this format from starting on this system.
StartProblem startProblem(ExecutableFormat format);

// Where a missing game is to go, as the hints say it before gameFolderSettingHint, ending in
// "か、": into folder, the one it was looked for in, when the user named it or keeps their files
// there; here, for an editor installed in a folder the user does not own, under Wine instead, in
// the prefix that the editor searches.
std::string gamePlaceHint(const std::string& folder, bool named);

// How the user names the game's folder later on this system, as the hints say it: with
// --game-folder here; on Windows also on the installer's page for it, shown again when the
// installer runs again.
std::string gameFolderSettingHint();

}  // namespace quorl
