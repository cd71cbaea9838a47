#include "platform/readablefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/ioerror.h"
#include "platform/posix/filedescriptor.h"
#include "platform/posix/fileidentity.h"

namespace quorl {

std::optional<ReadableFile::Opened> ReadableFile::open(const std::string& path, Links links,
                                                       bool missingIsNoError) {
    // Non-blocking, so that a named pipe given as the path cannot hang the window in open().
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
    FileDescriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) {
        if (missingIsNoError && errno == ENOENT) return std::nullopt;
        throw IoError::fromErrno(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) throw IoError::fromErrno(errno);
    // Linux opens a folder, a pipe or a device for reading without complaint; none is a file.
    if (!S_ISREG(info.st_mode)) throw IoError::fromErrno(EACCES);
    return Opened{file.release(), identityOf(info)};
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : mHandle(std::exchange(other.mHandle, -1)), mIdentity(other.mIdentity) {}

ReadableFile::~ReadableFile() {
    if (mHandle >= 0) ::close(static_cast<int>(mHandle));
}

std::size_t ReadableFile::read(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::read(static_cast<int>(mHandle), out.data() + done, out.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IoError::fromErrno(errno);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

FileIdentity ReadableFile::identityNow() const {
    struct stat info {};
    if (::fstat(static_cast<int>(mHandle), &info) != 0) throw IoError::fromErrno(errno);
    return identityOf(info);
}

void ReadableFile::seek(std::uint64_t offset) {
    if (::lseek(static_cast<int>(mHandle), static_cast<off_t>(offset), SEEK_SET) < 0) {
        throw IoError::fromErrno(errno);
    }
}

}  // namespace quorl
