#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

#include "platform/atomicwrite.h"

namespace quorl {

// A save here opens, fills, syncs, sets the mode of and renames its temporary file through these.
//
// Links are followed by the rule of resolveSaveTarget(); a target that is not a regular file is
// refused. Where the folder takes no new file but the file itself may be written, it is written
// in place instead, which a failure can leave partly written. A save holds an flock on its
// temporary file until it is renamed, so that the cleanup of other saves leaves it alone where the
// file system has file locks; a temporary file whose lock another process holds is given up for a
// new one.
struct SaveCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd)> fdatasync;
    std::function<int(const char* from, const char* to)> rename;
};

}  // namespace quorl
