#pragma once

#include <optional>
#include <string>

namespace quorl {

// The path of the file named name in folder (which ends in '/') whatever the case of its letters,
// under the name it really has; the exact name wins, then the first match in byte order.
// Windows ignores case in file names, and its programs unpacked here often carry lower case.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name);

// The file beside path with its extension changed to extension (".DID"), found whatever the case
// of that extension's letters, as findFileIgnoringCase finds names; the path with the extension
// as given when there is no such file. Stage packs made on Windows often carry "low.lvx" beside
// "low.did".
std::string companionFile(const std::string& path, const std::string& extension);

}  // namespace quorl
