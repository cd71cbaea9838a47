#pragma once

#include <string>

namespace quorl {

// The game folder the user named, kept in the user's settings
// ($XDG_CONFIG_HOME/quorl-editor/quorl-editor.conf, [game] folder=...). Read and written without
// Qt's application object, before Qt starts.

// The remembered folder, ending in '/'; empty when none is remembered.
std::string rememberedGameFolder();

// Remembers folder, or forgets the remembered one when folder is empty. False when the settings
// could not be written.
bool rememberGameFolder(const std::string& folder);

}  // namespace quorl
