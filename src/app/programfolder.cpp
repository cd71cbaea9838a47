#include "app/programfolder.h"

namespace quorl {

std::string programFolderFromExecutable(const std::string& executablePath) {
    // Everything up to and including the last separator; a bare name has no folder part.
    const std::size_t last = executablePath.rfind('/');
    std::string folder =
        last == std::string::npos ? std::string() : executablePath.substr(0, last + 1);
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace quorl
