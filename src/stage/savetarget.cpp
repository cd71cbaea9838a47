#include "stage/savetarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "stage/ioerror.h"
#include "stage/stagepath.h"

namespace quorl {
namespace {

// As many links as the system follows in one path before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// In a shared sticky folder anyone may plant a link; only the user's own links and the folder
// owner's are trusted there.
bool mayFollow(const struct stat& link, const std::string& folder) {
    if (link.st_uid == ::geteuid()) return true;
    struct stat parent {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &parent) != 0) {
        throw IoError::fromErrno(errno);
    }
    const bool sharedSticky = (parent.st_mode & S_ISVTX) && (parent.st_mode & S_IWOTH);
    return !sharedSticky || link.st_uid == parent.st_uid;
}

std::string readLink(const std::string& path, off_t sizeHint) {
    std::vector<char> buffer(static_cast<std::size_t>(sizeHint > 0 ? sizeHint : 255) + 1);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) throw IoError::fromErrno(errno);
        if (static_cast<std::size_t>(length) < buffer.size())
            return {buffer.data(), buffer.data() + length};
        buffer.resize(buffer.size() * 2);  // the link changed since lstat(); read it again
    }
}

}  // namespace

std::string resolveSaveTarget(const std::string& path) {
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat entry {};
        if (::lstat(current.c_str(), &entry) != 0) {
            if (errno == ENOENT) return current;  // a new file, or one a dangling link names
            throw IoError::fromErrno(errno);
        }
        if (S_ISDIR(entry.st_mode)) throw IoError::fromErrno(EISDIR);
        if (S_ISREG(entry.st_mode)) return current;
        // A save would put a regular file in place of a pipe, a device or a socket.
        if (!S_ISLNK(entry.st_mode)) throw IoError::fromErrno(EACCES);

        if (links == kMaxLinks) throw IoError::fromErrno(ELOOP);
        const std::string folder = splitStagePath(current).folder;
        if (!mayFollow(entry, folder)) throw IoError::fromErrno(EACCES);
        const std::string target = readLink(current, entry.st_size);
        current = !target.empty() && target.front() == '/' ? target : folder + target;
    }
}

}  // namespace quorl
