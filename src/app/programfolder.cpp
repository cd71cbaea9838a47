#include "app/programfolder.h"

namespace quorl {

std::string programFolderFromExecutable(const std::string& executablePath) {
    std::string folder = executablePath;
    // A bare name has no separator to cut at and is kept whole.
    const std::size_t last = folder.rfind('/');
    if (last != std::string::npos) {
        folder.erase(last + 1);
    }
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace quorl
