#include "app/atomicwrite.h"

#include <sys/stat.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "stage/ioerror.h"

namespace quorl {
namespace {

// Qt reports failures as coarse categories; the user's text needs the errno of the failing system
// call, so callers clear errno first and read it straight after. Qt also fails some checks
// without a system call; those leave errno clear and are told apart by category.
IoError errorAfter(const QSaveFile& file, int error) {
    if (error != 0) return IoError::fromErrno(error);
    return IoError::fromErrno(file.error() == QFileDevice::ResourceError ? ENOSPC : EIO);
}

}  // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data) {
    // A folder cannot be replaced by a file; say so before anything is created beside it.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        throw IoError::fromErrno(EISDIR);
    }

    QSaveFile file(QFile::decodeName(path.c_str()));
    // Unbuffered, so that write() reports what reached the file and not what reached a buffer
    // whose later flush failure commit() would not notice.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw errorAfter(file, errno);

    const auto length = static_cast<qint64>(data.size());
    errno = 0;
    // A full disk can end a write short without an error; committing then would truncate.
    if (file.write(reinterpret_cast<const char*>(data.data()), length) != length) {
        const int error = errno;
        file.cancelWriting();
        throw errorAfter(file, error);
    }
    errno = 0;
    if (!file.commit()) throw errorAfter(file, errno);
}

}  // namespace quorl
