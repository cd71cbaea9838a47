#pragma once

#include <unistd.h>

#include <cerrno>

#include "platform/ioerror.h"

namespace quorl {

// Owns an open file descriptor and closes it when it goes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : mFd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (mFd >= 0) ::close(mFd);
    }
    int get() const { return mFd; }
    // Hands the descriptor over to the caller, who closes it.
    int release() {
        const int fd = mFd;
        mFd = -1;
        return fd;
    }
    // For a file written to: close() can report a failed write-back on some file systems.
    void close() {
        const int fd = mFd;
        mFd = -1;
        if (::close(fd) != 0) throw IoError::fromErrno(errno);
    }

  private:
    int mFd;
};

}  // namespace quorl
