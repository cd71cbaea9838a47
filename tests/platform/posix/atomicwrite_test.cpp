#include "platform/atomicwrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "../../support/childprocess.h"
#include "../../support/scratchfolder.h"
#include "platform/filesizesignal.h"
#include "platform/ioerror.h"
#include "platform/posix/savecalls.h"

namespace quorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kAccessDenied = "ファイルへのアクセスが拒否されました";

Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The user's text of the failure, or "" when the write succeeded.
std::string writeError(const std::string& path, const Bytes& data) {
    try {
        writeFileAtomically(path, data);
        return "";
    } catch (const IoError& e) {
        return e.what();
    }
}

std::string writeErrorAsOrdinaryUser(const std::string& path, const Bytes& data) {
    return runAsOrdinaryUser([&] { return writeError(path, data); });
}

// The system's calls, each noted in `log` as the writer makes it: the mode a written file has at
// that moment, the mode it is given, whether the file synced is the one written, the rename.
SaveCalls recordingCalls(std::string& log) {
    auto note = [&log](const std::string& step) { log += (log.empty() ? "" : ", ") + step; };
    auto modeOf = [](int fd) {
        struct stat info {};
        ::fstat(fd, &info);
        return info.st_mode & 07777;
    };
    auto octal = [](mode_t mode) {
        char text[8];
        std::snprintf(text, sizeof text, "%o", unsigned(mode));
        return std::string(text);
    };
    auto written = std::make_shared<ino_t>(0);
    const SaveCalls& system = systemSaveCalls();
    SaveCalls calls = system;
    calls.write = [=, &system](int fd, const void* data, std::size_t size) {
        struct stat info {};
        ::fstat(fd, &info);
        *written = info.st_ino;
        note("write " + octal(modeOf(fd)));
        return system.write(fd, data, size);
    };
    calls.fchmod = [=, &system](int fd, mode_t mode) {
        note("mode " + octal(mode));
        return system.fchmod(fd, mode);
    };
    calls.fdatasync = [=, &system](int fd) {
        struct stat info {};
        ::fstat(fd, &info);
        note(info.st_ino == *written ? "sync" : "sync of another file");
        return system.fdatasync(fd);
    };
    calls.rename = [=, &system](const char* from, const char* to) {
        note("rename");
        return system.rename(from, to);
    };
    return calls;
}

class AtomicWrite : public ::testing::Test {
  protected:
    void TearDown() override {
        if (!mMountPoint.empty()) ::umount2(mMountPoint.c_str(), MNT_DETACH);
    }

    // A folder holding one old file; failures must leave exactly this behind.
    std::string makeOldFile(const std::string& folder) {
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/stage.LVX";
        writeBytes(path, mOld);
        return path;
    }

    void expectOldFileIntact(const std::string& path) {
        EXPECT_EQ(readBytes(path), mOld);
        EXPECT_EQ(namesIn(std::filesystem::path(path).parent_path()),
                  std::vector<std::string>{"stage.LVX"});
    }

    // Others (nobody, in the permission cases) must reach the files inside.
    ScratchFolder mScratch{"atomicwrite_test"};
    const std::string mFolder = mScratch.path();
    std::string mMountPoint;
    const Bytes mOld{'o', 'l', 'd', 0, 0xFF};
    const Bytes mNew = Bytes(307, 0x5A);
};

TEST_F(AtomicWrite, CreatesOrReplacesTheWholeFile) {
    const std::string path = mFolder + "/a.LVX";
    writeFileAtomically(path, mNew);
    EXPECT_EQ(readBytes(path), mNew);

    // Shorter data leaves nothing of the longer file behind.
    writeFileAtomically(path, mOld);
    EXPECT_EQ(readBytes(path), mOld);
    writeFileAtomically(path, {});
    EXPECT_EQ(readBytes(path), Bytes{});
    EXPECT_EQ(namesIn(mFolder), std::vector<std::string>{"a.LVX"});
}

TEST_F(AtomicWrite, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
    auto modeOf = [](const std::string& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777;
    };
    const mode_t umask = ::umask(027);
    const std::string path = mFolder + "/a.LVX";
    writeFileAtomically(path, mNew);
    EXPECT_EQ(modeOf(path), 0640u);
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    writeFileAtomically(path, mOld);
    EXPECT_EQ(modeOf(path), 0604u);
    ::umask(umask);
}

TEST_F(AtomicWrite, NewBytesStayPrivateUntilWholeAndReachTheDiskBeforeTheirName) {
    // Whatever the file's mode will be, nobody else may read the new bytes before all are there;
    // and a crash after the rename must not find the new name without its data.
    const std::string readable = makeOldFile(mFolder + "/readable");
    ASSERT_EQ(::chmod(readable.c_str(), 0604), 0);
    const std::string secret = makeOldFile(mFolder + "/private");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const std::string folder = mFolder + "/read-only folder";
    const std::string inPlace = makeOldFile(folder);
    ASSERT_EQ(::chmod(inPlace.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    struct Row {
        const char* name;
        std::string path;
        bool asOrdinaryUser;
        std::string log;
    };
    const Row rows[] = {
        {"a new file", mFolder + "/new.LVX", false, "write 600, sync, mode 644, rename"},
        {"a replaced file others may read", readable, false, "write 600, sync, mode 604, rename"},
        {"a replaced private file", secret, false, "write 600, sync, mode 600, rename"},
        // Nothing new is made here: the file keeps its own mode throughout.
        {"in place", inPlace, true, "write 666, sync"},
    };
    const mode_t umask = ::umask(022);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto save = [&] {
            std::string log;
            writeFileAtomically(row.path, mNew, recordingCalls(log));
            return log;
        };
        EXPECT_EQ(row.asOrdinaryUser ? runAsOrdinaryUser(save) : save(), row.log);
        EXPECT_EQ(readBytes(row.path), mNew);
    }
    ::umask(umask);
}

TEST_F(AtomicWrite, ATemporaryFileAnotherProcessLockedIsGivenUpWithoutWaiting) {
    // Another process opens the save's new file and takes its lock before the save does; a save
    // that waited for the lock would wait as long as that process likes.
    const std::string path = makeOldFile(mFolder + "/contested");
    const std::string result = runInChild([&] {
        ::alarm(20);  // a save that waits fails the test instead of stalling it
        pid_t locker = -1;
        int created = 0;
        SaveCalls calls = systemSaveCalls();
        calls.open = [&](const char* name, int flags, mode_t mode) {
            const int fd = systemSaveCalls().open(name, flags, mode);
            if (fd < 0 || !(flags & O_CREAT) || ++created > 1) return fd;
            int locked[2];
            if (::pipe(locked) != 0) return fd;
            locker = ::fork();
            if (locker == 0) {
                // Gone with the save's process, which the alarm may end.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                const int theirs = ::open(name, O_RDONLY | O_CLOEXEC);
                if (theirs < 0 || ::flock(theirs, LOCK_EX) != 0) ::_exit(1);
                (void)!::write(locked[1], "L", 1);
                ::pause();
                ::_exit(0);
            }
            char byte = 0;
            (void)!::read(locked[0], &byte, 1);
            ::close(locked[0]);
            ::close(locked[1]);
            return fd;
        };
        std::string error;
        try {
            writeFileAtomically(path, mNew, calls);
        } catch (const IoError& e) {
            error = e.what();
        }
        if (locker > 0) {
            ::kill(locker, SIGKILL);
            ::waitpid(locker, nullptr, 0);
        }
        return error + " after " + std::to_string(created) + " files";
    });
    EXPECT_EQ(result, " after 2 files");
    EXPECT_EQ(readBytes(path), mNew);
    EXPECT_EQ(namesIn(mFolder + "/contested"), std::vector<std::string>{"stage.LVX"});
}

TEST_F(AtomicWrite, MissingFolderIsNotFoundAndIsNotCreated) {
    const std::string missing = mFolder + "/missing";
    EXPECT_EQ(writeError(missing + "/a.LVX", mNew), "ファイルが見つかりません");
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(namesIn(mFolder).empty());
}

TEST_F(AtomicWrite, FolderAsThePathIsAccessDeniedAndLeavesItAlone) {
    const std::string folder = mFolder + "/stage.LVX";
    const std::string inside = makeOldFile(folder);
    EXPECT_EQ(writeError(folder, mNew), kAccessDenied);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    expectOldFileIntact(inside);
    EXPECT_EQ(namesIn(mFolder), std::vector<std::string>{"stage.LVX"});
}

TEST_F(AtomicWrite, FileTheUserMayNotWriteIsAccessDenied) {
    // Where the folder would allow a rename over the file, its own mode must still count.
    struct Row {
        const char* name;
        mode_t folderMode;
    };
    for (const Row& row : {Row{"in a folder others may write", 0777},
                           Row{"in a folder the user may not write", 0755}}) {
        SCOPED_TRACE(row.name);
        const std::string folder = mFolder + "/" + row.name;
        const std::string path = makeOldFile(folder);
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        ASSERT_EQ(::chmod(folder.c_str(), row.folderMode), 0);
        EXPECT_EQ(writeErrorAsOrdinaryUser(path, mNew), kAccessDenied);
        expectOldFileIntact(path);
    }
}

TEST_F(AtomicWrite, InAFolderTheUserMayNotWriteAWritableFileIsWrittenInPlace) {
    const std::string folder = mFolder + "/read-only folder";
    const std::string path = makeOldFile(folder);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_EQ(writeErrorAsOrdinaryUser(path, mNew), "");
    EXPECT_EQ(readBytes(path), mNew);
    // Shorter data leaves nothing of the longer file behind here either.
    EXPECT_EQ(writeErrorAsOrdinaryUser(path, mOld), "");
    expectOldFileIntact(path);
    // A new file needs the folder.
    EXPECT_EQ(writeErrorAsOrdinaryUser(folder + "/new.LVX", mNew), kAccessDenied);
    expectOldFileIntact(path);
}

// A write that takes nothing and gives no error would be tried again for ever; the save stops at
// the first, in a new file or in place, and the old file stays as it was.
TEST_F(AtomicWrite, AWriteThatTakesNothingEndsTheSave) {
    struct Row {
        const char* name;
        bool folderTakesNoNewFile;
    };
    for (const Row& row : {Row{"into a new file", false}, Row{"in place", true}}) {
        SCOPED_TRACE(row.name);
        const std::string path = makeOldFile(mFolder + "/" + row.name);
        const SaveCalls& system = systemSaveCalls();
        SaveCalls calls = system;
        calls.open = [&](const char* name, int flags, mode_t mode) {
            if (row.folderTakesNoNewFile && (flags & O_CREAT) != 0) {
                errno = EACCES;
                return -1;
            }
            return system.open(name, flags, mode);
        };
        int writes = 0;
        calls.write = [&](int, const void*, std::size_t) -> ssize_t {
            // A second try is the endless loop; failing it lets the test end and tell.
            if (++writes > 1) {
                errno = EBADF;
                return -1;
            }
            return 0;
        };
        try {
            writeFileAtomically(path, mNew, calls);
            ADD_FAILURE() << "saved";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), IoError::numbered(EIO).what());
        }
        EXPECT_EQ(writes, 1);
        expectOldFileIntact(path);
        std::filesystem::remove_all(mFolder + "/" + row.name);
    }
}

TEST_F(AtomicWrite, ANameOfTheLongestLengthSavesAgainAndAgain) {
    // 83 full-width characters are 249 bytes in UTF-8: with ".LVX", 253 of the 255 allowed.
    std::string japanese;
    for (int i = 0; i < 83; ++i) japanese += "\xE3\x81\x82";
    for (const std::string& name : {japanese + ".LVX", std::string(251, 'n') + ".LVX"}) {
        SCOPED_TRACE(name.size());
        const std::string path = mFolder + "/" + name;
        for (const Bytes& data : {mNew, mOld, mNew}) {
            ASSERT_EQ(writeError(path, data), "");
            EXPECT_EQ(readBytes(path), data);
        }
        EXPECT_EQ(namesIn(mFolder), std::vector<std::string>{name});
        std::filesystem::remove(path);
    }
}

TEST_F(AtomicWrite, OnlyRegularFilesAreReplaced) {
    ASSERT_EQ(::mkfifo((mFolder + "/pipe.LVX").c_str(), 0666), 0);
    std::filesystem::create_symlink(mFolder + "/pipe.LVX", mFolder + "/to-pipe.LVX");
    // A device of the test's own, so that a writer that wrongly replaces devices can never take
    // the system's /dev/null with it; without root, a link to /dev/null stands in (a rename would
    // replace only the link).
    const std::string device = mFolder + "/null.LVX";
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        std::filesystem::create_symlink("/dev/null", device);
    }
    for (const std::string& path : {mFolder + "/pipe.LVX", mFolder + "/to-pipe.LVX", device}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(writeError(path, mNew), kAccessDenied);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(mFolder + "/pipe.LVX"));
    EXPECT_TRUE(std::filesystem::is_character_file(device));
    EXPECT_EQ(namesIn(mFolder), (std::vector<std::string>{"null.LVX", "pipe.LVX", "to-pipe.LVX"}));
}

TEST_F(AtomicWrite, ALinkIsFollowedUnlessAStrangerPlantedItInASharedStickyFolderOrTheirOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of other users need root to make";
    constexpr uid_t kStranger = 4242;
    // The user is nobody; the folders belong to root, as a shared /tmp does. A link is met as the
    // file itself or as a folder on the way to it, which the system's own rule does not cover.
    struct Row {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner;
        bool toFolder;
        bool followed;
        uid_t folderOwner = 0;
    };
    const Row rows[] = {
        {"stranger's link in a sticky folder others may write", 01777, kStranger, false, false},
        {"own link there", 01777, kNobody, false, true},
        {"the folder owner's link there", 01777, 0, false, true},
        {"stranger's link in a sticky folder others may not write", 01775, kStranger, false, true},
        {"stranger's link in a plain shared folder", 0777, kStranger, false, true},
        {"stranger's link to a folder in a sticky folder others may write", 01777, kStranger, true,
         false},
        {"own link to a folder there", 01777, kNobody, true, true},
        {"stranger's link to a folder in a plain shared folder", 0777, kStranger, true, true},
        // A folder of the stranger's own, as render -o into it meets one.
        {"stranger's link in the stranger's folder", 0755, kStranger, false, false, kStranger},
        {"stranger's link to a folder in the stranger's folder", 0777, kStranger, true, false,
         kStranger},
        {"own link in the stranger's folder", 0755, kNobody, false, true, kStranger},
    };
    const std::string victims = mFolder + "/victims";
    std::filesystem::create_directory(victims);
    ASSERT_EQ(::chmod(victims.c_str(), 0777), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string victim = makeOldFile(victims + "/" + row.name);
        const std::string victimFolder = std::filesystem::path(victim).parent_path();
        ASSERT_EQ(::chmod(victim.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(victimFolder.c_str(), 0777), 0);
        const std::string shared = mFolder + "/shared " + row.name;
        std::filesystem::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), row.folderMode), 0);
        ASSERT_EQ(::chown(shared.c_str(), row.folderOwner, row.folderOwner), 0);
        const std::string link = shared + (row.toFolder ? "/dir" : "/stage.LVX");
        std::filesystem::create_symlink(row.toFolder ? victimFolder : victim, link);
        ASSERT_EQ(::lchown(link.c_str(), row.linkOwner, row.linkOwner), 0);
        const std::string path = row.toFolder ? link + "/stage.LVX" : link;

        EXPECT_EQ(writeErrorAsOrdinaryUser(path, mNew), row.followed ? "" : kAccessDenied);
        EXPECT_EQ(readBytes(victim), row.followed ? mNew : mOld);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
}

TEST_F(AtomicWrite, LinksAndDotsOnTheWayLeadWhereTheSystemWouldLeadThem) {
    // Every link is resolved by the save itself, so it must land where open() would.
    const std::string root = mFolder + "/walk";
    std::filesystem::create_directories(root + "/a/b");
    std::filesystem::create_directories(root + "/c");
    std::filesystem::create_symlink("a/b", root + "/to-b");
    std::filesystem::create_symlink(root + "/c", root + "/a/b/to-c");
    std::filesystem::create_symlink("../../c/s.LVX", root + "/a/b/up.LVX");
    std::filesystem::create_symlink("nowhere/s.LVX", root + "/broken");
    std::filesystem::create_symlink("c/", root + "/to-c-slash");
    writeBytes(root + "/file", mOld);
    struct Row {
        const char* name;
        std::string path;
        std::string lands;  // "" for an error
        std::string error = {};
    };
    const Row rows[] = {
        {"a folder link, then dot-dot from where it leads", root + "/to-b/../b/s.LVX",
         root + "/a/b/s.LVX"},
        {"an absolute folder link in the middle", root + "/to-b/to-c/s.LVX", root + "/c/s.LVX"},
        {"a relative file link with dot-dots", root + "/a/b/up.LVX", root + "/c/s.LVX"},
        {"a dot on the way and doubled slashes", root + "/./a//b/./s.LVX", root + "/a/b/s.LVX"},
        {"a link into a folder that is not there", root + "/broken", "",
         "ファイルが見つかりません"},
        {"a link that names a folder", root + "/to-c-slash", "", kAccessDenied},
        {"a path ending in dot-dot", root + "/a/..", "", kAccessDenied},
        {"a file taken for a folder", root + "/file/s.LVX", "", "ファイルが見つかりません"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(root + "/a/b/s.LVX");
        std::filesystem::remove(root + "/c/s.LVX");
        EXPECT_EQ(writeError(row.path, mNew), row.error);
        if (!row.lands.empty()) {
            EXPECT_EQ(readBytes(row.lands), mNew);
        }
    }
}

TEST_F(AtomicWrite, ASaveRemovesTheLeftoversOfKilledSaves) {
    // Saves killed at random moments leave whatever they leave; the next save clears it up.
    const std::string path = makeOldFile(mFolder + "/killed");
    const Bytes big(4 << 20, 0x5A);
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (;;) writeFileAtomically(path, big);
        }
        ::usleep(useconds_t(1000 + kill * 500));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    // And one that surely left its copy: a killed save's file, as the editor names them.
    writeBytes(mFolder + "/killed/.quorl-save-Ab3xY9", big);
    // Not the editor's: another name, a folder of that name, another user's file, a named pipe
    // that someone reads (opening it to write would end their input).
    writeBytes(mFolder + "/killed/.quorl-save-notes", mOld);
    std::filesystem::create_directory(mFolder + "/killed/.quorl-save-Folder");
    writeBytes(mFolder + "/killed/.quorl-save-Theirs", mOld);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((mFolder + "/killed/.quorl-save-Theirs").c_str(), kNobody, kNobody), 0);
    }
    const std::string pipe = mFolder + "/killed/.quorl-save-Pipe00";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    writeFileAtomically(path, mNew);
    EXPECT_EQ(readBytes(path), mNew);
    std::vector<std::string> kept{".quorl-save-Folder", ".quorl-save-Pipe00", ".quorl-save-notes",
                                  "stage.LVX"};
    if (::geteuid() == 0) kept.insert(kept.begin() + 2, ".quorl-save-Theirs");
    EXPECT_EQ(namesIn(mFolder + "/killed"), kept);
    // A reader of a pipe sees a hang-up once a writer has come and gone.
    pollfd watched{reader, POLLIN, 0};
    ASSERT_GE(::poll(&watched, 1, 0), 0);
    EXPECT_EQ(watched.revents & POLLHUP, 0) << "the pipe was opened for writing";
    ::close(reader);
}

TEST_F(AtomicWrite, SavesRunningAtOnceInOneFolderLeaveEachOthersFilesAlone) {
    // Several processes saving into one folder, as the tool run many times over and the editor
    // do, each clear the folder of leftovers before their own save.
    const std::string folder = mFolder + "/shared";
    std::filesystem::create_directory(folder);
    // A save that is still writing: its temporary file is held, so no cleanup may take it.
    const std::string running = folder + "/.quorl-save-Runnin";
    writeBytes(running, mOld);
    const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    constexpr int kWriters = 8;
    constexpr int kSaves = 40;
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(60);  // a hung save fails the test instead of stalling it
            const std::string path = folder + "/" + std::to_string(writer) + ".LVX";
            for (int save = 0; save < kSaves; ++save) {
                const Bytes data(64 * 1024 + std::size_t(save),
                                 std::uint8_t(writer * kSaves + save));
                if (!writeError(path, data).empty()) ::_exit(1);
                if (readBytes(path) != data) ::_exit(2);
            }
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    for (int writer = 0; writer < kWriters; ++writer) {
        SCOPED_TRACE(writer);
        int status = -1;
        ::waitpid(writers[std::size_t(writer)], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(readBytes(running), mOld);

    // Once its save is gone, it is a leftover like any other.
    ::close(held);
    writeFileAtomically(folder + "/0.LVX", mNew);
    EXPECT_FALSE(std::filesystem::exists(running));
    EXPECT_EQ(namesIn(folder).size(), std::size_t(kWriters));
}

TEST_F(AtomicWrite, FullDiskSaysSoAndKeepsTheOldFile) {
    mMountPoint = mFolder + "/small";
    std::filesystem::create_directory(mMountPoint);
    if (::mount("tmpfs", mMountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
        mMountPoint.clear();
        GTEST_SKIP() << "a small tmpfs needs root (mount: " << std::strerror(errno) << ")";
    }
    struct Case {
        const char* name;
        std::size_t roomLeft, dataSize;
    };
    for (const Case& c : {
             Case{"no room at all", 0, 307},
             // The first write(2) succeeds in part; the short count is the only sign.
             Case{"room for part of the data", 4096, 12000},
         }) {
        const std::string folder = mMountPoint + "/" + std::to_string(c.roomLeft);
        const std::string path = makeOldFile(folder);
        const std::string filler = mMountPoint + "/filler";
        {
            const Bytes block(64 * 1024, 0);
            const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            ASSERT_EQ(errno, ENOSPC);
            ASSERT_EQ(::ftruncate(fd, ::lseek(fd, 0, SEEK_END) - off_t(c.roomLeft)), 0);
            ::close(fd);
        }

        EXPECT_EQ(writeError(path, Bytes(c.dataSize, 0x5A)), "ディスクがいっぱいです") << c.name;
        expectOldFileIntact(path);
        std::filesystem::remove_all(folder);
        std::filesystem::remove(filler);
    }
}

TEST_F(AtomicWrite, OtherFailuresGiveTheErrorNumber) {
    // A file-size limit cuts the write short with EFBIG, an error without a text of its own.
    const std::string path = makeOldFile(mFolder + "/limited");
    const std::string error = runInChild([&] {
        ignoreFileSizeSignal();
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
        return writeError(path, Bytes(4000, 0x5A));
    });
    EXPECT_EQ(error, "I/O エラー (" + std::to_string(EFBIG) + ")");
    expectOldFileIntact(path);
}

}  // namespace
}  // namespace quorl
