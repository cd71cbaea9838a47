#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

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

}  // namespace
}  // namespace quorl
