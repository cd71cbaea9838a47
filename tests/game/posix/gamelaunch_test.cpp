#include "game/gamelaunch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "../../support/recordingstarter.h"
#include "../../support/scopedenv.h"
#include "../../support/scratchfolder.h"

namespace quorl {
namespace {

// A stand-in program that writes its arguments, each ended by a NUL byte, to record. When a file
// go is named, it first waits for go to appear and records nothing if it never does, so a test
// can hold it running.
void writeStandIn(const std::string& path, const std::string& record, const std::string& go = "") {
    std::ofstream script(path);
    script << "#!/bin/sh\n";
    if (!go.empty()) {
        script << "i=0; while [ ! -e '" << go << "' ]; do /bin/sleep 0.05; i=$((i+1)); "
               << "[ $i -lt 400 ] || exit 1; done\n";
    }
    script << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << record << ".part'\n"
           << "/bin/mv '" << record << ".part' '" << record << "'\n";
    script.close();
    ::chmod(path.c_str(), 0755);
}

void writeWindowsProgram(const std::string& path) {
    std::ofstream(path) << "MZ\x90";
}

// What the stand-in recorded, once it has; empty when it never did within ten seconds.
std::vector<std::string> recordedArguments(const std::string& record) {
    for (int i = 0; i < 400 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::ifstream in(record, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> arguments;
    std::string::size_type start = 0;
    for (auto end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    std::filesystem::remove(record);
    return arguments;
}

class GameLaunch : public ::testing::Test {
  protected:
    GameLaunch() {
        std::filesystem::create_directory(bin);
        writeStandIn(game, record);
    }

    ScratchFolder scratch{"gamelaunch_test"};
    const std::string folder = scratch.path() + "/";
    // A prefix of the test's own, without drives unless a test makes them.
    const std::string prefix = folder + "prefix";
    const ScopedEnv winePrefix{"WINEPREFIX", prefix.c_str()};
    const std::string bin = folder + "bin";
    const std::string game = folder + "quorl-standin";
    const std::string record = folder + "argv";
    // Shift JIS bytes, as a folder copied from a Japanese Windows system keeps them.
    const std::string nonUtf8Name = "\x83Q\x81[\x83\x80/";
    const std::string nonUtf8Folder = folder + nonUtf8Name;

    // Runs shell code as a game started for real; the words the code leaves in $found come back.
    std::vector<std::string> probe(const std::string& code) {
        DetachedProcessStarter starter;
        starter.startDetached({"/bin/sh",
                               {"-c", "found=; " + code + "; printf '%s\\0' $found > '" + record +
                                          ".part'; /bin/mv '" + record + ".part' '" + record + "'"},
                               {},
                               {},
                               {}});
        return recordedArguments(record);
    }
};

TEST_F(GameLaunch, AWindowsProgramRunsThroughWineFromThePath) {
    const std::string windowsGame = folder + "QUORL.EXE";
    writeWindowsProgram(windowsGame);
    struct Case {
        const char* name;
        std::string executable;
        bool wineOnPath;
        std::optional<std::string> program;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"a program of this system starts itself", game, true, game, {"/st/b.LVX", "/st/b.DID"}},
        {"a Windows program starts through wine",
         windowsGame,
         true,
         bin + "/wine",
         {windowsGame, "/st/b.LVX", "/st/b.DID"}},
        {"a Windows program without wine cannot start", windowsGame, false, std::nullopt, {}},
        {"a missing executable is tried and fails silently",
         folder + "none",
         false,
         folder + "none",
         {"/st/b.LVX", "/st/b.DID"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The PATH holds only the stand-in's folder, so wine is there exactly when it is planted.
        const ScopedEnv path("PATH", bin.c_str());
        std::filesystem::remove(bin + "/wine");
        if (c.wineOnPath) writeStandIn(bin + "/wine", record);
        RecordingStarter starter;
        startGame(replayCommand(c.executable, "/st/b.LVX", "/st/b.DID"), starter);
        if (!c.program) {
            EXPECT_TRUE(starter.starts.empty());
            continue;
        }
        ASSERT_EQ(starter.starts.size(), 1u);
        EXPECT_EQ(starter.starts[0].program, *c.program);
        EXPECT_EQ(starter.starts[0].arguments, c.arguments);
    }
}

TEST_F(GameLaunch, EveryNameReachesTheGameByteForByte) {
    struct Case {
        const char* name;
        std::string stage, replay;
        std::string gameSubfolder = "";  // where the game sits inside the scratch folder
    };
    const std::string planted = folder + "planted";
    const Case cases[] = {
        {"blanks", "/s t/a b.LVX", "/s t/a  b.DID"},
        {"double quotes", "/st/\"q\".LVX", "/st/q\" \"x.DID"},
        {"command substitution", "/st/$(touch " + planted + ").LVX", "/st/`touch " + planted + "`"},
        {"semicolons", "/st/a;touch " + planted + ";.LVX", "/st/a&&b|c>d.DID"},
        {"a newline", "/st/a\nb.LVX", "/st/a\nb.DID"},
        {"a leading dash", "-n.LVX", "--help"},
        {"folders whose names are not valid UTF-8", nonUtf8Folder + "a.LVX", "/st/\xff\xfe.DID",
         nonUtf8Name},
    };
    DetachedProcessStarter starter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string gameFolder = folder + c.gameSubfolder;
        const std::string program = gameFolder + "quorl-standin";
        std::filesystem::create_directory(gameFolder);
        writeStandIn(program, record);
        startGame(replayCommand(program, c.stage, c.replay), starter);
        EXPECT_EQ(recordedArguments(record), (std::vector<std::string>{c.stage, c.replay}));
    }
    EXPECT_FALSE(std::filesystem::exists(planted));
}

TEST_F(GameLaunch, AWindowsGameStartsThroughTheWineOnThePathWithItsOwnName) {
    struct Case {
        const char* name;
        std::string gameFolder, wineFolder;
    };
    const Case cases[] = {
        {"plain folders", folder, bin},
        {"folders whose names are not valid UTF-8", nonUtf8Folder, nonUtf8Folder + "bin\x81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string windowsGame = c.gameFolder + "quorl.exe";
        std::filesystem::create_directories(c.wineFolder);
        writeWindowsProgram(windowsGame);
        writeStandIn(c.wineFolder + "/wine", record);
        const ScopedEnv path("PATH", ("/nowhere::" + c.wineFolder).c_str());
        DetachedProcessStarter starter;
        startGame(playAnotherCommand(windowsGame, "/st/a \"b\".LVX"), starter);
        EXPECT_EQ(recordedArguments(record),
                  (std::vector<std::string>{windowsGame, "/st/a \"b\".LVX"}));
    }
}

TEST_F(GameLaunch, AWindowsGameGetsWindowsPathsAndAProgramOfThisSystemItsOwn) {
    std::filesystem::create_directories(prefix + "/drive_c/st");
    std::filesystem::create_directories(prefix + "/dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix + "/dosdevices/c:");
    const std::string windowsGame = folder + "QUORL.EXE";
    writeWindowsProgram(windowsGame);
    writeStandIn(bin + "/wine", record);
    const ScopedEnv path("PATH", bin.c_str());
    const std::string stage = prefix + "/drive_c/st/a.LVX";
    const std::string replay = folder + "b.DID";  // on no drive: Z: is not in this table
    struct Row {
        const char* name;
        std::string executable;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {"a Windows game", windowsGame, {windowsGame, "C:\\st\\a.LVX", replay}},
        {"a program of this system", game, {stage, replay}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingStarter starter;
        startGame(replayCommand(row.executable, stage, replay), starter);
        ASSERT_EQ(starter.starts.size(), 1u);
        EXPECT_EQ(starter.starts[0].arguments, row.arguments);
    }
}

// A stand-in that records the folder it runs in, then LANG, LC_ALL and a variable of the editor's
// own as it sees them ("-" for an unset one).
void writeEnvironmentStandIn(const std::string& path, const std::string& record) {
    std::ofstream script(path);
    script << "#!/bin/sh\n"
           << "printf '%s\\0' \"$(/bin/pwd)\" \"${LANG--}\" \"${LC_ALL--}\" \"${QUORL_MARK--}\" > '"
           << record << ".part'\n"
           << "/bin/mv '" << record << ".part' '" << record << "'\n";
    script.close();
    ::chmod(path.c_str(), 0755);
}

TEST_F(GameLaunch, TheGameRunsInItsOwnFolderAndAWindowsGameInJapanese) {
    // Locales from a folder of the test's own: none, or one named ja_JP.UTF-8 (glibc's C.UTF-8
    // data under that name: what counts is that the name can be loaded).
    const std::string noLocales = folder + "nolocales";
    const std::string japanese = folder + "locales";
    std::filesystem::create_directories(noLocales);
    std::filesystem::create_directories(japanese);
    std::filesystem::copy("/usr/lib/locale/C.utf8", japanese + "/ja_JP.UTF-8",
                          std::filesystem::copy_options::recursive);
    const std::string gameFolder = folder + "games/";
    const std::string nativeGame = gameFolder + "quorl-standin";
    const std::string windowsGame = gameFolder + "QUORL.EXE";
    std::filesystem::create_directories(gameFolder);
    writeEnvironmentStandIn(nativeGame, record);
    writeWindowsProgram(windowsGame);
    writeEnvironmentStandIn(bin + "/wine", record);
    const ScopedEnv path("PATH", bin.c_str());
    const ScopedEnv lang("LANG", "C");
    const ScopedEnv all("LC_ALL", nullptr);
    const ScopedEnv mark("QUORL_MARK", "kept");
    struct Row {
        const char* name;
        std::string executable;
        std::string locales;
        std::string lang, all;
    };
    const Row rows[] = {
        {"a program of this system", nativeGame, japanese, "C", "-"},
        {"a Windows game without a Japanese locale", windowsGame, noLocales, "C", "-"},
        {"a Windows game with a Japanese locale", windowsGame, japanese, "ja_JP.UTF-8",
         "ja_JP.UTF-8"},
    };
    DetachedProcessStarter starter;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedEnv locales("LOCPATH", row.locales.c_str());
        startGame(testPlayCommand(row.executable, "/st/", "a.LVX"), starter);
        EXPECT_EQ(recordedArguments(record),
                  (std::vector<std::string>{folder + "games", row.lang, row.all, "kept"}));
        EXPECT_STREQ(std::getenv("LANG"), "C") << "the editor's own locale changed";
        EXPECT_EQ(std::getenv("LC_ALL"), nullptr) << "the editor's own locale changed";
    }
}

TEST_F(GameLaunch, TheEditorNeitherWaitsForTheGameNorKeepsItAsAChild) {
    const std::string go = folder + "go";
    writeStandIn(game, record, go);
    DetachedProcessStarter starter;
    // The stand-in runs until go appears, which only happens after the start has come back.
    startGame(testPlayCommand(game, "/st/", "a.LVX"), starter);
    // No child of the editor is left, running or dead: the game belongs to the system.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    std::ofstream{go};
    EXPECT_EQ(recordedArguments(record), std::vector<std::string>{"/st/a.LVX"});
}

TEST_F(GameLaunch, TheGameGetsNoneOfTheEditorsDescriptorsButTheStandardStreams) {
    // A descriptor opened without close-on-exec, as a library in the editor may leave one.
    const int leaked = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(leaked, 3);
    std::vector<std::string> expected;
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) expected.push_back(std::to_string(fd));
    }
    const auto found = probe("for fd in 0 1 2 " + std::to_string(leaked) +
                             "; do [ -e /proc/$$/fd/$fd ] && found=\"$found $fd\"; done");
    ::close(leaked);
    EXPECT_EQ(found, expected);
}

TEST_F(GameLaunch, TheGameRunsInASessionOfItsOwnThatItDoesNotLead) {
    // Apart from the editor's session, a hangup or Ctrl+C at the editor's terminal leaves the game
    // running; as no session leader, it can never take a terminal of its own.
    const auto found = probe(
        "read -r pid name state parent group session rest < /proc/$$/stat; "
        "found=\"$pid $group $session\"");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NE(found[2], std::to_string(::getsid(0)));
    EXPECT_EQ(found[1], found[2]);
    EXPECT_NE(found[0], found[2]);
}

}  // namespace
}  // namespace quorl
