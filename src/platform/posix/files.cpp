#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/ioerror.h"

namespace quorl {

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool entryExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::time_t> modificationTime(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info.st_mtime;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

bool moveWithoutReplacing(const std::string& from, const std::string& to) {
    // link() never replaces a file, so an entry that appeared there meanwhile is kept.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

bool renameReplacing(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool isLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool isPrivateFolder(const std::string& folder) {
    const uid_t me = ::geteuid();
    const std::string own = folder.substr(0, folder.size() - 1);
    struct stat info {};
    // A relative path names another folder from each working folder.
    if (own.empty() || own.front() != '/' || ::lstat(own.c_str(), &info) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != me || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return false;
    }
    // Whoever may write a folder above could put another in this one's place.
    for (std::size_t end = own.rfind('/'); end != std::string::npos && end > 0;
         end = own.rfind('/', end - 1)) {
        const std::string above = own.substr(0, end);
        if (::stat(above.c_str(), &info) != 0 || (info.st_uid != me && info.st_uid != 0)) {
            return false;
        }
        const bool othersMayWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        if (othersMayWrite && !(info.st_mode & S_ISVTX)) return false;
    }
    return true;
}

void makeFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1); end != std::string::npos;
         end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) throw IoError::fromErrno(errno);
    }
}

}  // namespace quorl
