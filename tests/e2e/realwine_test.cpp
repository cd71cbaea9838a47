// The game under the real Wine: a Windows stand-in, built here with MinGW, is found and started
// by the editor's game code and records what it got. Needs wine and x86_64-w64-mingw32-gcc;
// skips without them.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "../support/scopedenv.h"
#include "../support/scratchfolder.h"
#include "game/gamecheck.h"
#include "game/gamelaunch.h"
#include "game/posix/wineprogram.h"

namespace quorl {
namespace {

using namespace std::chrono_literals;

std::optional<std::string> onPath(const std::string& name) {
    std::istringstream folders(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Runs a program to its end and gives its exit status; one still running at the deadline is
// killed and gives -1.
int runToEnd(const std::vector<std::string>& command, std::chrono::seconds limit) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(50ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The stand-in's record, line by line, once it is there; empty when it never came in time.
std::vector<std::string> recordLines(const std::string& path, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string backslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Ends every Wine process of the prefix however the test ends: nothing may outlive it.
struct WineServerStop {
    ~WineServerStop() {
        runToEnd({"wineserver", "-k"}, 30s);
        runToEnd({"wineserver", "-w"}, 30s);
    }
};

TEST(RealWine, TheStandInGetsWindowsPathsItCanOpenInItsOwnFolderInJapanese) {
    const auto compiler = onPath("x86_64-w64-mingw32-gcc");
    if (!wineProgram() || !onPath("wineserver") || !compiler) {
        GTEST_SKIP() << "needs wine, wineserver and x86_64-w64-mingw32-gcc (Debian: wine wine64 "
                        "gcc-mingw-w64-x86-64)";
    }
    ScratchFolder scratch("realwine_test");
    const std::string root = scratch.path();
    const std::string prefix = root + "/prefix";
    // A prefix of the test's own, made without a display and without offering to install Mono
    // or Gecko; quiet. Locales from a folder of the test's own, where glibc's C.UTF-8 data goes
    // by the name ja_JP.UTF-8: the name is what Wine takes its code page from.
    const ScopedEnv winePrefix("WINEPREFIX", prefix.c_str());
    const ScopedEnv debug("WINEDEBUG", "-all");
    const ScopedEnv overrides("WINEDLLOVERRIDES", "mscoree,mshtml=");
    const ScopedEnv display("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const std::string locales = root + "/locales";
    std::filesystem::create_directories(locales);
    std::filesystem::copy("/usr/lib/locale/C.utf8", locales + "/ja_JP.UTF-8",
                          std::filesystem::copy_options::recursive);
    const ScopedEnv localePath("LOCPATH", locales.c_str());
    const ScopedEnv lang("LANG", "C");
    const ScopedEnv all("LC_ALL", nullptr);

    // The game in a folder with a blank, its library beside it; built now, so new enough.
    const std::string gameFolder = root + "/game folder/";
    std::filesystem::create_directories(gameFolder);
    ASSERT_EQ(runToEnd({*compiler, "-O2", "-mconsole", "-o", gameFolder + "quorl.exe",
                        QUORL_WINE_STANDIN_SOURCE, "-lshell32"},
                       60s),
              0);
    std::ofstream(gameFolder + "KBGM32.DLL");

    const WineServerStop stop;
    ASSERT_EQ(runToEnd({*wineProgram(), "wineboot.exe", "--init"}, 240s), 0);
    ASSERT_TRUE(std::filesystem::exists(prefix + "/dosdevices/c:")) << "no drive table";

    // The stage on C: with a Japanese name and a blank, the replay on Z: (the Unix root).
    const std::string stage = prefix + "/drive_c/st/面 1.LVX";
    const std::string replay = root + "/replays/b.DID";
    std::filesystem::create_directories(prefix + "/drive_c/st");
    std::filesystem::create_directories(root + "/replays");
    std::ofstream(stage) << "stage";
    std::ofstream(replay) << "replay";

    const auto game = findGame(gameFolder, prefix);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->format, ExecutableFormat::windows64);
    ASSERT_TRUE(game->playable());
    DetachedProcessStarter starter;
    const GameCommand command = replayCommand(game->executable, stage, replay);
    startGame(command, starter);

    const std::string gameOnZ = "Z:" + backslashes(gameFolder.substr(0, gameFolder.size() - 1));
    const std::string replayOnZ = "Z:" + backslashes(replay);
    // Wine rebuilds the command line from the arguments: quotes only where a blank is.
    const std::vector<std::string> expected = {
        "\"" + gameOnZ + "\\quorl.exe\" \"C:\\st\\面 1.LVX\" " + replayOnZ,
        gameOnZ,
        "932",
        "opened",
        "opened",
    };
    // Under load Wine has been seen, rarely, to start nothing at all: no record and not a word.
    // Such a start gets one more try, as CI gives the Windows test programs; a record that is
    // wrong fails at once.
    const std::string record = gameFolder + "record.txt";
    std::vector<std::string> lines = recordLines(record, 60s);
    if (!std::filesystem::exists(record)) {
        std::printf("realwine_test: Wine started nothing within 60 s; the game is started again\n");
        startGame(command, starter);
        lines = recordLines(record, 60s);
    }
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace quorl
