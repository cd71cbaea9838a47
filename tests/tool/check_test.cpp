#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "../support/scratchfolder.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"
#include "tool/checkcommand.h"

namespace quorl {
namespace {

CommandOutput check(const std::vector<std::string>& paths, bool json = false) {
    return runPackCommand(checkStages, paths, json);
}

// One of each part the rules count, in the field.
const std::initializer_list<PlacedPart> kValid = {
    {0, 0, part::kEntrance}, {5, 5, part::kExit}, {17, 11, part::kKey}};

TEST(CheckCommand, VerdictsAndExitStatusFollowTheIndicatorsCounts) {
    struct Case {
        const char* name;
        std::initializer_list<PlacedPart> extra;  // placed over kValid
        int status;
        const char* line;  // what is printed after "PATH: ", "" for nothing
    };
    const Case cases[] = {
        {"all hold", {}, 0, ""},
        {"exit wall and key wall stand in for exit and key",
         {{5, 5, part::kExitWall}, {17, 11, part::kKeyWall}},
         0,
         ""},
        {"second entrance", {{3, 3, part::kEntrance}}, 1, "exactly one entrance (found 2)"},
        {"no entrance", {{0, 0, part::kFloor}}, 1, "exactly one entrance (found 0)"},
        {"exit and exit wall count together",
         {{6, 6, part::kExitWall}},
         1,
         "exactly one exit or exit wall (found 2)"},
        {"key and key wall count together",
         {{1, 1, part::kKeyWall}},
         1,
         "exactly one key or key wall (found 2)"},
        {"parts in the ring are not counted",
         {{-1, 0, part::kEntrance}, {18, 3, part::kExit}, {4, 12, part::kKey}, {4, -1, 5}},
         0,
         ""},
        {"an only entrance in the ring is none",
         {{0, 0, part::kFloor}, {-1, -1, part::kEntrance}},
         1,
         "exactly one entrance (found 0)"},
        {"every rule broken, in the indicators' order",
         {{0, 0, 0}, {5, 5, 0}, {1, 1, part::kKey}},
         1,
         "exactly one entrance (found 0); exactly one exit or exit wall (found 0); exactly one "
         "key or key wall (found 2)"},
    };
    const ScratchFolder folder("quorl-check");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellGrid cells = cellsWith(kValid);
        for (const PlacedPart& p : c.extra) cells.set(p.column, p.row, p.code);
        const std::string path = folder.path() + "/s.LVX";
        writeBytes(path, stageFile(cells));

        const CommandOutput run = check({path});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, *c.line ? path + ": " + c.line + "\n" : "");
        EXPECT_EQ(run.err, "");
    }
}

TEST(CheckCommand, LegacyLayoutsAreCheckedAsTheyLoad) {
    // A 280-byte layout's marker lands in the ring, a 247-byte one's in the field; neither is a
    // counted part, so a legacy stage is judged by its cells alone.
    const ScratchFolder folder("quorl-check");
    Bytes file(280, 0);
    file[CellGrid::indexOf(2, 2)] = part::kEntrance;
    file[CellGrid::indexOf(3, 2)] = part::kExitWall;
    file[CellGrid::indexOf(4, 2)] = part::kKey;
    writeBytes(folder.path() + "/old.LVX", file);
    EXPECT_EQ(check({folder.path() + "/old.LVX"}).status, 0);
}

TEST(CheckCommand, ADamagedFileInAFolderIsReportedAndTheOthersAreStillChecked) {
    const ScratchFolder folder("quorl-check");
    const std::string root = folder.path();
    ::mkdir((root + "/b").c_str(), 0755);
    ::mkdir((root + "/b/deeper").c_str(), 0755);
    writeBytes(root + "/a.LVX", stageFile(cellsWith(kValid)));
    writeBytes(root + "/b/bad.lvx", Bytes(250, 0));  // too short for any layout
    writeBytes(root + "/b/deeper/two.Lvx",
               stageFile(cellsWith({{0, 0, 5}, {1, 0, 5}, {2, 0, 6}, {3, 0, 7}})));
    writeBytes(root + "/c.LVX", stageFile(cellsWith(kValid)));
    writeBytes(root + "/notes.txt", Bytes(300, 0));  // not a stage file: not looked at
    writeBytes(root + "/b/no-entrance.LVX", stageFile(cellsWith({{2, 0, 6}, {3, 0, 7}})));

    const CommandOutput run = check({root});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quorl-stage: " + root + "/b/bad.lvx: ファイルの末尾以降を読み込みました\n");
    EXPECT_EQ(run.out, root + "/b/deeper/two.Lvx: exactly one entrance (found 2)\n" + root +
                           "/b/no-entrance.LVX: exactly one entrance (found 0)\n");

    const CommandOutput json = check({root}, true);
    EXPECT_EQ(json.status, 2);
    std::istringstream lines(json.out);
    std::vector<std::string> files;
    for (std::string line; std::getline(lines, line);) {
        files.push_back(line.substr(0, line.find(',')));
    }
    // Name order, folder by folder; every stage gets its line, the damaged one with its error.
    const std::vector<std::string> expected = {
        "{\"file\":\"" + root + "/a.LVX\"", "{\"file\":\"" + root + "/b/bad.lvx\"",
        "{\"file\":\"" + root + "/b/deeper/two.Lvx\"",
        "{\"file\":\"" + root + "/b/no-entrance.LVX\"", "{\"file\":\"" + root + "/c.LVX\""};
    EXPECT_EQ(files, expected);
}

TEST(CheckCommand, ReadFailuresBeatBrokenRulesAndAMissingFileIsNamed) {
    const ScratchFolder folder("quorl-check");
    const std::string broken = folder.path() + "/broken.LVX";
    writeBytes(broken, stageFile(CellGrid{}));
    const std::string missing = folder.path() + "/missing.LVX";

    const CommandOutput run = check({missing, broken});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quorl-stage: " + missing + ": ファイルが見つかりません\n");
    EXPECT_NE(run.out.find(broken + ": exactly one entrance"), std::string::npos);
}

TEST(CheckCommand, JsonGivesCountsAndTheBrokenRulesOfEveryStage) {
    const ScratchFolder folder("quorl-check");
    const std::string path = folder.path() + "/s.LVX";
    writeBytes(path, stageFile(cellsWith({{0, 0, 5}, {1, 0, 6}, {2, 0, 25}, {3, 0, 26}})));
    const CommandOutput run = check({path}, true);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "{\"file\":\"" + path +
                           "\",\"ok\":false,\"entrances\":1,\"exits\":2,\"keys\":1,"
                           "\"broken\":[\"exit\"]}\n");
}

TEST(CheckCommand, AFolderThatCannotBeListedIsReportedAndTheRestChecked) {
    const ScratchFolder folder("quorl-check");
    const std::string root = folder.path();
    ::mkdir((root + "/locked").c_str(), 0);
    writeBytes(root + "/z.LVX", stageFile(CellGrid{}));
    // Root lists any folder, so the check runs as nobody in a child when the test runs as root.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        std::ostringstream out, err;
        const int status = checkStages({root}, false, out, err);
        const bool reported =
            err.str() == "quorl-stage: " + root + "/locked: ファイルへのアクセスが拒否されました\n";
        const bool checked = out.str().starts_with(root + "/z.LVX: exactly one entrance");
        ::_exit(status == 2 && reported && checked ? 0 : 1);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace quorl
