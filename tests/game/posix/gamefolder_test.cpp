#include "game/gamefolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../../support/scopedenv.h"
#include "../../support/scratchfolder.h"
#include "../../support/winefixtures.h"

namespace quorl {
namespace {

// A game in folder: the executable, written now and so newer than the version date, and its
// library beside it unless it is to be found in the Wine prefix.
void putGame(const std::string& folder, const std::string& executable = "#!/bin/sh\n",
             bool withLibrary = true) {
    writeFile(folder + "quorl.exe", executable);
    if (withLibrary) writeFile(folder + "KBGM32.DLL", "");
}

TEST(LocateGame, TheNamedFolderComesFirstAndTheProgramFolderStandsInForIt) {
    ScratchFolder scratch("gamefolder_test");
    const std::string both = scratch.path() + "/both/";
    const std::string empty = scratch.path() + "/empty/";
    const std::string windows = scratch.path() + "/windows/";
    const std::string bare = scratch.path() + "/bare/";
    const std::string prefix = scratch.path() + "/prefix";
    putGame(both);
    std::filesystem::create_directory(empty);
    // A Windows game with no wine to start it is there all the same, and says why it cannot play.
    putGame(windows, windowsProgramBytes(kMachineX8664));
    // Its library only in the Wine prefix's system folder.
    putGame(bare, "#!/bin/sh\n", false);
    writeFile(prefix + "/drive_c/windows/system32/kbgm32.dll", "");
    const std::string file = scratch.path() + "/file";
    std::ofstream(file) << "x";
    const ScopedEnv path("PATH", (scratch.path() + "/nowhere").c_str());
    struct Row {
        const char* name;
        std::string named;
        std::string program;
        std::string folder;
        std::optional<std::string> executable;
        bool playable;
        bool isNamed;
    };
    const Row rows[] = {
        {"none named, game beside the program", "", both, both, both + "quorl.exe", true, false},
        {"none named, no game", "", empty, empty, std::nullopt, false, false},
        {"game in the named folder", both, empty, both, both + "quorl.exe", true, true},
        {"game in both", both, both, both, both + "quorl.exe", true, true},
        {"named game's library in the prefix", bare, empty, bare, bare + "quorl.exe", true, true},
        {"named game that cannot start here", windows, both, windows, windows + "quorl.exe", false,
         true},
        // The user's folder still starts the stage dialogs while no game is anywhere.
        {"no game anywhere", empty, empty, empty, std::nullopt, false, true},
        {"game only beside the program", empty, both, both, both + "quorl.exe", true, false},
        {"named folder gone", scratch.path() + "/gone/", both, both, both + "quorl.exe", true,
         false},
        {"named folder is a file", file + "/", empty, empty, std::nullopt, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GameLocation game = locateGame(row.named, row.program, prefix);
        EXPECT_EQ(game.folder, row.folder);
        EXPECT_EQ(game.game.has_value(), row.executable.has_value());
        if (game.game && row.executable) {
            EXPECT_EQ(game.game->executable, *row.executable);
            EXPECT_EQ(game.game->playable(), row.playable);
        }
        EXPECT_EQ(game.named, row.isNamed);
    }
}

// An editor installed in a folder of the system's sends its user to the Wine prefix it searches and
// to --game-folder, never into its own folder; one in a folder of the user's (a build, an unpacked
// archive) offers that folder too, as does a folder the user named.
TEST(MissingGameHint, OffersTheFolderOnlyWhereTheUserKeepsFiles) {
    ScratchFolder scratch("gamefolder_hint");
    const std::string own = scratch.path() + "/own/";
    std::filesystem::create_directory(own);
    // Root owns the system's folders, so a folder given away stands in for one when root runs this.
    std::string system = "/usr/bin/";
    if (::geteuid() == 0) {
        system = scratch.path() + "/system/";
        std::filesystem::create_directory(system);
        ASSERT_EQ(::chown(system.c_str(), 65534, 65534), 0);
    }
    const ScopedEnv prefix("WINEPREFIX", "/home/u/wine");
    const std::string missing = "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。";
    const std::string setting =
        "置いたフォルダを quorl-editor --game-folder DIR で指定してください。";
    struct Row {
        const char* name;
        std::string folder;
        bool named;
        std::string hint;
    };
    const Row rows[] = {
        {"a folder of the user's", own, false, missing + own + " に置くか、" + setting},
        {"a folder of the system's", system, false,
         missing + "ゲームのインストーラーで Wine の /home/u/wine に入れるか、" + setting},
        {"a folder of the system's that the user named", system, true,
         missing + system + " に置くか、" + setting},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(gameMissingText(row.folder, row.named), row.hint);
    }
}

}  // namespace
}  // namespace quorl
