#include <windows.h>

#include "platform/windows/windowserror.h"

namespace quorl {

IoError IoError::fromSystemErrno(int error) {
    return numbered(error);
}

IoError windowsError(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return IoError::notFound();
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
        case ERROR_DIRECTORY:
            return IoError::accessDenied();
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return IoError::diskFull();
        default:
            return IoError::numbered(static_cast<int>(code));
    }
}

IoError lastWindowsError() {
    return windowsError(::GetLastError());
}

}  // namespace quorl
