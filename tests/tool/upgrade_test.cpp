#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../support/childprocess.h"
#include "../support/scratchfolder.h"
#include "stage/startupattributes.h"
#include "stagefixtures.h"
#include "tool/upgradecommand.h"

namespace quorl {
namespace {

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(UpgradeCommand, ALegacyFileTakesTheStartUpAttributesAndKeepsItsCells) {
    const ScratchFolder folder("quorl-upgrade");
    const std::string file = folder.path() + "/old.LVX";
    writeBytes(file, legacyFile(266, 7));
    std::ostringstream err;
    ASSERT_EQ(upgradeStage(file, folder.path() + "/new.LVX", err), 0);

    const LoadedStage upgraded = parseStageFile(readBytes(folder.path() + "/new.LVX"), CellGrid{});
    EXPECT_EQ(upgraded.layout, StageLayout::current);
    EXPECT_EQ(upgraded.centred, startupAttributes().centred);
    EXPECT_EQ(upgraded.difficulty, startupAttributes().difficulty);
    EXPECT_EQ(upgraded.authorName, "Default Constructor");
    EXPECT_EQ(upgraded.cells, parseStageFile(legacyFile(266, 7), CellGrid{}).cells);
    EXPECT_EQ(readBytes(file), legacyFile(266, 7));  // FILE itself is left alone
}

TEST(UpgradeCommand, InPlaceOnlyWhenOutNamesFileAndAFailedWriteKeepsWhatWasThere) {
    const ScratchFolder folder("quorl-upgrade");
    const std::string file = folder.path() + "/old.LVX";
    writeBytes(file, legacyFile(280, 1));
    std::ostringstream err;

    EXPECT_EQ(upgradeStage(file, folder.path() + "/gone/new.LVX", err), 2);
    EXPECT_EQ(err.str(),
              "quorl-stage: " + folder.path() + "/gone/new.LVX: no such file or folder\n");
    EXPECT_EQ(readBytes(file), legacyFile(280, 1));

    ASSERT_EQ(upgradeStage(file, file, err), 0);
    EXPECT_EQ(readBytes(file), upgradedStage(parseStageFile(legacyFile(280, 1), CellGrid{})));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"old.LVX"});  // no leftovers
}

// A stage the user may not write stays as it is, even where the folder would let a new file take
// its name.
TEST(UpgradeCommand, AReadOnlyStageInAFolderOthersMayWriteIsNotReplaced) {
    const ScratchFolder folder("quorl-upgrade");
    const std::string shared = folder.path() + "/shared";
    std::filesystem::create_directory(shared);
    const std::string file = shared + "/old.LVX";
    writeBytes(file, legacyFile(280, 1));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    std::filesystem::permissions(shared, std::filesystem::perms::all);
    const std::string said = runAsOrdinaryUser([&] {
        std::ostringstream err;
        const int status = upgradeStage(file, file, err);
        return std::to_string(status) + " " + err.str();
    });
    // The reason's words are the tool's to choose; that it failed, and on which file, is the point.
    EXPECT_TRUE(said.starts_with("2 quorl-stage: " + file + ": ")) << said;
    EXPECT_EQ(readBytes(file), legacyFile(280, 1));
    EXPECT_EQ(namesIn(shared), std::vector<std::string>{"old.LVX"});
}

}  // namespace
}  // namespace quorl
