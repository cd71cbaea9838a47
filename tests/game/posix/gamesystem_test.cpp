#include "game/gamesystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../../support/scratchfolder.h"
#include "../../support/winefixtures.h"

namespace quorl {
namespace {

constexpr uid_t kStranger = 4242;

// What is found is started: only a prefix that no one else may change is searched.
TEST(FindInstalledGame, SearchesOnlyAPrefixThatIsTheUsersAlone) {
    struct Row {
        const char* name;
        // Makes the prefix's folders (prefix and the folder holding it, given) what the row says;
        // gives the prefix to search.
        std::function<std::string(const std::string& prefix, const std::string& above)> make;
        bool searched;
        bool needsRoot = false;
    };
    const Row rows[] = {
        {"the user's own", [](auto& prefix, auto&) { return prefix; }, true},
        {"given with a trailing slash", [](auto& prefix, auto&) { return prefix + "/"; }, true},
        {"under a shared folder with the sticky rule",
         [](auto& prefix, auto& above) {
             ::chmod(above.c_str(), 01777);
             return prefix;
         },
         true},
        {"its group may write it",
         [](auto& prefix, auto&) {
             ::chmod(prefix.c_str(), 0775);
             return prefix;
         },
         false},
        {"others may write the folder above it",
         [](auto& prefix, auto& above) {
             ::chmod(above.c_str(), 0777);
             return prefix;
         },
         false},
        {"a link stands for it",
         [](auto& prefix, auto& above) {
             std::filesystem::create_symlink(prefix, above + "/link");
             return above + "/link";
         },
         false},
        {"relative",
         [](auto& prefix, auto&) {
             std::filesystem::current_path(std::filesystem::path(prefix).parent_path());
             return std::filesystem::path(prefix).filename().string();
         },
         false},
        {"another user's",
         [](auto& prefix, auto&) {
             EXPECT_EQ(::chown(prefix.c_str(), kStranger, kStranger), 0);
             return prefix;
         },
         false, true},
        {"the user's own in another user's folder",
         [](auto& prefix, auto& above) {
             EXPECT_EQ(::chown(above.c_str(), kStranger, kStranger), 0);
             return prefix;
         },
         false, true},
    };
    const auto workingFolder = std::filesystem::current_path();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && ::geteuid() != 0) continue;  // only root can give a folder away
        const ScratchFolder scratch("gamesystem_test");
        const std::string above = scratch.path() + "/home";
        const std::string prefix = above + "/.wine";
        const std::string installed = prefix + "/drive_c/Program Files/Quorl/";
        writeFile(installed + "QUORL.EXE", "#!/bin/sh\n");
        writeFile(installed + "KBGM32.DLL", "");
        ::chmod(above.c_str(), 0755);
        ::chmod(prefix.c_str(), 0755);
        const std::string searched = row.make(prefix, above);

        const auto found = findInstalledGame(searched);
        std::filesystem::current_path(workingFolder);
        if (row.searched) {
            ASSERT_NE(found, std::nullopt);
            EXPECT_TRUE(found->ends_with("/drive_c/Program Files/Quorl/")) << *found;
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
}

}  // namespace
}  // namespace quorl
