#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <string>
#include <vector>

#include "platform/atomicwrite.h"
#include "platform/fileisthere.h"
#include "platform/files.h"
#include "platform/folderlisting.h"
#include "platform/readablefile.h"
#include "platform/windows/widetext.h"
#include "widefiles.h"

namespace quorl {
namespace {

std::wstring wide(const std::string& text) {
    return toWide(text);
}

TEST(WindowsLongPath, PathsPastTheShortLimitTakeTheLongFormWholeAndWithBackslashes) {
    const std::string name246(246 - 3, 'n');  // with "C:/", 246 characters
    const std::string longFolder = "C:/" + std::string(150, 'a') + "/" + std::string(150, 'b');
    const std::string longWindows = "C:\\" + std::string(150, 'a') + "\\" + std::string(150, 'b');
    struct Row {
        const char* name;
        std::string path;
        std::wstring expected;
    };
    const Row rows[] = {
        {"a short path as it stands", "C:/面/a.LVX", L"C:/面/a.LVX"},
        {"at the short limit, as it stands", "C:/" + name246 + "x", wide("C:/" + name246 + "x")},
        {"one past it, long", "C:/" + name246 + "xy", wide("\\\\?\\C:\\" + name246 + "xy")},
        {"a long path", longFolder + "/面.LVX", wide("\\\\?\\" + longWindows + "\\面.LVX")},
        {"a long path with . and ..", longFolder + "/./c/../面.LVX",
         wide("\\\\?\\" + longWindows + "\\面.LVX")},
        {"a long path on a share", "//server/share/" + std::string(250, 's') + "/a.LVX",
         wide("\\\\?\\UNC\\server\\share\\" + std::string(250, 's') + "\\a.LVX")},
        {"a long path in the long form already", "\\\\?\\" + longWindows + "\\a.LVX",
         wide("\\\\?\\" + longWindows + "\\a.LVX")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(widePath(row.path), row.expected);
    }
}

// A folder past 300 characters, made by Qt (which takes long paths itself): the editor's own
// save, load, listing and look-ups all reach it.
TEST(WindowsLongPath, ASaveAndALoadPastThreeHundredCharacters) {
    const WideScratch scratch;
    std::string folder = scratch.path();
    while (folder.size() <= 300) folder += "長い名前の面のフォルダ" + std::string(30, 'd') + "/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string path = folder + "面 1.LVX";
    ASSERT_GT(path.size(), 300u);

    for (const std::string& content : {std::string("first"), std::string("second, replacing")}) {
        SCOPED_TRACE(content);
        const std::vector<std::uint8_t> data(content.begin(), content.end());
        writeFileAtomically(path, data);
        ReadableFile file(path);
        std::vector<std::uint8_t> read(64);
        read.resize(file.read(read));
        EXPECT_EQ(read, data);
    }
    EXPECT_TRUE(FileIsThere(path));
    EXPECT_FALSE(isFolder(path));
    EXPECT_TRUE(isFolder(folder));
    EXPECT_TRUE(modificationTime(path).has_value());
    const FolderListing listing = listFolder(folder);
    EXPECT_FALSE(listing.error.has_value()) << listing.error->what();
    ASSERT_EQ(listing.entries.size(), 1u);  // no temporary left beside it
    EXPECT_EQ(listing.entries[0].name, "面 1.LVX");

    const std::string renamed = folder + "面 2.LVX";
    EXPECT_TRUE(renameReplacing(path, renamed));
    EXPECT_TRUE(entryExists(renamed));
    removeFile(renamed);
    EXPECT_FALSE(entryExists(renamed));

    const std::string deeper = folder + std::string(60, 'e') + "/" + std::string(60, 'f') + "/";
    makeFolders(deeper);
    EXPECT_TRUE(isFolder(deeper));
}

}  // namespace
}  // namespace quorl
