#pragma once

#include <string>

namespace quorl {

// The file a save to path replaces: path itself, or where its symbolic links lead. A link that
// the user does not own, in a sticky folder that others may write, is followed only when the
// folder's owner owns it (the rule the system's protected links apply); anything else is refused
// with access denied, as is an existing target that is a folder, a pipe, a device or a socket.
// The result may name no file yet. Throws IoError.
std::string resolveSaveTarget(const std::string& path);

}  // namespace quorl
