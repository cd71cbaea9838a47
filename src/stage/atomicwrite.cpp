#include "stage/atomicwrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "stage/filedescriptor.h"
#include "stage/ioerror.h"
#include "stage/savetarget.h"
#include "stage/stagepath.h"

namespace quorl {
namespace {

// Hidden, recognisable and short whatever the target's name, so that a name near the system's
// limit of 255 bytes still leaves room for it.
constexpr std::string_view kTemporaryPrefix = ".quorl-save-";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kRandomAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kRandomLength &&
           name.starts_with(kTemporaryPrefix) &&
           name.find_first_not_of(kRandomAlphabet, kTemporaryPrefix.size()) == std::string::npos;
}

// Each save holds an exclusive flock on its temporary file from creation until after the rename,
// so a file whose lock can be taken belongs to a save that is gone.
bool heldByALiveSave(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0;
}

// Opened for writing where it may be, as NFS grants an exclusive flock only on such a descriptor
// (on one opened for reading every leftover would look held); read-only for a temporary file that
// took the mode of a target the user may read but not write.
int openLeftover(int dirFd, const char* name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::openat(dirFd, name, O_WRONLY | kFlags);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::openat(dirFd, name, O_RDONLY | kFlags);
}

// A save killed between creating its temporary file and the rename leaves a whole copy behind;
// only the user's own regular files of that name are the editor's, and only those no save of this
// or another process is writing now.
void removeLeftovers(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;  // the save itself reports what is wrong with the folder
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        const FileDescriptor file(openLeftover(dirFd, entry->d_name));
        struct stat info {};
        if (file.get() >= 0 && ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && !heldByALiveSave(file.get())) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

std::string randomSuffix() {
    unsigned char random[kRandomLength];
    if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) {
        throw IoError::fromErrno(errno);
    }
    std::string suffix;
    for (unsigned char byte : random) suffix += kRandomAlphabet[byte % kRandomAlphabet.size()];
    return suffix;
}

struct Temporary {
    std::string path;
    int fd;
};

// The lock is taken after the file exists, so another save's cleanup may remove the file in
// between; the path must still name the locked file, or the save starts over with a new name.
bool pathStillNames(const std::string& path, int fd) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Created like any new file (mode 0666 less the umask), never over an existing one, and locked
// against the cleanup of other saves. nullopt when the folder takes no new file.
std::optional<Temporary> createTemporary(const std::string& folder) {
    for (;;) {
        const std::string path = folder + std::string(kTemporaryPrefix) + randomSuffix();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            if (errno == EACCES || errno == EPERM) return std::nullopt;
            throw IoError::fromErrno(errno);
        }
        int locked = 0;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        const int error = errno;
        // A file system without locks (NFS without its lock daemon, say) still takes the save. The
        // cleanup of another save may then remove this file, which only matters for two saves at
        // once in one folder there.
        const bool noLocks = locked != 0 && (error == ENOLCK || error == EOPNOTSUPP);
        if ((locked == 0 || noLocks) && pathStillNames(path, fd)) return Temporary{path, fd};
        ::close(fd);
        if (locked != 0 && !noLocks) throw IoError::fromErrno(error);
    }
}

// One write() may end short without an error on a nearly full disk; the next one says why.
void writeAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw IoError::fromErrno(errno);
        }
        if (written == 0) throw IoError::fromErrno(EIO);
        done += static_cast<std::size_t>(written);
    }
}

// The fallback for a folder the user may not write: overwrite, then cut to the new length, so that
// data no longer than the old needs no new room on the disk.
void writeInPlace(const std::string& target, std::span<const std::uint8_t> data) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.get() < 0) throw IoError::fromErrno(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) throw IoError::fromErrno(errno);
    // The name was resolved to a regular file, but another program may have swapped it since.
    if (!S_ISREG(info.st_mode)) throw IoError::fromErrno(EACCES);
    writeAll(file.get(), data);
    if (::ftruncate(file.get(), static_cast<off_t>(data.size())) != 0 ||
        ::fdatasync(file.get()) != 0) {
        throw IoError::fromErrno(errno);
    }
    file.close();
}

}  // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data) {
    const std::string target = resolveSaveTarget(path);
    const std::string folder = splitStagePath(target).folder;
    const std::string folderToOpen = folder.empty() ? "./" : folder;

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A rename would replace a file the user may not write; its own mode must count.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        throw IoError::fromErrno(errno);
    }

    removeLeftovers(folderToOpen);
    const std::optional<Temporary> temporary = createTemporary(folder);
    if (!temporary) {
        if (!exists) throw IoError::fromErrno(EACCES);
        writeInPlace(target, data);
        return;
    }
    // The lock lives as long as any descriptor of the open file, so a duplicate holds it past the
    // checked close until the rename is done.
    const FileDescriptor lock(temporary->fd);
    try {
        FileDescriptor file(::dup(lock.get()));
        if (file.get() < 0) throw IoError::fromErrno(errno);
        // The replaced file keeps its permissions, as an edit in place would.
        if (exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0) {
            throw IoError::fromErrno(errno);
        }
        writeAll(file.get(), data);
        if (::fdatasync(file.get()) != 0) throw IoError::fromErrno(errno);
        file.close();
        if (::rename(temporary->path.c_str(), target.c_str()) != 0) {
            throw IoError::fromErrno(errno);
        }
    } catch (...) {
        ::unlink(temporary->path.c_str());
        throw;
    }
}

}  // namespace quorl
