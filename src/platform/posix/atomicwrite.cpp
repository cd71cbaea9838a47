#include "platform/atomicwrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/ioerror.h"
#include "platform/posix/filedescriptor.h"
#include "platform/posix/fileidentity.h"
#include "platform/posix/newfilemode.h"
#include "platform/posix/savecalls.h"
#include "platform/posix/savetarget.h"
#include "platform/temporaryname.h"

namespace quorl {
namespace {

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

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Only the user's own regular files of the name are the editor's. Anything else is never opened:
// opening a named pipe for writing would give its reader an end of file.
bool mayBeALeftover(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// A save killed between creating its temporary file and the rename leaves a whole copy behind;
// it is removed unless a save of this or another process is writing it now.
void removeLeftovers(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;  // the save itself reports what is wrong with the folder
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat named {};
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !mayBeALeftover(named)) {
            continue;
        }
        const FileDescriptor file(openLeftover(dirFd, entry->d_name));
        struct stat opened {};
        if (file.get() >= 0 && ::fstat(file.get(), &opened) == 0 && sameFile(named, opened) &&
            mayBeALeftover(opened) && !heldByALiveSave(file.get())) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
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
           sameFile(opened, named);
}

// 0, or the errno of the failure.
int lockWithoutWaiting(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// New names tried before a save gives up. A name fails when it is taken, when the cleanup of
// another save removed the new file, or when another process locked it first.
constexpr int kNameAttempts = 100;

// Created never over an existing file, with mode 0600 until it is written, and locked against
// the cleanup of other saves. nullopt when the folder takes no new file.
std::optional<Temporary> createTemporary(const std::string& folder, const SaveCalls& calls) {
    for (int attempt = 1;; ++attempt) {
        const std::string path = folder + newTemporaryName();
        const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EACCES || errno == EPERM) return std::nullopt;
            if (errno != EEXIST || attempt == kNameAttempts) throw IoError::fromErrno(errno);
            continue;
        }
        int error = lockWithoutWaiting(fd);
        // A file system without locks (NFS without its lock daemon, say) still takes the save. The
        // cleanup of another save may then remove this file, which only matters for two saves at
        // once in one folder there.
        if (error == ENOLCK || error == EOPNOTSUPP) error = 0;
        const bool stillNamed = pathStillNames(path, fd);
        if (error == 0 && stillNamed) return Temporary{path, fd};
        // Whoever holds the lock cannot make the save wait for it: the file is given up.
        if (error == EWOULDBLOCK && stillNamed) ::unlink(path.c_str());
        ::close(fd);
        if (error != 0 && error != EWOULDBLOCK) throw IoError::fromErrno(error);
        if (attempt == kNameAttempts) throw IoError::fromErrno(error != 0 ? error : ENOENT);
    }
}

// One write() may end short without an error on a nearly full disk; the next one says why.
void writeAll(const SaveCalls& calls, int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = calls.write(fd, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw IoError::fromErrno(errno);
        }
        if (written == 0) throw IoError::fromErrno(EIO);
        done += static_cast<std::size_t>(written);
    }
}

// Every piece written whole; the number of bytes written.
std::uint64_t writePieces(const SaveCalls& calls, int fd, const SavePieces& content) {
    std::uint64_t total = 0;
    content([&](std::span<const std::uint8_t> piece) {
        writeAll(calls, fd, piece);
        total += piece.size();
    });
    return total;
}

FileIdentity identityOfOpen(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw IoError::fromErrno(errno);
    return identityOf(info);
}

// The fallback for a folder the user may not write: overwrite, then cut to the new length, so that
// data no longer than the old needs no new room on the disk.
FileIdentity writeInPlace(const std::string& target, const SavePieces& content,
                          const std::optional<FileIdentity>& copiedFrom, const SaveCalls& calls) {
    FileDescriptor file(
        calls.open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0));
    if (file.get() < 0) throw IoError::fromErrno(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) throw IoError::fromErrno(errno);
    // The name was resolved to a regular file, but another program may have swapped it since.
    if (!S_ISREG(info.st_mode)) throw IoError::fromErrno(EACCES);
    const FileIdentity before = identityOf(info);
    if (copiedFrom && copiedFrom->device == before.device && copiedFrom->inode == before.inode) {
        throw IoError::nameRestOntoItself();
    }
    const std::uint64_t size = writePieces(calls, file.get(), content);
    if (::ftruncate(file.get(), static_cast<off_t>(size)) != 0 ||
        calls.fdatasync(file.get()) != 0) {
        throw IoError::fromErrno(errno);
    }
    const FileIdentity written = identityOfOpen(file.get());
    file.close();
    return written;
}

}  // namespace

const SaveCalls& systemSaveCalls() {
    static const SaveCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::write,
        ::fchmod,
        ::fdatasync,
        ::rename,
    };
    return calls;
}

FileIdentity writePiecesAtomically(const std::string& path, const SavePieces& content,
                                   const std::optional<FileIdentity>& copiedFrom,
                                   const SaveCalls& calls) {
    const std::string target = resolveSaveTarget(path);
    const std::string folder = target.substr(0, target.rfind('/') + 1);  // empty: the current one
    const std::string folderToOpen = folder.empty() ? "./" : folder;

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A rename would replace a file the user may not write; its own mode must count.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        throw IoError::fromErrno(errno);
    }

    removeLeftovers(folderToOpen);
    const std::optional<Temporary> temporary = createTemporary(folder, calls);
    if (!temporary) {
        if (!exists) throw IoError::fromErrno(EACCES);
        return writeInPlace(target, content, copiedFrom, calls);
    }
    // The lock lives as long as any descriptor of the open file, so a duplicate holds it past the
    // checked close until the rename is done.
    const FileDescriptor lock(temporary->fd);
    try {
        FileDescriptor file(::dup(lock.get()));
        if (file.get() < 0) throw IoError::fromErrno(errno);
        writePieces(calls, file.get(), content);
        if (calls.fdatasync(file.get()) != 0) throw IoError::fromErrno(errno);
        // Only the whole new content may be seen by those the mode lets in: a replaced file keeps
        // its permissions, as an edit in place would, and a new one takes the umask's.
        const mode_t mode = exists ? existing.st_mode & 07777 : newFileMode();
        if (calls.fchmod(file.get(), mode) != 0) throw IoError::fromErrno(errno);
        file.close();
        if (calls.rename(temporary->path.c_str(), target.c_str()) != 0) {
            throw IoError::fromErrno(errno);
        }
        // After the rename, which changes the file's change time.
        return identityOfOpen(lock.get());
    } catch (...) {
        ::unlink(temporary->path.c_str());
        throw;
    }
}

}  // namespace quorl
