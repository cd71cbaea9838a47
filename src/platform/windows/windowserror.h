#pragma once

#include "platform/ioerror.h"

namespace quorl {

// A Windows error code (GetLastError()) as the user's text: not found, access denied, disk full,
// or the number.
IoError windowsError(unsigned long code);
// The same for the calling thread's last error.
IoError lastWindowsError();

}  // namespace quorl
