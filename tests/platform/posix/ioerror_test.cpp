#include "platform/ioerror.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quorl {
namespace {

// The number for the window, the system's own words for quorl-stage, in any locale.
TEST(PosixIoError, AnyOtherErrorIsNamedInWordsInEnglish) {
    struct Row {
        int error;
        const char* english;
    };
    const Row rows[] = {
        {ELOOP, "too many levels of symbolic links"},
        {ENAMETOOLONG, "file name too long"},
        {EFBIG, "file too large"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.english);
        const IoError error = IoError::fromErrno(row.error);
        EXPECT_EQ(std::string(error.what()), "I/O エラー (" + std::to_string(row.error) + ")");
        EXPECT_EQ(error.english(), row.english);
    }
}

}  // namespace
}  // namespace quorl
