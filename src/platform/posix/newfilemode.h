#pragma once

#include <sys/types.h>

namespace quorl {

// The mode open() gives a new file created with 0666: that less the process's umask.
mode_t newFileMode();

}  // namespace quorl
