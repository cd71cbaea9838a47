#include "platform/posix/savetarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/ioerror.h"

namespace quorl {
namespace {

// As many links as the system follows in one path before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// In another user's folder that user may plant any link, and in a shared sticky folder anyone
// may: there only the user's own links are trusted, and in the sticky folder the folder owner's.
bool mayFollow(const struct stat& link, const std::string& folder) {
    if (link.st_uid == ::geteuid()) return true;
    struct stat parent {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &parent) != 0) {
        throw IoError::fromErrno(errno);
    }
    if (parent.st_uid != ::geteuid() && parent.st_uid != 0) return false;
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

// The path's parts, last first, for a walk that takes them from the back.
void pushPartsReversed(std::string_view path, std::vector<std::string>& parts) {
    std::vector<std::string> inOrder;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) inOrder.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    parts.insert(parts.end(), inOrder.rbegin(), inOrder.rend());
}

// The folders walked so far, none of them a link, so that ".." may simply step back.
class ResolvedFolder {
  public:
    explicit ResolvedFolder(bool absolute) : mAbsolute(absolute) {}

    void restartAtRoot() {
        mAbsolute = true;
        mFolders.clear();
    }
    void enter(const std::string& name) { mFolders.push_back(name); }
    void leave() {
        if (!mFolders.empty() && mFolders.back() != "..") {
            mFolders.pop_back();
        } else if (!mAbsolute) {
            mFolders.emplace_back("..");  // above where a relative path starts; "/.." is "/"
        }
    }
    // Ends in '/' or is empty (the current folder).
    std::string path() const {
        std::string folder = mAbsolute ? "/" : "";
        for (const std::string& name : mFolders) folder += name + '/';
        return folder;
    }

  private:
    bool mAbsolute;
    std::vector<std::string> mFolders;
};

}  // namespace

std::string resolveSaveTarget(const std::string& path, LastPart lastPart) {
    if (path.empty()) throw IoError::fromErrno(ENOENT);
    // A name that ends in '/' or in a "." or ".." part stands for a folder.
    if (path.back() == '/') throw IoError::fromErrno(EISDIR);
    ResolvedFolder folder(path.front() == '/');
    std::vector<std::string> pending;
    pushPartsReversed(path, pending);
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        const bool last = pending.empty();
        if (part == "." || part == "..") {
            if (last) throw IoError::fromErrno(EISDIR);
            if (part == "..") folder.leave();
            continue;
        }
        const std::string here = folder.path() + part;
        struct stat entry {};
        if (::lstat(here.c_str(), &entry) != 0) {
            if (errno == ENOENT && last) return here;  // a new file, or one a dangling link names
            throw IoError::fromErrno(errno);
        }
        if (S_ISLNK(entry.st_mode)) {
            if (last && lastPart == LastPart::noLink) throw IoError::fromErrno(EACCES);
            if (++links > kMaxLinks) throw IoError::fromErrno(ELOOP);
            if (!mayFollow(entry, folder.path())) throw IoError::fromErrno(EACCES);
            const std::string target = readLink(here, entry.st_size);
            if (target.empty()) throw IoError::fromErrno(ENOENT);
            if (target.front() == '/') folder.restartAtRoot();
            // A link to "folder/" or "." names a folder, as the path's own would.
            if (last && (target.back() == '/')) throw IoError::fromErrno(EISDIR);
            pushPartsReversed(target, pending);
            continue;
        }
        if (last) {
            if (S_ISDIR(entry.st_mode)) throw IoError::fromErrno(EISDIR);
            // A save would put a regular file in place of a pipe, a device or a socket.
            if (!S_ISREG(entry.st_mode)) throw IoError::fromErrno(EACCES);
            return here;
        }
        if (!S_ISDIR(entry.st_mode)) throw IoError::fromErrno(ENOTDIR);
        folder.enter(part);
    }
    throw IoError::fromErrno(EISDIR);  // not reached: the last part returns or throws
}

}  // namespace quorl
