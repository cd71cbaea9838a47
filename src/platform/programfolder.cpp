#include "platform/programfolder.h"

#include <QByteArrayView>

namespace quorl {

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string programFolderFromExecutable(const std::string& executablePath) {
    // Everything up to and including the last separator; a bare name has no folder part.
    const std::size_t last = executablePath.rfind('/');
    return withSeparator(last == std::string::npos ? std::string()
                                                   : executablePath.substr(0, last + 1));
}

std::string firstStageFolder(const std::string& programFolder, const std::string& workingFolder) {
    return QByteArrayView(programFolder).isValidUtf8() ? programFolder : workingFolder;
}

}  // namespace quorl
