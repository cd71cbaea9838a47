#include "platform/ioerror.h"

#include <cerrno>

namespace quorl {

IoError IoError::fromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return IoError("ファイルが見つかりません");
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return IoError("ファイルへのアクセスが拒否されました");
        case ENOSPC:
        case EDQUOT:
            return IoError("ディスクがいっぱいです");
        default:
            return IoError("I/O エラー (" + std::to_string(error) + ")");
    }
}

}  // namespace quorl
