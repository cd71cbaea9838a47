#include "game/posix/winegamesearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../../support/scratchfolder.h"
#include "../../support/winefixtures.h"

namespace quorl {
namespace {

// A game its installer put in folder: the executable, written now and so new enough, under the
// name given, and its library beside it.
void installGame(const std::string& folder, const std::string& executable = "QUORL.EXE") {
    writeFile(folder + executable, "#!/bin/sh\n");
    writeFile(folder + "KBGM32.DLL", "");
}

void link(const std::string& target, const std::string& at) {
    std::filesystem::create_directories(std::filesystem::path(at).parent_path());
    std::filesystem::create_symlink(target, at);
}

TEST(FindGameUnderWine, LooksFourFoldersDeepShallowestFirstAndFollowsNoLink) {
    struct Row {
        const char* name;
        // Plants the prefix's drive_c (given with its '/'), and anything outside in `outside`.
        std::function<void(const std::string& driveC, const std::string& outside)> plant;
        std::string found;  // under drive_c; empty for none
        WineSearchLimits limits = {};
    };
    const Row rows[] = {
        {"where installers put it",
         [](const std::string& c, const std::string&) {
             writeFile(c + "windows/system32/kernel32.dll", "");
             installGame(c + "Program Files (x86)/Quorl/");
         },
         "Program Files (x86)/Quorl/"},
        {"four folders deep", [](auto& c, auto&) { installGame(c + "a/b/c/d/"); }, "a/b/c/d/"},
        {"five folders deep is not looked at",
         [](auto& c, auto&) { installGame(c + "a/b/c/d/e/"); }, ""},
        {"in drive_c itself", [](auto& c, auto&) { installGame(c); }, "/"},
        {"the executable's name in any case",
         [](auto& c, auto&) { installGame(c + "Games/Quorl/", "Quorl.Exe"); }, "Games/Quorl/"},
        {"the shallower of two, though later by name",
         [](auto& c, auto&) {
             installGame(c + "a/b/c/");
             installGame(c + "z/");
         },
         "z/"},
        {"a folder whose game cannot be the game is passed over",
         [](auto& c, auto&) {
             writeFile(c + "a/QUORL.EXE", "#!/bin/sh\n");  // no library anywhere
             installGame(c + "b/");
         },
         "b/"},
        {"a link named QUORL.EXE is no game",
         [](auto& c, const std::string& outside) {
             installGame(outside);
             writeFile(c + "g/KBGM32.DLL", "");
             link(outside + "QUORL.EXE", c + "g/QUORL.EXE");
         },
         ""},
        {"a folder named QUORL.EXE is no game",
         [](auto& c, auto&) {
             std::filesystem::create_directories(c + "g/QUORL.EXE");
             writeFile(c + "g/KBGM32.DLL", "");
         },
         ""},
        {"a link out of the prefix is not followed",
         [](auto& c, const std::string& outside) {
             installGame(outside);
             link(outside, c + "users/u/Desktop");
         },
         ""},
        // Followed, the two links would list drive_c again and again and spend the 20 names
        // before the game; not followed, seven names are read.
        {"links that loop are not followed",
         [](auto& c, auto&) {
             link(c, c + "l1");
             link("..", c + "l2");
             installGame(c + "zz/yy/xx/");
         },
         "zz/yy/xx/",
         {4, 20}},
        {"names up to the cap are read",
         [](auto& c, auto&) {
             for (int i = 0; i < 60; ++i) writeFile(c + "aaa/" + std::to_string(i), "");
             installGame(c + "zzz/");
         },
         "zzz/",
         {4, 64}},
        {"names past the cap are not",
         [](auto& c, auto&) {
             for (int i = 0; i < 60; ++i) writeFile(c + "aaa/" + std::to_string(i), "");
             installGame(c + "zzz/");
         },
         "",
         {4, 63}},
        {"no drive_c", [](auto&, auto&) {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScratchFolder scratch("winegamesearch_test");
        const std::string prefix = scratch.path() + "/prefix";
        const std::string driveC = prefix + "/drive_c/";
        const std::string outside = scratch.path() + "/outside/";
        std::filesystem::create_directories(outside);
        row.plant(driveC, outside);
        const auto found = findGameUnderWine(prefix, row.limits);
        if (row.found.empty()) {
            EXPECT_EQ(found, std::nullopt);
        } else {
            EXPECT_EQ(found, row.found == "/" ? driveC : driveC + row.found);
        }
    }
}

}  // namespace
}  // namespace quorl
