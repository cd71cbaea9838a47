#pragma once

#include <string>
#include <vector>

namespace quorl {

// The game folder the user named, kept in the user's settings
// (usersettings.h; [game] folder=...). Read and written without
// Qt's application object, before Qt starts.

// The remembered folder, ending in '/'; empty when none is remembered, or one that is not an
// absolute path.
std::string rememberedGameFolder();

// Remembers folder, or forgets the remembered one when folder is empty. False when the settings
// could not be written, or the folder is not an absolute path (nothing is remembered then).
bool rememberGameFolder(const std::string& folder);

// The folders stage files were last loaded from or saved to, latest first ([stages] recent=...),
// and the list remembered in their place.
std::vector<std::string> rememberedStageFolders();
bool rememberStageFolders(const std::vector<std::string>& folders);

}  // namespace quorl
