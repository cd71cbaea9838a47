#include "platform/singleinstance.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../../support/scopedenv.h"
#include "../recordingtimer.h"
#include "platform/runtime.h"

namespace quorl {
namespace {

std::optional<SingleInstanceLock> acquire(const std::string& folder,
                                          const std::string& name = kInstanceLockName) {
    return SingleInstanceLock::tryAcquire(folder, name).lock;
}

class SingleInstance : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(mDir.isValid());
        mFolder = mDir.path().toStdString();
    }

    // Runs acquire in a child process, which exits without releasing anything it inherited.
    bool acquiresInChild() {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(acquire(mFolder) ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status) == 0;
    }

    QTemporaryDir mDir;
    std::string mFolder;
};

TEST_F(SingleInstance, OnlyOneHolderAtATime) {
    std::optional<SingleInstanceLock> first = acquire(mFolder);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(acquiresInChild());
    EXPECT_TRUE(SingleInstanceLock::tryAcquire(mFolder).anotherInstanceRuns);
    // The lock belongs to the open file, so even a second open in this process is refused.
    EXPECT_FALSE(acquire(mFolder).has_value());
    // Another name is another lock.
    EXPECT_TRUE(acquire(mFolder, "OTHER_NAME").has_value());

    first.reset();
    EXPECT_TRUE(acquiresInChild());
    EXPECT_TRUE(acquire(mFolder).has_value());
}

TEST_F(SingleInstance, MovingKeepsTheLockUntilTheLastOwnerGoes) {
    std::optional<SingleInstanceLock> first = acquire(mFolder);
    ASSERT_TRUE(first.has_value());
    std::optional<SingleInstanceLock> moved(std::move(*first));
    first.reset();
    EXPECT_FALSE(acquiresInChild());

    std::optional<SingleInstanceLock> other = acquire(mFolder, "OTHER_NAME");
    ASSERT_TRUE(other.has_value());
    // Assigning over a holder gives up what it held.
    *moved = std::move(*other);
    other.reset();
    EXPECT_TRUE(acquiresInChild());
    EXPECT_FALSE(acquire(mFolder, "OTHER_NAME").has_value());
}

TEST_F(SingleInstance, AKilledHolderLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
        std::optional<SingleInstanceLock> lock = acquire(mFolder);
        const char held = lock ? 1 : 0;
        if (::write(ready[1], &held, 1) != 1) {
            ::_exit(2);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 1);
    EXPECT_FALSE(acquire(mFolder).has_value());

    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(acquire(mFolder).has_value());
}

TEST_F(SingleInstance, CreatesTheLockFileForThisUserOnly) {
    ASSERT_TRUE(acquire(mFolder + "/").has_value());
    struct stat info {};
    ASSERT_EQ(::lstat((mFolder + "/" + kInstanceLockName).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(SingleInstance, APlantedLinkIsRefusedNotFollowed) {
    const std::string lockPath = mFolder + "/" + kInstanceLockName;
    const std::string existing = mFolder + "/victim";
    std::ofstream(existing) << "keep";
    const std::string missing = mFolder + "/created-by-link";
    for (const std::string& target : {existing, missing}) {
        std::filesystem::remove(lockPath);
        ASSERT_EQ(::symlink(target.c_str(), lockPath.c_str()), 0);
        const InstanceLockAttempt attempt = SingleInstanceLock::tryAcquire(mFolder);
        EXPECT_FALSE(attempt.lock.has_value()) << target;
        // No lock to be had is not another editor: this one starts without it.
        EXPECT_FALSE(attempt.anotherInstanceRuns) << target;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::ifstream kept(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

TEST(InstanceLockFolder, IsTheRuntimeFolderOrElseACreatedDataFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string runtime = root + "/runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string data = root + "/data/not-yet";
    const ScopedEnv dataHome("XDG_DATA_HOME", data.c_str());
    {
        const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.c_str());
        EXPECT_EQ(instanceLockFolder(), runtime);
    }
    // With the runtime folder and its stand-in under the temporary folder both plain files,
    // the system has no runtime folder and the data folder stands in.
    const std::string notAFolder = root + "/file";
    std::ofstream(notAFolder) << "x";
    const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", notAFolder.c_str());
    const ScopedEnv temp("TMPDIR", root.c_str());
    std::ofstream(root + "/runtime-" + ::getpwuid(::geteuid())->pw_name) << "x";
    const std::string folder = instanceLockFolder();
    EXPECT_EQ(folder.rfind(data, 0), 0u) << folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
}

// A relative runtime folder would be another folder from each working folder, and so another
// lock: it is ignored as though unset, whatever the working folder holds.
TEST(InstanceLockFolder, ARelativeRuntimeFolderIsIgnored) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const ScopedEnv temp("TMPDIR", root.c_str());
    std::string unset;
    {
        const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", nullptr);
        unset = instanceLockFolder();
    }
    ASSERT_EQ(unset, root + "/runtime-" + ::getpwuid(::geteuid())->pw_name);
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    for (const char* from : {"one", "two"}) {
        SCOPED_TRACE(from);
        const std::string here = root + "/" + from;
        std::filesystem::create_directories(here + "/run");
        std::filesystem::permissions(here + "/run", std::filesystem::perms::owner_all);
        std::filesystem::current_path(here);
        const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", "run");
        EXPECT_EQ(instanceLockFolder(), unset);
    }
    std::filesystem::current_path(workingFolder);
}

TEST(RunSingleInstance, RunsTheEditorOrElseTheHandOverBetweenStartupAndExit) {
    struct Row {
        const char* name;
        bool otherEditorRuns;
        int result;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {"first start", false, 7, {"caps", "begin 4", "editor", "end 4"}},
        {"second start", true, 3, {"caps", "begin 4", "hand over", "end 4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir runtimeDir;
        ASSERT_TRUE(runtimeDir.isValid());
        const std::string folder = runtimeDir.path().toStdString();
        const ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", folder.c_str());
        std::optional<SingleInstanceLock> other;
        if (row.otherEditorRuns) {
            other = acquire(folder);
            ASSERT_TRUE(other.has_value());
        }
        RecordingTimer timer(true, 4);
        bool lockHeldWhileRunning = false;
        const int result = runSingleInstance(
            timer,
            [&](const RuntimeState& runtime, const std::string& socket) {
                timer.calls.push_back("editor");
                EXPECT_EQ(runtime.timerPeriod, 4);
                EXPECT_EQ(socket, folder + "/VELDRAN_003E.socket");
                lockHeldWhileRunning = SingleInstanceLock::tryAcquire(folder).anotherInstanceRuns;
                return 7;
            },
            [&](const std::string& socket) {
                timer.calls.push_back("hand over");
                EXPECT_EQ(socket, folder + "/VELDRAN_003E.socket");
                return 3;
            });
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(timer.calls, row.calls);
        EXPECT_EQ(lockHeldWhileRunning, !row.otherEditorRuns);
        // The editor's own lock is given up on the way out; the other editor's stays.
        EXPECT_EQ(acquire(folder).has_value(), !row.otherEditorRuns);
    }
}

TEST(RunSingleInstance, AnEditorWithoutTheLockDoesNotListenForHandOvers) {
    // A lock file that is a planted link cannot be taken; the editor runs without it, and must
    // not take over a socket that may be another editor's.
    QTemporaryDir runtimeDir;
    ASSERT_TRUE(runtimeDir.isValid());
    const std::string folder = runtimeDir.path().toStdString();
    std::filesystem::create_symlink(folder + "/elsewhere", folder + "/VELDRAN_003E");
    const ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", folder.c_str());
    RecordingTimer timer(true, 4);
    std::optional<std::string> given;
    runSingleInstance(
        timer,
        [&](const RuntimeState&, const std::string& socket) {
            given = socket;
            return 0;
        },
        [](const std::string&) { return 3; });
    EXPECT_EQ(given, "");
}

}  // namespace
}  // namespace quorl
