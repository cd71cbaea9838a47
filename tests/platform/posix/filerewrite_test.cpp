#include "platform/filerewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "../../support/childprocess.h"
#include "../../support/filebytes.h"
#include "../../support/scratchfolder.h"
#include "platform/ioerror.h"

namespace quorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kNew = {'n', 'e', 'w'};
const Bytes kOld = {'o', 'l', 'd', ' ', 'l', 'o', 'n', 'g', 'e', 'r'};

// What a thumbnailer sees: the file it made and holds open, read back through its own descriptor.
Bytes readThrough(int fd) {
    Bytes content(64);
    const ssize_t got = ::pread(fd, content.data(), content.size(), 0);
    content.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return content;
}

TEST(FileRewrite, AnExistingFileIsWrittenInPlaceForTheOneHoldingItOpen) {
    ScratchFolder folder("filerewrite_test");
    const std::string path = folder.path() + "/thumbnail-XXXXXX";
    std::string made = path;
    const int held = ::mkstemp(made.data());
    ASSERT_GE(held, 0);
    writeAll(made, kOld);
    struct stat before {};
    ASSERT_EQ(::fstat(held, &before), 0);

    rewriteFile(made, kNew);

    EXPECT_EQ(readThrough(held), kNew);  // no longer tail of the old content either
    struct stat after {};
    ASSERT_EQ(::stat(made.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);  // mkstemp's 0600 stays
    ::close(held);
}

TEST(FileRewrite, ANewFileTakesTheUmasksMode) {
    ScratchFolder folder("filerewrite_test");
    const std::string path = folder.path() + "/new.png";
    const mode_t old = ::umask(027);
    rewriteFile(path, kNew);
    ::umask(old);
    EXPECT_EQ(readAll(path), kNew);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(FileRewrite, NeverWritesThroughALinkNorIntoAnythingButARegularFile) {
    ScratchFolder folder("filerewrite_test");
    const std::string target = folder.path() + "/target";
    const std::string name = folder.path() + "/out";
    struct Row {
        const char* name;
        std::function<void()> make;
    };
    const Row rows[] = {
        {"link to a file", [&] { std::filesystem::create_symlink(target, name); }},
        {"link to nothing",
         [&] { std::filesystem::create_symlink(folder.path() + "/gone", name); }},
        {"folder", [&] { std::filesystem::create_directory(name); }},
        {"named pipe without a reader", [&] { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeAll(target, kOld);
        row.make();
        EXPECT_THROW(rewriteFile(name, kNew), IoError);
        EXPECT_EQ(readAll(target), kOld);
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "/gone"));
        std::filesystem::remove(name);
    }
}

// What the writer refuses after it opened it is not its to remove: a named pipe whose reader lets
// the open succeed, a device node (as root, `-o /dev/null` would be one).
TEST(FileRewrite, AFailureRemovesNoEntryTheWriterDidNotMake) {
    ScratchFolder folder("filerewrite_test");
    const std::string name = folder.path() + "/out";
    struct Row {
        const char* name;
        std::function<bool()> make;  // false where this user cannot make it
        bool (*stillThere)(const std::filesystem::path&);
    };
    int reader = -1;
    const Row rows[] = {
        {"named pipe with its reader open",
         [&] {
             if (::mkfifo(name.c_str(), 0600) != 0) return false;
             reader = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             return reader >= 0;
         },
         std::filesystem::is_fifo},
        {"device node", [&] { return ::mknod(name.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; },
         std::filesystem::is_character_file},
    };
    std::vector<std::string> notMade;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.make()) {
            notMade.push_back(row.name);
            continue;
        }
        EXPECT_THROW(rewriteFile(name, kNew), IoError);
        EXPECT_TRUE(row.stillThere(name));
        if (reader >= 0) ::close(std::exchange(reader, -1));
        std::filesystem::remove(name);
    }
    if (!notMade.empty()) GTEST_SKIP() << "not made here: " << notMade.front();
}

// What a rewrite said: "" when it wrote.
std::string rewriteError(const std::string& path, const Bytes& data) {
    try {
        rewriteFile(path, data);
        return "";
    } catch (const IoError& error) {
        return error.what();
    }
}

TEST(FileRewrite, InASharedFolderKeepsToTheUsersOwnLinksAndFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users need root to make";
    constexpr uid_t kStranger = 4242;
    // The user is nobody; the shared folder is root's and sticky, as /tmp is.
    ScratchFolder scratch("filerewrite_test");
    const std::string shared = scratch.path() + "/shared";
    const std::string victims = scratch.path() + "/victims";
    for (const std::string& folder : {shared, victims}) {
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    }
    // A link leads to a file of the user's own elsewhere, which the stranger wants overwritten.
    struct Row {
        const char* name;
        std::string entry;  // what the row plants in the shared folder
        bool linkToVictims;
        uid_t owner;       // of the entry
        std::string path;  // what is written, under the shared folder
        bool written;
    };
    const Row rows[] = {
        {"stranger's link to a folder", "dirlink", true, kStranger, "dirlink/thumb.png", false},
        {"own link to a folder", "ownlink", true, kNobody, "ownlink/thumb.png", true},
        {"stranger's file that anyone may write", "theirs.png", false, kStranger, "theirs.png",
         false},
        {"own file", "own.png", false, kNobody, "own.png", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string victim = victims + "/thumb.png";
        const std::string written = row.linkToVictims ? victim : shared + "/" + row.entry;
        writeAll(written, kOld);
        ASSERT_EQ(::chmod(written.c_str(), 0666), 0);
        const uid_t fileOwner = row.linkToVictims ? kNobody : row.owner;
        ASSERT_EQ(::chown(written.c_str(), fileOwner, fileOwner), 0);
        if (row.linkToVictims) {
            std::filesystem::create_symlink(victims, shared + "/" + row.entry);
            ASSERT_EQ(::lchown((shared + "/" + row.entry).c_str(), row.owner, row.owner), 0);
        }

        EXPECT_EQ(runAsOrdinaryUser([&] { return rewriteError(shared + "/" + row.path, kNew); }),
                  row.written ? "" : "ファイルへのアクセスが拒否されました");
        EXPECT_EQ(readAll(written), row.written ? kNew : kOld);
        std::filesystem::remove(shared + "/" + row.entry);
        std::filesystem::remove(victim);
    }
}

}  // namespace
}  // namespace quorl
