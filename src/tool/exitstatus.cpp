#include "tool/exitstatus.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "stage/ioerror.h"

namespace quorl {

void reportFailure(std::ostream& err, std::string_view path, std::string_view text) {
    err << "quorl-stage: " << path << ": " << text << '\n';
}

int flushStandardOutput(int status, std::ostream& err) {
    // Standard output goes through stdio, which keeps a short output in its buffer: the failure
    // shows only now, and the exit would flush it and drop the error.
    errno = 0;
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && std::cout && !std::ferror(stdout)) return status;
    reportFailure(err, "standard output", IoError::fromErrno(error != 0 ? error : EIO).what());
    return kExitFailed;
}

}  // namespace quorl
