#include "platform/filerewrite.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/ioerror.h"
#include "platform/windows/widetext.h"
#include "widefiles.h"

namespace quorl {
namespace {

const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

TEST(WindowsFileRewrite, AFileHeldOpenIsWrittenInPlaceAndANewOneIsMade) {
    WideScratch scratch;
    const std::string held = scratch.path() + "サムネイル.png";
    writeWideFile(held, "the old, longer content");
    // What a thumbnailer holding the file sees through its own handle.
    const HANDLE reader = ::CreateFileW(toWide(held).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    rewriteFile(held, kNew);
    char seen[64] = {};
    DWORD got = 0;
    ASSERT_TRUE(::ReadFile(reader, seen, sizeof seen, &got, nullptr));
    EXPECT_EQ(std::string(seen, got), "new");
    ::CloseHandle(reader);
    rewriteFile(scratch.path() + "新しい.png", kNew);
    EXPECT_EQ(wideFileBytes(scratch.path() + "新しい.png"), "new");
}

TEST(WindowsFileRewrite, AFolderOrAReadOnlyFileIsRefusedAndLeftAsItWas) {
    WideScratch scratch;
    const std::string readOnly = scratch.path() + "ro.png";
    writeWideFile(readOnly, "old");
    ::SetFileAttributesW(toWide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
    ::CreateDirectoryW(toWide(scratch.path() + "folder.png").c_str(), nullptr);
    for (const std::string& path : {readOnly, scratch.path() + "folder.png"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(rewriteFile(path, kNew), IoError);
    }
    EXPECT_EQ(wideFileBytes(readOnly), "old");
    EXPECT_EQ(wideNames(scratch.path()), (std::vector<std::string>{"folder.png", "ro.png"}));
    ::SetFileAttributesW(toWide(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace quorl
