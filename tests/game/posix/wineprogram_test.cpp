#include "game/posix/wineprogram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../../support/scopedenv.h"
#include "../../support/scratchfolder.h"
#include "../../support/winefixtures.h"
#include "game/startproblem.h"

namespace quorl {
namespace {

const std::string kElf32 =
    "\x7f"
    "ELF\x01\x01\x01";
const std::string kElf64 =
    "\x7f"
    "ELF\x02\x01\x01";

TEST(WineProgram, IsTheFirstExecutableWineOnThePath) {
    ScratchFolder scratch("wineprogram_path");
    const std::string root = scratch.path();
    writeFile(root + "/plain/wine", "not executable");
    std::filesystem::create_directories(root + "/folder/wine");
    writeFile(root + "/first/wine", "#!/bin/sh\n", 0755);
    writeFile(root + "/second/wine", "#!/bin/sh\n", 0755);
    // The game starts in its own folder, where a "wine" of anyone's may lie: the current folder
    // is the game's here.
    std::filesystem::create_directories(root + "/game/bin");
    writeFile(root + "/game/wine", "#!/bin/sh\n", 0755);
    writeFile(root + "/game/bin/wine", "#!/bin/sh\n", 0755);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root + "/game");
    struct Row {
        const char* name;
        std::string path;
        std::optional<std::string> wine;
    };
    const Row rows[] = {
        {"the first of two", root + "/first:" + root + "/second", root + "/first/wine"},
        {"past a file that is not executable, a folder and empty entries",
         ":" + root + "/plain::" + root + "/folder:" + root + "/second/", root + "/second/wine"},
        {"none", root + "/plain:" + root + "/folder", std::nullopt},
        {"past the current folder, named or empty", ".::" + root + "/second",
         root + "/second/wine"},
        {"past a relative folder", "bin:./bin:" + root + "/second", root + "/second/wine"},
        {"relative folders only", ".:bin", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedEnv path("PATH", row.path.c_str());
        EXPECT_EQ(wineProgram(), row.wine);
    }
    std::filesystem::current_path(before);
}

// A Wine loader as wine itself, with a folder of its Windows side (none: empty) beside it.
std::string plantLoader(const std::string& root, const std::string& elf, const std::string& side) {
    writeFile(root + "/opt/bin/wine", elf, 0755);
    if (!side.empty()) std::filesystem::create_directories(root + "/opt/" + side);
    return root + "/opt/bin/wine";
}

TEST(WineProgram, Runs32BitProgramsAsItsLayoutShows) {
    struct Row {
        const char* name;
        std::function<std::string(const std::string& root)> plant;  // gives the wine on PATH
        bool runs32Bit;
    };
    const Row rows[] = {
        {"Debian with wine32:i386",
         [](const std::string& root) { return plantDebianWine(root, true) + "/wine"; }, true},
        {"Debian without wine32:i386",
         [](const std::string& root) { return plantDebianWine(root, false) + "/wine"; }, false},
        {"Debian with a 32-bit loader that cannot be run",
         [](const std::string& root) {
             const std::string bin = plantDebianWine(root, false);
             writeFile(root + "/usr/lib/wine/wine", kElf32, 0644);
             return bin + "/wine";
         },
         false},
        {"a link elsewhere on PATH to Debian's script without wine32",
         [](const std::string& root) {
             plantDebianWine(root, false);
             std::filesystem::create_directories(root + "/local/bin");
             std::filesystem::create_symlink("../../usr/bin/wine", root + "/local/bin/wine");
             return root + "/local/bin/wine";
         },
         false},
        {"a link to Debian's 64-bit loader",
         [](const std::string& root) {
             plantDebianWine(root, true);
             std::filesystem::create_directories(root + "/local/bin");
             std::filesystem::create_symlink(root + "/usr/lib/wine/wine64",
                                             root + "/local/bin/wine");
             return root + "/local/bin/wine";
         },
         false},
        {"a 32-bit loader itself",
         [](const std::string& root) { return plantLoader(root, kElf32, ""); }, true},
        {"a 64-bit loader alone",
         [](const std::string& root) {
             return plantLoader(root, kElf64, "lib/wine/x86_64-windows");
         },
         false},
        {"a 64-bit loader with its 32-bit Windows side",
         [](const std::string& root) { return plantLoader(root, kElf64, "lib/wine/i386-windows"); },
         true},
        {"a 64-bit loader with its 32-bit Windows side in lib64",
         [](const std::string& root) {
             return plantLoader(root, kElf64, "lib64/wine/i386-windows");
         },
         true},
        {"a wrapper script of the user's own",
         [](const std::string& root) {
             writeFile(root + "/home/bin/wine", "#!/bin/sh\nexec something \"$@\"\n", 0755);
             return root + "/home/bin/wine";
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder scratch("wineprogram_layout");
        EXPECT_EQ(runs32BitPrograms(row.plant(scratch.path())), row.runs32Bit);
    }
}

TEST(StartProblem, ComesFromTheGamesFormatAndTheWineOnThePath) {
    ScratchFolder scratch("startproblem_test");
    const std::string only64 = plantDebianWine(scratch.path() + "/only64", false) + "/wine";
    const std::string both = plantDebianWine(scratch.path() + "/both", true) + "/wine";
    using F = ExecutableFormat;
    using P = StartProblem;
    struct Row {
        const char* name;
        F format;
        std::optional<std::string> wine;
        P problem;
    };
    const Row rows[] = {
        {"a program of this system needs no wine", F::native, std::nullopt, P::none},
        {"a 64-bit game without wine", F::windows64, std::nullopt, P::noWine},
        {"a 32-bit game without wine", F::windows32, std::nullopt, P::noWine},
        {"a 64-bit game with 64-bit wine", F::windows64, only64, P::none},
        {"a 32-bit game with 64-bit wine", F::windows32, only64, P::no32BitWine},
        {"a 32-bit game with 32-bit wine", F::windows32, both, P::none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(startProblem(row.format, row.wine), row.problem);
    }
}

TEST(StartProblem, SaysInOneLineWhichPackagesToInstall) {
    using F = ExecutableFormat;
    using P = StartProblem;
    struct Row {
        const char* name;
        P problem;
        F format;
        std::vector<std::string> packages, notNamed;
    };
    const Row rows[] = {
        {"no wine for a 64-bit game", P::noWine, F::windows64, {"wine "}, {"wine32:i386"}},
        {"no wine for a 32-bit game", P::noWine, F::windows32, {"wine ", "wine32:i386"}, {}},
        {"no 32-bit wine", P::no32BitWine, F::windows32, {"wine32:i386"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = startProblemText(row.problem, row.format);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_NE(text.find("ゲームを起動できません"), std::string::npos) << text;
        for (const std::string& package : row.packages) {
            EXPECT_NE(text.find(package), std::string::npos) << package;
        }
        for (const std::string& package : row.notNamed) {
            EXPECT_EQ(text.find(package), std::string::npos) << package;
        }
    }
    EXPECT_EQ(startProblemText(P::none, F::windows32), "");
}

}  // namespace
}  // namespace quorl
