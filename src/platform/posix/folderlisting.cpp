#include "platform/folderlisting.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/ioerror.h"

namespace quorl {
namespace {

std::string errorText(int error) {
    return IoError::fromErrno(error).what();
}

}  // namespace

FolderListing listFolder(const std::string& folder) {
    FolderListing listing;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        listing.error = errorText(errno);
        return listing;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        FolderEntry found;
        found.name = name;
        found.mayBeAFolder = entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN;
        listing.entries.push_back(std::move(found));
        errno = 0;
    }
    if (errno != 0) listing.error = errorText(errno);
    for (FolderEntry& entry : listing.entries) {
        struct stat info {};
        if (::fstatat(::dirfd(dir.get()), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            entry.isFolder = S_ISDIR(info.st_mode);
        } else if (errno == ENOENT) {
            entry.gone = true;
        } else {
            entry.error = errorText(errno);
        }
    }
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return listing;
}

}  // namespace quorl
