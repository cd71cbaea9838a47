#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../../support/scratchfolder.h"

namespace quorl {
namespace {

// The folder checked is scratch/above/own/; each row changes it or the folder above it.
TEST(PrivateFolder, OnlyAFolderNoOneElseMayChangeIsPrivate) {
    struct Row {
        const char* name;
        std::function<void(const std::string& above, const std::string& own)> plant;
        bool isPrivate;
    };
    const auto mode = [](mode_t bits) {
        return [bits](const std::string&, const std::string& own) { ::chmod(own.c_str(), bits); };
    };
    const auto modeAbove = [](mode_t bits) {
        return
            [bits](const std::string& above, const std::string&) { ::chmod(above.c_str(), bits); };
    };
    std::vector<Row> rows = {
        {"the user's alone", mode(0700), true},
        {"others may read and enter it", mode(0755), true},
        {"its group may write it", mode(0770), false},
        {"others may write it", mode(0703), false},
        {"its group may write the folder above", modeAbove(0775), false},
        {"a shared sticky folder above", modeAbove(01777), true},
        {"a link to a private folder",
         [](const std::string& above, const std::string& own) {
             std::filesystem::rename(own, above + "/real");
             std::filesystem::create_directory_symlink("real", own);
         },
         false},
        {"a file in its place",
         [](const std::string&, const std::string& own) {
             std::filesystem::remove(own);
             std::ofstream{own};
         },
         false},
    };
    if (::geteuid() == 0) {  // only root can give a folder to another user
        rows.push_back({"the folder above is another user's, who is not root",
                        [](const std::string& above, const std::string&) {
                            ::chown(above.c_str(), 4242, 4242);
                        },
                        false});
        rows.push_back(
            {"the folder itself is another user's",
             [](const std::string&, const std::string& own) { ::chown(own.c_str(), 4242, 4242); },
             false});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScratchFolder scratch("files_privatefolder");
        const std::string above = scratch.path() + "/above";
        const std::string own = above + "/own";
        std::filesystem::create_directories(own);
        ::chmod(above.c_str(), 0755);
        ::chmod(own.c_str(), 0700);
        row.plant(above, own);
        EXPECT_EQ(isPrivateFolder(own + "/"), row.isPrivate);
    }
}

}  // namespace
}  // namespace quorl
