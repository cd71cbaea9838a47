#include "platform/programfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../../support/scratchfolder.h"

namespace quorl {
namespace {

TEST(ProgramFolder, CutsAfterTheLastSeparatorAndAlwaysEndsInOne) {
    struct Case {
        const char* executable;
        const char* folder;
    };
    for (Case c : {Case{"/opt/q/quorl-editor", "/opt/q/"}, Case{"/quorl-editor", "/"},
                   Case{"/opt/q.d/bin/quorl-editor", "/opt/q.d/bin/"}, Case{"/opt/q/", "/opt/q/"},
                   Case{"relative/quorl-editor", "relative/"},
                   Case{"/opt/\xFF\xFE/quorl-editor", "/opt/\xFF\xFE/"}, Case{"quorl-editor", "/"},
                   Case{"", "/"}}) {
        EXPECT_EQ(programFolderFromExecutable(c.executable), c.folder) << c.executable;
    }
}

TEST(ProgramFolder, StagesStartInTheWorkingFolderWhenTheProgramFoldersNameIsNotText) {
    struct Row {
        const char* name;
        const char* programFolder;
        const char* stageFolder;
    };
    for (const Row& row : {
             Row{"plain", "/opt/q/", "/opt/q/"},
             Row{"UTF-8 Japanese", "/opt/\xE9\x9D\xA2/", "/opt/\xE9\x9D\xA2/"},
             Row{"not UTF-8", "/opt/\xFF\xFE/", "/home/u/"},
             Row{"code page 932 bytes", "/opt/\x96\xCA/", "/home/u/"},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(firstStageFolder(row.programFolder, "/home/u/"), row.stageFolder);
    }
}

// Root may write anywhere, so the rule is seen as nobody in a child when the test runs as root.
TEST(ProgramFolder, StagesStartAtHomeWhenTheUserMayNotWriteThereOrTheGameIsElsewhere) {
    ScratchFolder scratch("programfolder_home");
    const std::string open = scratch.path() + "/open/";
    const std::string shut = scratch.path() + "/shut/";
    std::filesystem::create_directory(open);
    std::filesystem::create_directory(shut);
    ::chmod(open.c_str(), 0777);
    ::chmod(shut.c_str(), 0555);
    struct Row {
        const char* name;
        std::string folder;
        bool gameBeside;
        std::string stageFolder;         // writableOrHome's
        std::string unnamedStageFolder;  // with no folder remembered and no game folder in use
    };
    const Row rows[] = {
        {"writable, the game beside", open, true, open, open},
        {"writable, no game beside", open, false, open, "/home/u/"},
        {"not writable, the game beside", shut, true, "/home/u/", "/home/u/"},
        // Nothing denied: a folder that is not there says nothing about the user's rights.
        {"not there", scratch.path() + "/gone/", true, scratch.path() + "/gone/",
         scratch.path() + "/gone/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
            const bool writable = writableOrHome(row.folder, "/home/u/") == row.stageFolder;
            const bool unnamed = unnamedStageFolder(row.folder, row.gameBeside, "/home/u/") ==
                                 row.unnamedStageFolder;
            ::_exit(writable && unnamed ? 0 : 1);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
}

// The probe reports what a started program makes of its own place; it is copied into the folder
// under test with the game beside it and started from the scratch folder.
TEST(ProgramFolder, ComesFromTheSystemAsBytesWhereverTheProgramLies) {
    ScratchFolder scratch("programfolder_test");
    struct Row {
        const char* name;
        std::string folder;
        std::string stageFolder;
    };
    const Row rows[] = {
        {"UTF-8 folder", scratch.path() + "/editor/", scratch.path() + "/editor/"},
        {"folder not valid UTF-8", scratch.path() + "/\xFF\xFE editor/", scratch.path() + "/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::create_directory(row.folder);
        const std::string probe = row.folder + "quorl-editor";
        std::filesystem::copy_file(QUORL_PROGRAMFOLDER_PROBE, probe);
        std::ofstream(row.folder + "QUORL.EXE") << "game";
        std::ofstream(row.folder + "KBGM32.DLL") << "library";

        const std::string command = "cd '" + scratch.path() + "' && '" + probe + "'";
        FILE* output = ::popen(command.c_str(), "r");
        ASSERT_NE(output, nullptr);
        std::string printed;
        char buffer[512];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
            printed.append(buffer, got);
        }
        ASSERT_EQ(::pclose(output), 0);
        EXPECT_EQ(printed, row.folder + "\n" + row.stageFolder + "\n1\n");
    }
}

}  // namespace
}  // namespace quorl
