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

IoError listingError(int error) {
    return IoError::fromErrno(error);
}

void sortByName(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
}

}  // namespace

FolderListing glanceAtFolder(const std::string& folder, std::size_t mostNames) {
    FolderListing listing;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return listing;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (listing.entries.size() == mostNames) {
            listing.cut = true;
            break;
        }
        FolderEntry found;
        found.name = name;
        unsigned char type = entry->d_type;
        struct stat info {};
        if (type == DT_UNKNOWN &&
            ::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        found.isFolder = type == DT_DIR;
        found.isFile = type == DT_REG;
        listing.entries.push_back(std::move(found));
    }
    sortByName(listing.entries);
    return listing;
}

FolderListing listFolder(const std::string& folder) {
    FolderListing listing;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        listing.error = listingError(errno);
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
    if (errno != 0) listing.error = listingError(errno);
    for (FolderEntry& entry : listing.entries) {
        struct stat info {};
        if (::fstatat(::dirfd(dir.get()), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            entry.isFolder = S_ISDIR(info.st_mode);
            entry.isFile = S_ISREG(info.st_mode);
        } else if (errno == ENOENT) {
            entry.gone = true;
        } else {
            entry.error = listingError(errno);
        }
    }
    sortByName(listing.entries);
    return listing;
}

}  // namespace quorl
