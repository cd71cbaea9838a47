#include "platform/filerewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ioerror.h"
#include "platform/posix/filedescriptor.h"
#include "platform/posix/savetarget.h"

namespace quorl {
namespace {

struct Opened {
    int fd;
    bool created;
};

// Non-blocking, so that a named pipe planted under the name cannot hold the writer up.
constexpr int kOpenFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// A link under the name is refused as the file would be, rather than as a number.
IoError openError(int error) {
    return IoError::fromErrno(error == ELOOP ? EACCES : error);
}

Opened openTarget(const std::string& path) {
    // The name may come or go between the two tries; a second round settles it.
    for (int round = 0; round < 2; ++round) {
        const int fd = ::open(path.c_str(), kOpenFlags);
        if (fd >= 0) return {fd, false};
        if (errno != ENOENT) throw openError(errno);
        const int created = ::open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666);
        if (created >= 0) return {created, true};
        if (errno != EEXIST) throw openError(errno);
    }
    throw IoError::fromErrno(EEXIST);
}

void fill(int fd, std::span<const std::uint8_t> data) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw IoError::fromErrno(errno);
    // Another user's file that lets anyone write it is still not the caller's to fill.
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) throw IoError::fromErrno(EACCES);
    if (::ftruncate(fd, 0) != 0) throw IoError::fromErrno(errno);
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw IoError::fromErrno(written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace

void rewriteFile(const std::string& path, std::span<const std::uint8_t> data) {
    // The folders on the way are trusted as for any save; the file itself is never a link.
    const std::string resolved = resolveSaveTarget(path, LastPart::noLink);
    const Opened target = openTarget(resolved);
    FileDescriptor file(target.fd);
    try {
        fill(file.get(), data);
        file.close();
    } catch (...) {
        if (target.created) ::unlink(resolved.c_str());
        throw;
    }
}

}  // namespace quorl
