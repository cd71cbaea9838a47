#include "platform/ioerror.h"

#include <cerrno>

namespace quorl {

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
        case EDQUOT:
            return diskFull();
        default:
            return numbered(error);
    }
}

}  // namespace quorl
