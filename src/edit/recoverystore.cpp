#include "edit/recoverystore.h"

#include <cerrno>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "platform/atomicwrite.h"
#include "platform/files.h"
#include "platform/ioerror.h"
#include "platform/readablefile.h"

namespace quorl {
namespace {

constexpr const char* kAsideSuffix = ".damaged";
// A copy holds no more of a loaded name than the name box shows, so only a name typed or pasted
// into the box makes it big: room for millions of its characters. A file larger than that is
// judged by its size alone, never read.
constexpr std::uint64_t kLargestCopy = std::uint64_t{16} << 20;

// The whole file, or nullopt where it cannot be read as a plain file of a copy's size.
std::optional<std::vector<std::uint8_t>> readWhole(ReadableFile& file) {
    if (file.size() > kLargestCopy) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(file.size()));
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // a copy that cannot be held cannot be restored either
    }
    if (file.read(bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

}  // namespace

RecoveryStore::RecoveryStore(std::string folder, const char* name)
    : mFolder(std::move(folder)), mPath(mFolder + name) {}

RecoveryStore::Reading RecoveryStore::read() const {
    // Not followed through a link, and never waited on: a pipe planted there cannot hang the start.
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        auto file = ReadableFile::openIfThere(mPath, ReadableFile::Links::refuse);
        if (!file) return {Found::nothing, std::nullopt};
        bytes = readWhole(*file);
    } catch (const IoError&) {
        return {Found::damaged, std::nullopt};
    }
    auto copy = bytes ? parseRecoveryCopy(*bytes) : std::nullopt;
    if (!copy) return {Found::damaged, std::nullopt};
    return {Found::copy, std::move(copy)};
}

void RecoveryStore::makeFolder() const {
    makeFolders(mFolder);
    // The copy holds the user's work and the path of the file a save copies a name from: another
    // user who may change the folder could read it, swap it or plant a link to the user's files.
    if (!isPrivateFolder(mFolder)) throw IoError::folderNotPrivate(mFolder);
}

void RecoveryStore::write(const RecoveryCopy& copy) const {
    makeFolder();
    if (isLink(mPath)) throw IoError::fromErrno(EACCES);  // never written through
    writeFileAtomically(mPath, serializeRecoveryCopy(copy));
}

void RecoveryStore::remove() const {
    removeFile(mPath);
}

bool RecoveryStore::exists() const {
    return entryExists(mPath);
}

void RecoveryStore::moveTo(const RecoveryStore& other) const {
    // A copy that appeared there meanwhile is kept.
    moveWithoutReplacing(mPath, other.mPath);
}

void RecoveryStore::setAside() const {
    renameReplacing(mPath, mPath + kAsideSuffix);
}

}  // namespace quorl
