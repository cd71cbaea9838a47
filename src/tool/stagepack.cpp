#include "tool/stagepack.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "stage/ioerror.h"
#include "tool/extension.h"

namespace quorl {
namespace {

bool isFolder(const std::string& path, bool followLink) {
    struct stat info {};
    const int result = followLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    return result == 0 && S_ISDIR(info.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

void addFolder(const std::string& folder, std::vector<PackEntry>& pack) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) {
        pack.push_back({folder, IoError::fromErrno(errno).what()});
        return;
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    if (errno != 0) pack.push_back({folder, IoError::fromErrno(errno).what()});
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = joinPath(folder, name);
        if (isFolder(path, false)) {
            addFolder(path, pack);
        } else if (hasExtensionIgnoringCase(name, ".lvx")) {
            pack.push_back({path, std::nullopt});
        }
    }
}

}  // namespace

std::vector<PackEntry> stagePack(const std::vector<std::string>& paths) {
    std::vector<PackEntry> pack;
    for (const std::string& path : paths) {
        // A folder named on the command line is listed even when the name is a link to it.
        if (isFolder(path, true)) {
            addFolder(path, pack);
        } else {
            pack.push_back({path, std::nullopt});
        }
    }
    return pack;
}

}  // namespace quorl
