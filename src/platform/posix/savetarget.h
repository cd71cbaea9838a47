#pragma once

#include <string>

namespace quorl {

// The file a save to path replaces: path itself, or where its symbolic links lead, with every
// link met on the way resolved: the last part's and those of the folders above it. A link that
// the user does not own is never followed in a folder of another user's (the system's excepted);
// in a sticky folder that others may write it is followed only when the folder's owner owns it
// (the rule the system's protected links apply to the last part alone); anything else is
// refused with access denied, as is an existing target that is a folder, a pipe,
// a device or a socket. The result holds no link, so the save does not depend on the system's
// rule; it may name no file yet. Throws IoError.
//
// With LastPart::noLink, a link in the last part is refused as access denied, whoever owns it:
// for a writer that never follows a link to the file itself.
enum class LastPart { mayBeLink, noLink };
std::string resolveSaveTarget(const std::string& path, LastPart last = LastPart::mayBeLink);

}  // namespace quorl
