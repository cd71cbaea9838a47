#include "edit/recoverystore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "stage/atomicwrite.h"
#include "stage/filedescriptor.h"
#include "stage/ioerror.h"

namespace quorl {
namespace {

constexpr const char* kAsideSuffix = ".damaged";
// A copy holds no more of a loaded name than the name box shows, so only a name typed or pasted
// into the box makes it big: room for millions of its characters. A file larger than that is
// judged by its size alone, never read.
constexpr std::uint64_t kLargestCopy = std::uint64_t{16} << 20;

// The whole file, or nullopt where it cannot be read as a plain file of a copy's size.
std::optional<std::vector<std::uint8_t>> readWhole(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) > kLargestCopy) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // a copy that cannot be held cannot be restored either
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

// Makes each missing folder of the path, private to the user as the state folders are meant to be.
void makeFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1); end != std::string::npos;
         end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) throw IoError::fromErrno(errno);
    }
}

}  // namespace

RecoveryStore::RecoveryStore(std::string folder, const char* name)
    : mFolder(std::move(folder)), mPath(mFolder + name) {}

RecoveryStore::Reading RecoveryStore::read() const {
    // Not followed through a link, and never waited on: a pipe planted there cannot hang the start.
    const int fd = ::open(mPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return {errno == ENOENT ? Found::nothing : Found::damaged, std::nullopt};
    const FileDescriptor file(fd);
    const auto bytes = readWhole(file.get());
    auto copy = bytes ? parseRecoveryCopy(*bytes) : std::nullopt;
    if (!copy) return {Found::damaged, std::nullopt};
    return {Found::copy, std::move(copy)};
}

void RecoveryStore::makeFolder() const {
    makeFolders(mFolder);
}

void RecoveryStore::write(const RecoveryCopy& copy) const {
    makeFolder();
    writeFileAtomically(mPath, serializeRecoveryCopy(copy));
}

void RecoveryStore::remove() const {
    ::unlink(mPath.c_str());
}

bool RecoveryStore::exists() const {
    struct stat info {};
    return ::lstat(mPath.c_str(), &info) == 0;
}

void RecoveryStore::moveTo(const RecoveryStore& other) const {
    // link() never replaces a file, so a copy that appeared there meanwhile is kept.
    if (::link(mPath.c_str(), other.mPath.c_str()) == 0) ::unlink(mPath.c_str());
}

void RecoveryStore::setAside() const {
    std::rename(mPath.c_str(), (mPath + kAsideSuffix).c_str());
}

}  // namespace quorl
