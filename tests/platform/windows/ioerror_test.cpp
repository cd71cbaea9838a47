#include "platform/ioerror.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cerrno>
#include <string>

#include "platform/windows/windowserror.h"

namespace quorl {
namespace {

// The number for the window; for quorl-stage, Windows' own English words for its codes and the C
// runtime's for errno values.
TEST(WindowsIoError, AnyOtherErrorIsNamedInWordsInEnglish) {
    struct Row {
        const char* name;
        IoError error;
        int number;
        const char* words;  // a part of the English
    };
    const Row rows[] = {
        {"a Windows code", windowsError(ERROR_FILENAME_EXCED_RANGE), ERROR_FILENAME_EXCED_RANGE,
         "too long"},
        {"an errno value", IoError::fromErrno(ENAMETOOLONG), ENAMETOOLONG, "too long"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(std::string(row.error.what()), "I/O エラー (" + std::to_string(row.number) + ")");
        const std::string& english = row.error.english();
        EXPECT_NE(english.find(row.words), std::string::npos) << english;
        ASSERT_FALSE(english.empty());
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(english.front()))) << english;
        EXPECT_NE(english.back(), '.');
        EXPECT_NE(english.back(), '\n');
    }
}

}  // namespace
}  // namespace quorl
