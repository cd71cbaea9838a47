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

#include "../support/scopedenv.h"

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

TEST(SystemFolder, IsTheWinePrefixSystemFolder) {
    const ScopedEnv home("HOME", "/home/someone");
    {
        const ScopedEnv prefix("WINEPREFIX", "/srv/prefix");
        EXPECT_EQ(systemFolder(), "/srv/prefix/drive_c/windows/system32");
    }
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const ScopedEnv prefix("WINEPREFIX", unset);
        EXPECT_EQ(systemFolder(), "/home/someone/.wine/drive_c/windows/system32");
    }
}

// A program folder and a system folder of their own for each case.
struct GameFolders {
    GameFolders()
        : program(dir.path().toStdString() + "/program/"),
          system(dir.path().toStdString() + "/system32") {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(system);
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

    QTemporaryDir dir;
    std::string program;
    std::string system;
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
        EXPECT_EQ(findPlayableGame(folders.program, folders.system).has_value(), c.available)
            << c.name;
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
        EXPECT_EQ(findPlayableGame(folders.program, folders.system), folders.program + c.expected);
    }
}

TEST(GameCheck, AWindowsGameCountsOnlyWhenWineIsOnThePath) {
    GameFolders folders;
    const std::string bin = folders.dir.path().toStdString() + "/bin";
    std::filesystem::create_directories(bin);
    std::ofstream(folders.program + "QUORL.EXE") << "MZ";
    folders.setModified(folders.program + "QUORL.EXE", kVersionTime + 2);
    folders.writeFile(folders.program + "KBGM32.DLL");
    const ScopedEnv path("PATH", bin.c_str());
    EXPECT_FALSE(findPlayableGame(folders.program, folders.system)) << "no wine";

    const std::string wine = bin + "/wine";
    folders.writeFile(wine);
    ::chmod(wine.c_str(), 0755);
    EXPECT_EQ(findPlayableGame(folders.program, folders.system), folders.program + "QUORL.EXE");
}

}  // namespace
}  // namespace quorl
