#include "tool/exitstatus.h"

#include <cerrno>
#include <iostream>

#include "platform/ioerror.h"
#include "tool/terminaltext.h"

namespace quorl {
namespace {

// Where a stream keeps that its failure has been said, so that the flush at the exit does not
// say it again.
const int kFailureSaid = std::ios_base::xalloc();

}  // namespace

void reportFailure(std::ostream& err, std::string_view path, std::string_view text) {
    err << "quorl-stage: " << terminalText(path) << ": " << terminalText(text) << '\n';
}

bool outputWritten(std::ostream& out, std::ostream& err, int writeError) {
    if (out.iword(kFailureSaid) != 0) return false;
    // A write that failed already left its error number; otherwise the flush gives it.
    if (out) {
        errno = 0;
        out.flush();
    }
    if (out) return true;
    const int error = writeError != 0 ? writeError : errno;
    reportFailure(err, "standard output", IoError::fromErrno(error != 0 ? error : EIO).english());
    out.iword(kFailureSaid) = 1;
    return false;
}

int flushStandardOutput(int status, std::ostream& err) {
    // Standard output goes through stdio, which keeps a short output in its buffer: the failure
    // shows only now, and the exit would flush it and drop the error.
    return outputWritten(std::cout, err) ? status : kExitFailed;
}

}  // namespace quorl
