#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <sstream>

#include "../support/childprocess.h"
#include "../support/scratchfolder.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"
#include "tool/checkcommand.h"
#include "tool/infocommand.h"
#include "tool/jsonline.h"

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
    EXPECT_EQ(run.err, "quorl-stage: " + root + "/b/bad.lvx: read past the end of the file\n");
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
    EXPECT_EQ(run.err, "quorl-stage: " + missing + ": no such file or folder\n");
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

// A folder chain from `folder` deeper than the system's limit on a path's length (4,096 bytes),
// made through each level's own descriptor; the first folder whose path passes the limit.
std::string folderPastThePathLimit(const std::string& folder) {
    const std::string name(250, 'd');
    std::string path = folder;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd >= 0 && path.size() < PATH_MAX) {
        ::mkdirat(fd, name.c_str(), 0755);
        const int deeper = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = deeper;
        path += '/' + name;
    }
    const int stage = ::openat(fd, "s.LVX", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const Bytes damaged(250, 0);
    if (stage >= 0 && ::write(stage, damaged.data(), damaged.size()) != ssize_t(damaged.size())) {
        path = "could not write the stage";
    }
    ::close(stage);
    ::close(fd);
    return path;
}

TEST(CheckCommand, EveryFolderOrFileThatCannotBeReadIsNamedAndTheRestChecked) {
    const char* kDenied = ": access denied\n";
    struct Row {
        const char* name;
        std::function<std::string(const std::string& root)> plant;  // what is said on err
    };
    const Row rows[] = {
        {"a folder that cannot be listed",
         [&](const std::string& root) {
             ::mkdir((root + "/locked").c_str(), 0);
             return "quorl-stage: " + root + "/locked" + kDenied;
         }},
        // Its names are there, but nothing in it can be looked at: a folder or a stage file
        // among them is named, other files are not.
        {"a folder that can be listed but not entered",
         [&](const std::string& root) {
             const std::string shut = root + "/shut";
             ::mkdir(shut.c_str(), 0755);
             ::mkdir((shut + "/deeper").c_str(), 0755);
             writeBytes(shut + "/deeper/broken.LVX", Bytes(250, 0));
             writeBytes(shut + "/direct.LVX", Bytes(250, 0));
             writeBytes(shut + "/notes.txt", Bytes(3, 0));
             ::chmod(shut.c_str(), 0444);
             return "quorl-stage: " + shut + "/deeper" + kDenied + "quorl-stage: " + shut +
                    "/direct.LVX" + kDenied;
         }},
        {"a stage deeper than the path-length limit",
         [&](const std::string& root) {
             ::mkdir((root + "/deep").c_str(), 0755);
             return "quorl-stage: " + folderPastThePathLimit(root + "/deep") +
                    ": file name too long\n";
         }},
        {"a stage file that is a link to itself",
         [&](const std::string& root) {
             std::filesystem::create_symlink("loop.LVX", root + "/loop.LVX");
             return "quorl-stage: " + root + "/loop.LVX: too many levels of symbolic links\n";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScratchFolder folder("quorl-check");
        const std::string root = folder.path();
        writeBytes(root + "/z.LVX", stageFile(CellGrid{}));
        const std::string said = row.plant(root);
        // Root may enter any folder, so the check runs as nobody when the test runs as root.
        const std::string result = runAsOrdinaryUser([&] {
            const CommandOutput run = check({root});
            return std::to_string(run.status) + "\n" + run.err + run.out;
        });
        EXPECT_EQ(result, "2\n" + said + root +
                              "/z.LVX: exactly one entrance (found 0); exactly one exit or exit "
                              "wall (found 0); exactly one key or key wall (found 0)\n");
    }
}

TEST(CheckCommand, NamesCannotDriveTheTerminalInTextAndStayExactInJson) {
    struct Row {
        const char* name;
        std::string file;
        std::string shown;
    };
    const Row rows[] = {
        {"an escape sequence", "ctl\x1B[31m.LVX", "ctl\\x1B[31m.LVX"},
        {"a newline that would start a fake line", "a.LVX: fine\nb.LVX", "a.LVX: fine\\x0Ab.LVX"},
        {"a backslash, so that the escapes can be told back", "back\\x41.LVX", "back\\x5Cx41.LVX"},
        {"a tab, a delete and a carriage return", "a\tb\x7F\r.LVX", "a\\x09b\\x7F\\x0D.LVX"},
        {"code page 932 bytes stay as they are", "\x96\xCA.LVX", "\x96\xCA.LVX"},
    };
    const std::string broken =
        ": exactly one entrance (found 0); exactly one exit or exit wall (found 0); exactly one "
        "key or key wall (found 0)\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScratchFolder folder("quorl-check");
        const std::string root = folder.path();
        writeBytes(root + "/" + row.file, stageFile(CellGrid{}));
        writeBytes(root + "/~" + row.file, Bytes(250, 0));  // too short for any layout

        const CommandOutput text = check({root});
        EXPECT_EQ(text.out, root + "/" + row.shown + broken);
        EXPECT_EQ(text.err,
                  "quorl-stage: " + root + "/~" + row.shown + ": read past the end of the file\n");
        std::ostringstream shown;
        std::ostringstream ignored;
        showStageInfo({root + "/" + row.file}, {}, shown, ignored);
        EXPECT_EQ(shown.str().substr(0, shown.str().find('\n')), root + "/" + row.shown);
        const CommandOutput json = check({root + "/" + row.file}, true);
        EXPECT_EQ(json.out.substr(0, json.out.find(',')),
                  "{\"file\":" + jsonString(root + "/" + row.file));
    }
}

}  // namespace
}  // namespace quorl
