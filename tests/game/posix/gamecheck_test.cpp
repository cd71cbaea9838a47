#include "game/gamecheck.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../../support/scopedenv.h"
#include "../../support/winefixtures.h"

namespace quorl {
namespace {

std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

const std::time_t kVersionTime = localTime(2001, 8, 27, 19, 41, 32);

TEST(PackFileDate, PacksLocalTimeInTwoSecondSteps) {
    struct Case {
        std::time_t time;
        std::int32_t packed;
    };
    for (Case c : {
             Case{kVersionTime, 723230000},
             Case{kVersionTime + 1, 723230000},
             Case{kVersionTime + 2, 723230001},
             Case{localTime(1980, 1, 1, 0, 0, 0), (1 << 21) | (1 << 16)},
             Case{localTime(2107, 12, 31, 23, 59, 59), static_cast<std::int32_t>(0xFF9FBF7Du)},
             // From 2044 the top bit is set and the signed reading is negative.
             Case{localTime(2044, 1, 1, 0, 0, 0), static_cast<std::int32_t>(0x80210000u)},
             // Outside 1980..2107 there is no packed form.
             Case{localTime(1979, 12, 31, 23, 59, 58), -1},
             Case{localTime(2108, 1, 1, 0, 0, 0), -1},
         }) {
        EXPECT_EQ(packFileDate(c.time), c.packed) << c.time;
    }
    EXPECT_EQ(packFileDate(kVersionTime), kGameVersionDate);
}

// A program folder and a Wine prefix of their own for each case.
struct GameFolders {
    GameFolders()
        : program(dir.path().toStdString() + "/program/"),
          prefix(dir.path().toStdString() + "/prefix"),
          system(prefix + "/drive_c/windows/system32"),
          syswow64(prefix + "/drive_c/windows/syswow64") {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(system);
        std::filesystem::create_directories(syswow64);
    }

    // Not a Windows program, so no wine is needed to start it.
    static void writeFile(const std::string& path) { std::ofstream(path) << "#!/bin/sh\n"; }

    static void setModified(const std::string& path, std::time_t time) {
        const timespec times[2] = {{time, 0}, {time, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    }

    void writeGame(std::time_t time, const std::string& name = "QUORL.EXE") const {
        writeFile(program + name);
        setModified(program + name, time);
    }

    void writeWindowsGame(std::uint16_t machine) const {
        quorl::writeFile(program + "QUORL.EXE", windowsProgramBytes(machine));
        setModified(program + "QUORL.EXE", kVersionTime + 2);
    }

    std::optional<FoundGame> find() const { return findGame(program, prefix); }

    QTemporaryDir dir;
    std::string program;
    std::string prefix;
    std::string system;
    std::string syswow64;
};

TEST(GameCheck, NeedsANewEnoughExecutableAndItsLibrary) {
    struct Case {
        const char* name;
        std::function<void(GameFolders&)> plant;
        bool available;
    };
    const std::time_t newer = kVersionTime + 2;
    const std::vector<Case> cases = {
        {"no executable", [](GameFolders& t) { t.writeFile(t.program + "KBGM32.DLL"); }, false},
        {"a folder named like the executable",
         [newer](GameFolders& t) {
             std::filesystem::create_directory(t.program + "QUORL.EXE");
             t.setModified(t.program + "QUORL.EXE", newer);
             t.writeFile(t.program + "KBGM32.DLL");
         },
         false},
        {"executable of the version date itself",
         [](GameFolders& t) {
             t.writeGame(kVersionTime);
             t.writeFile(t.program + "KBGM32.DLL");
         },
         false},
        {"one second newer is the same packed date",
         [](GameFolders& t) {
             t.writeGame(kVersionTime + 1);
             t.writeFile(t.program + "KBGM32.DLL");
         },
         false},
        {"two seconds newer, library beside it",
         [newer](GameFolders& t) {
             t.writeGame(newer);
             t.writeFile(t.program + "KBGM32.DLL");
         },
         true},
        {"library only in the system folder",
         [newer](GameFolders& t) {
             t.writeGame(newer);
             t.writeFile(t.system + "/KBGM32.DLL");
         },
         true},
        {"a folder named like the library, library in the system folder",
         [newer](GameFolders& t) {
             t.writeGame(newer);
             std::filesystem::create_directory(t.program + "KBGM32.DLL");
             t.writeFile(t.system + "/KBGM32.DLL");
         },
         true},
        {"library in neither folder", [newer](GameFolders& t) { t.writeGame(newer); }, false},
        // Opening a pipe waits for a writer: none is taken for the game or its library.
        {"a named pipe named like the executable",
         [newer](GameFolders& t) {
             ::mkfifo((t.program + "QUORL.EXE").c_str(), 0600);
             t.setModified(t.program + "QUORL.EXE", newer);
             t.writeFile(t.program + "KBGM32.DLL");
         },
         false},
        {"a named pipe named like the library, library in the system folder",
         [newer](GameFolders& t) {
             t.writeGame(newer);
             ::mkfifo((t.program + "KBGM32.DLL").c_str(), 0600);
             t.writeFile(t.system + "/KBGM32.DLL");
         },
         true},
        {"a named pipe as the only library",
         [newer](GameFolders& t) {
             t.writeGame(newer);
             ::mkfifo((t.program + "KBGM32.DLL").c_str(), 0600);
         },
         false},
        {"lower-case names beside each other",
         [newer](GameFolders& t) {
             t.writeGame(newer, "quorl.exe");
             t.writeFile(t.program + "kbgm32.dll");
         },
         true},
        {"mixed-case library in the system folder",
         [newer](GameFolders& t) {
             t.writeGame(newer, "Quorl.Exe");
             t.writeFile(t.system + "/Kbgm32.Dll");
         },
         true},
        {"a lower-case folder named like the executable",
         [newer](GameFolders& t) {
             std::filesystem::create_directory(t.program + "quorl.exe");
             t.setModified(t.program + "quorl.exe", newer);
             t.writeFile(t.program + "KBGM32.DLL");
         },
         false},
        {"an old lower-case executable",
         [](GameFolders& t) {
             t.writeGame(kVersionTime, "quorl.exe");
             t.writeFile(t.program + "kbgm32.dll");
         },
         false},
        {"a 32-bit game's library in syswow64",
         [](GameFolders& t) {
             t.writeWindowsGame(kMachineI386);
             t.writeFile(t.syswow64 + "/kbgm32.dll");
         },
         true},
        {"a 64-bit game's library only in syswow64",
         [](GameFolders& t) {
             t.writeWindowsGame(kMachineX8664);
             t.writeFile(t.syswow64 + "/KBGM32.DLL");
         },
         false},
        {"a 64-bit game's library in system32",
         [](GameFolders& t) {
             t.writeWindowsGame(kMachineX8664);
             t.writeFile(t.system + "/KBGM32.DLL");
         },
         true},
        {"library beside an old executable",
         [](GameFolders& t) {
             t.writeGame(kVersionTime - 2);
             t.writeFile(t.program + "KBGM32.DLL");
             t.writeFile(t.system + "/KBGM32.DLL");
         },
         false},
    };
    for (const Case& c : cases) {
        GameFolders folders;
        ASSERT_TRUE(folders.dir.isValid());
        c.plant(folders);
        EXPECT_EQ(folders.find().has_value(), c.available) << c.name;
    }
}

TEST(GameCheck, GivesTheExecutableUnderTheNameItReallyHas) {
    struct Case {
        const char* name;
        std::vector<std::string> executables;
        std::string expected;
    };
    const Case cases[] = {
        {"lower case", {"quorl.exe"}, "quorl.exe"},
        {"the exact name wins", {"quorl.exe", "QUORL.EXE"}, "QUORL.EXE"},
        {"then the first in byte order", {"quorl.exe", "Quorl.exe"}, "Quorl.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolders folders;
        for (const std::string& name : c.executables) folders.writeGame(kVersionTime + 2, name);
        folders.writeFile(folders.program + "KBGM32.DLL");
        const auto game = folders.find();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->executable, folders.program + c.expected);
    }
}

TEST(GameCheck, AWindowsGameIsPlayableOnlyWithAWineThatRunsIt) {
    GameFolders folders;
    const std::string root = folders.dir.path().toStdString();
    const std::string only64 = plantDebianWine(root + "/only64", false);
    const std::string both = plantDebianWine(root + "/both", true);
    using F = ExecutableFormat;
    using P = StartProblem;
    struct Row {
        const char* name;
        std::uint16_t machine;
        std::string path;
        F format;
        P problem;
    };
    const Row rows[] = {
        {"no wine", kMachineX8664, root + "/nowhere", F::windows64, P::noWine},
        {"a 64-bit game and 64-bit wine", kMachineX8664, only64, F::windows64, P::none},
        {"a 32-bit game and 64-bit wine", kMachineI386, only64, F::windows32, P::no32BitWine},
        {"a 32-bit game and 32-bit wine", kMachineI386, both, F::windows32, P::none},
    };
    folders.writeFile(folders.program + "KBGM32.DLL");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        folders.writeWindowsGame(row.machine);
        const ScopedEnv path("PATH", row.path.c_str());
        const auto game = folders.find();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->executable, folders.program + "QUORL.EXE");
        EXPECT_EQ(game->format, row.format);
        EXPECT_EQ(game->problem, row.problem);
        EXPECT_EQ(game->playable(), row.problem == P::none);
    }
}

}  // namespace
}  // namespace quorl
