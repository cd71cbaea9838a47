#include "platform/singleinstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>

#include "platform/qtpath.h"

namespace quorl {

InstanceLockAttempt SingleInstanceLock::tryAcquire(const std::string& folder,
                                                   const std::string& name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += name;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return {};
    }
    // flock() belongs to the open file description, so even this process's own second open
    // cannot take it twice.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return {std::nullopt, held};
    }
    return {SingleInstanceLock(fd), false};
}

void SingleInstanceLock::release() {
    // Closing drops the lock; an explicit unlock would also free it for a forked child that
    // still shares the descriptor.
    if (mHandle != kNone) {
        ::close(static_cast<int>(mHandle));
        mHandle = kNone;
    }
}

std::string instanceLockFolder() {
    // The base directory rules ignore a relative path, which would name another folder, and so
    // another lock, from each working folder. Unset for the whole run, so that Qt agrees.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] != '/') {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
    }
    return pathFromQt(folder);
}

}  // namespace quorl
