#include "platform/findfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace quorl {
namespace {

TEST(CompanionFile, FindsTheFileWhateverTheCaseOfItsExtension) {
    QTemporaryDir scratch;
    const std::string in = scratch.path().toStdString() + "/";
    for (const char* name :
         {"low.did", "b.DID", "b.did", "c.did", "c.Did", "Up.DID", "n.did", "x.didx", "g.did"}) {
        std::ofstream(in + name);
    }
    std::filesystem::create_directory(in + "f.did");
    std::filesystem::create_directory(in + "g.DID");
    struct Row {
        const char* name;
        std::string path, found;
    };
    const Row rows[] = {
        {"a lower-case extension", in + "low.lvx", in + "low.did"},
        {"from the companion itself", in + "low.did", in + "low.did"},
        {"the exact name wins", in + "b.LVX", in + "b.DID"},
        {"then the first in byte order", in + "c.LVX", in + "c.Did"},
        {"the name before the extension keeps its case", in + "up.LVX", in + "up.DID"},
        {"a name without an extension", in + "n", in + "n.did"},
        {"a longer extension is another", in + "x.LVX", in + "x.DID"},
        {"a folder is no companion", in + "f.LVX", in + "f.DID"},
        {"past a folder of the exact name", in + "g.LVX", in + "g.did"},
        {"none there", in + "none.LVX", in + "none.DID"},
        {"a folder that is not there", in + "gone/a.LVX", in + "gone/a.DID"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(companionFile(row.path, ".DID"), row.found);
    }
}

// A name asked for in lower case, where the upper-case one comes first in byte order.
TEST(FindFileIgnoringCase, TheExactNameWinsThenTheFirstInByteOrder) {
    QTemporaryDir scratch;
    const std::string in = scratch.path().toStdString() + "/";
    for (const char* name : {"game.EXE", "game.exe", "lib.DLL", "lib.Dll"})
        std::ofstream(in + name);
    struct Row {
        const char* name;
        const char* asked;
        std::optional<std::string> found;
    };
    const Row rows[] = {
        {"the exact name", "game.exe", in + "game.exe"},
        {"the first in byte order", "lib.dll", in + "lib.DLL"},
        {"none", "none.exe", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(findFileIgnoringCase(in, row.asked), row.found);
    }
}

}  // namespace
}  // namespace quorl
