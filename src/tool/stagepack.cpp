#include "tool/stagepack.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "stage/ioerror.h"
#include "tool/extension.h"

namespace quorl {
namespace {

bool isStageName(const std::string& name) {
    return hasExtensionIgnoringCase(name, ".lvx");
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

std::string errorText(int error) {
    return IoError::fromErrno(error).what();
}

// An entry of a listed folder and what was found out about it.
struct FolderEntry {
    std::string name;
    bool isFolder = false;
    int statError = 0;
    bool mayBeAFolder = false;  // as far as the listing tells, where it could not be looked at
};

// The entries are looked at through the listed folder, not by their whole paths, so that a path
// longer than the system takes is still seen, and is named with its error where it is used.
std::vector<FolderEntry> listFolder(const std::string& folder, std::vector<PackEntry>& pack) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) {
        pack.push_back({folder, errorText(errno)});
        return {};
    }
    std::vector<FolderEntry> entries;
    errno = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        FolderEntry found{name};
        found.mayBeAFolder = entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN;
        entries.push_back(std::move(found));
        errno = 0;
    }
    if (errno != 0) pack.push_back({folder, errorText(errno)});
    for (FolderEntry& entry : entries) {
        struct stat info {};
        if (::fstatat(::dirfd(listing.get()), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) ==
            0) {
            entry.isFolder = S_ISDIR(info.st_mode);
        } else {
            entry.statError = errno;
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

void addFolder(const std::string& folder, std::vector<PackEntry>& pack) {
    // The listing is closed before going deeper, so that a deep tree holds no descriptor per level.
    for (const FolderEntry& entry : listFolder(folder, pack)) {
        const std::string path = joinPath(folder, entry.name);
        if (entry.statError == ENOENT) continue;  // gone since the listing
        if (entry.statError != 0) {
            // In a folder that may be listed but not entered nothing can be looked at.
            if (entry.mayBeAFolder || isStageName(entry.name)) {
                pack.push_back({path, errorText(entry.statError)});
            }
        } else if (entry.isFolder) {
            addFolder(path, pack);
        } else if (isStageName(entry.name)) {
            pack.push_back({path, std::nullopt});
        }
    }
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::vector<PackEntry> stagePack(const std::vector<std::string>& paths) {
    std::vector<PackEntry> pack;
    for (const std::string& path : paths) {
        // A folder named on the command line is listed even when the name is a link to it.
        if (isFolder(path)) {
            addFolder(path, pack);
        } else {
            pack.push_back({path, std::nullopt});
        }
    }
    return pack;
}

}  // namespace quorl
