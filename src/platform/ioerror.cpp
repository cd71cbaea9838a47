#include "platform/ioerror.h"

#include <cerrno>

namespace quorl {

IoError IoError::readPastEnd() {
    return IoError("ファイルの末尾以降を読み込みました");
}

IoError IoError::notFound() {
    return IoError("ファイルが見つかりません");
}

IoError IoError::accessDenied() {
    return IoError("ファイルへのアクセスが拒否されました");
}

IoError IoError::diskFull() {
    return IoError("ディスクがいっぱいです");
}

IoError IoError::numbered(int error) {
    return IoError("I/O エラー (" + std::to_string(error) + ")");
}

IoError IoError::fromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return notFound();
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return accessDenied();
        case ENOSPC:
            return diskFull();
        default:
            return fromSystemErrno(error);
    }
}

}  // namespace quorl
