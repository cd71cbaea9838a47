#include "game/posix/drivetable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../../support/scopedenv.h"
#include "../../support/scratchfolder.h"
#include "../../support/winefixtures.h"

namespace quorl {
namespace {

TEST(WinePrefix, IsWineprefixOrTheHomeFoldersWine) {
    const ScopedEnv home("HOME", "/home/someone");
    {
        const ScopedEnv prefix("WINEPREFIX", "/srv/prefix");
        EXPECT_EQ(winePrefix(), "/srv/prefix");
    }
    // Wine refuses a relative prefix too.
    for (const char* unset : {static_cast<const char*>(nullptr), "", ".wine", "srv/prefix"}) {
        SCOPED_TRACE(unset ? unset : "unset");
        const ScopedEnv prefix("WINEPREFIX", unset);
        EXPECT_EQ(winePrefix(), "/home/someone/.wine");
    }
}

std::string backslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

class DriveTableTest : public ::testing::Test {
  protected:
    DriveTableTest() {
        namespace fs = std::filesystem;
        for (const char* folder : {"/prefix/drive_c/st", "/prefix/dosdevices/y:", "/data/deep/x",
                                   "/other/d:", "/bare/dosdevices"}) {
            fs::create_directories(root + folder);
        }
        const std::string devices = root + "/prefix/dosdevices/";
        fs::create_directory_symlink("../drive_c", devices + "c:");
        fs::create_directory_symlink(root + "/data", devices + "d:");
        fs::create_directory_symlink(root + "/data/deep", devices + "e:");
        fs::create_directory_symlink("../../data", devices + "f:");  // the same root as d:
        fs::create_directory_symlink("g:", devices + "g:");
        fs::create_directory_symlink("i:", devices + "h:");
        fs::create_directory_symlink("h:", devices + "i:");
        writeFile(root + "/file", "");
        fs::create_symlink(root + "/file", devices + "k:");
        fs::create_directory_symlink("/", devices + "z:");
        fs::create_directory_symlink(root + "/data/deep", root + "/link");
        fs::create_directory_symlink("../../data", root + "/bare/dosdevices/d:");
    }

    ScratchFolder scratch{"drivetable_test"};
    const std::string root = scratch.path();
};

TEST_F(DriveTableTest, GivesTheDeepestDriveAndTheLowestLetterOnATie) {
    const DriveTable drives(root + "/prefix");
    const DriveTable bare(root + "/bare");  // D: alone, no Z:
    const DriveTable none(root + "/none");
    struct Row {
        const char* name;
        const DriveTable& table;
        std::string path, windows;
    };
    const Row rows[] = {
        {"the prefix's own C:", drives, root + "/prefix/drive_c/st/a.LVX", "C:\\st\\a.LVX"},
        {"a file at a drive's root", drives, root + "/prefix/drive_c/a.LVX", "C:\\a.LVX"},
        {"through the drive's entry itself", drives, root + "/prefix/dosdevices/c:/st/a.LVX",
         "C:\\st\\a.LVX"},
        {"the deepest drive wins", drives, root + "/data/deep/x/b.DID", "E:\\x\\b.DID"},
        {"the lowest letter on a tie", drives, root + "/data/a.LVX", "D:\\a.LVX"},
        {"a link on the file's side", drives, root + "/link/x/a.LVX", "E:\\x\\a.LVX"},
        {"a real folder in dosdevices is a drive too", drives, root + "/prefix/dosdevices/y:/a.LVX",
         "Y:\\a.LVX"},
        {"Z: holds the rest", drives, root + "/other/a.LVX",
         "Z:" + backslashes(root) + "\\other\\a.LVX"},
        {"doubled separators", drives, root + "/prefix/drive_c//st//a.LVX", "C:\\st\\a.LVX"},
        {"a folder named like a drive is none", drives, root + "/other/d:/a.LVX",
         root + "/other/d:/a.LVX"},
        {"a name Windows cannot hold", drives, root + "/prefix/drive_c/st/a?b.LVX",
         root + "/prefix/drive_c/st/a?b.LVX"},
        {"a backslash in a name", drives, root + "/data/a\\b.LVX", root + "/data/a\\b.LVX"},
        {"a relative path", drives, "st/a.LVX", "st/a.LVX"},
        {"no drive holds it", bare, root + "/other/a.LVX", root + "/other/a.LVX"},
        {"the one drive of another table", bare, root + "/data/deep/a.LVX", "D:\\deep\\a.LVX"},
        {"a prefix without a drive table", none, root + "/data/a.LVX", root + "/data/a.LVX"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.table.windowsPath(row.path), row.windows);
    }
}

}  // namespace
}  // namespace quorl
