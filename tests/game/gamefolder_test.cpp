#include "game/gamefolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../support/scratchfolder.h"

namespace quorl {
namespace {

// A game that plays here: a file of this system written now, so newer than the version date.
void putGame(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "quorl.exe") << "#!/bin/sh\n";
    std::ofstream(folder + "KBGM32.DLL");
}

TEST(LocateGame, TheNamedFolderComesFirstAndTheProgramFolderStandsInForIt) {
    ScratchFolder scratch("gamefolder_test");
    const std::string both = scratch.path() + "/both/";
    const std::string empty = scratch.path() + "/empty/";
    putGame(both);
    std::filesystem::create_directory(empty);
    const std::string file = scratch.path() + "/file";
    std::ofstream(file) << "x";
    struct Row {
        const char* name;
        std::string named;
        std::string program;
        std::string folder;
        std::optional<std::string> executable;
        bool isNamed;
    };
    const Row rows[] = {
        {"none named, game beside the program", "", both, both, both + "quorl.exe", false},
        {"none named, no game", "", empty, empty, std::nullopt, false},
        {"game in the named folder", both, empty, both, both + "quorl.exe", true},
        {"game in both", both, both, both, both + "quorl.exe", true},
        // The user's folder still starts the stage dialogs while no game is anywhere.
        {"no game anywhere", empty, empty, empty, std::nullopt, true},
        {"game only beside the program", empty, both, both, both + "quorl.exe", false},
        {"named folder gone", scratch.path() + "/gone/", both, both, both + "quorl.exe", false},
        {"named folder is a file", file + "/", empty, empty, std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GameLocation game = locateGame(row.named, row.program, "/nonexistent/");
        EXPECT_EQ(game.folder, row.folder);
        EXPECT_EQ(game.executable, row.executable);
        EXPECT_EQ(game.named, row.isNamed);
    }
}

}  // namespace
}  // namespace quorl
