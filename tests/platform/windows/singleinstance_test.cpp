#include "platform/singleinstance.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/handoverclient.h"
#include "platform/handoverserver.h"
#include "platform/peeruser.h"
#include "platform/runtime.h"

namespace quorl {
namespace {

bool mutexExists(const wchar_t* name) {
    const HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, name);
    if (mutex == nullptr) return false;
    ::CloseHandle(mutex);
    return true;
}

TEST(WindowsSingleInstance, TheLockIsTheNamedMutexInTheSessionsOwnNamespace) {
    std::optional<SingleInstanceLock> first = SingleInstanceLock::tryAcquire("unused").lock;
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(mutexExists(L"Local\\VELDRAN_003E"));
    // The mutex is there for every process of the session, this one's second start included.
    EXPECT_TRUE(SingleInstanceLock::tryAcquire("elsewhere").anotherInstanceRuns);
    EXPECT_TRUE(SingleInstanceLock::tryAcquire("", "OTHER_NAME").lock.has_value());
    SingleInstanceLock moved = std::move(*first);
    first.reset();
    EXPECT_TRUE(mutexExists(L"Local\\VELDRAN_003E"));
    { const SingleInstanceLock gone = std::move(moved); }
    EXPECT_FALSE(mutexExists(L"Local\\VELDRAN_003E"));
    EXPECT_TRUE(SingleInstanceLock::tryAcquire("unused").lock.has_value());
}

// The running editor's end and a second start's, in one process: the second start waits in a
// thread of its own while the event loop answers.
class WindowsHandover : public ::testing::Test {
  protected:
    // Also notes whether a taken file was confirmed by the second start, as it must be before the
    // editor opens it.
    HandoverResult handOverAndAnswer(const HandoverServer::Handler& handler,
                                     const HandoverRequest& request) {
        int argc = 1;
        char name[] = "platform_test";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        HandoverServer server(handler, [&](const HandoverRequest&, bool confirmed) {
            mSettled = confirmed;
            return HandoverReply{};
        });
        EXPECT_EQ(server.listen(mSocket), QString());
        std::atomic<bool> done = false;
        HandoverResult result{HandoverOutcome::NoAnswer, {}};
        std::thread secondStart([&] {
            result = handOver(mSocket, request, std::chrono::milliseconds(5000));
            done = true;
        });
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        secondStart.join();
        // The confirmation follows the answer; give it the patience a second start has.
        QElapsedTimer waited;
        waited.start();
        while (result.outcome == HandoverOutcome::Taken && !mSettled &&
               waited.elapsed() < kHandoverPatience.count()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return result;
    }

    std::optional<bool> mSettled;

    QTemporaryDir mDir;
    const std::string mSocket = handoverSocketPath(mDir.path().toStdString());
};

TEST_F(WindowsHandover, ASecondStartOfThisUserIsAnsweredOverThePipe) {
    struct Row {
        const char* name;
        HandoverReply::Answer answer;
        const char* message;
        HandoverOutcome outcome;
    };
    const Row rows[] = {
        {"taken", HandoverReply::Answer::Taken, "", HandoverOutcome::Taken},
        {"refused with the editor's reason", HandoverReply::Answer::Refused, "閉じる前です",
         HandoverOutcome::Refused},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HandoverRequest seen;
        HandoverRequest request;
        request.file = "C:/st/面.LVX";
        const HandoverResult result = handOverAndAnswer(
            [&](const HandoverRequest& given) {
                seen = given;
                return HandoverReply{row.answer, row.message};
            },
            request);
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(result.message, std::string(row.message));
        EXPECT_EQ(seen.file, request.file);
        EXPECT_EQ(mSettled, row.answer == HandoverReply::Answer::Taken ? std::optional<bool>(true)
                                                                       : std::nullopt);
        mSettled.reset();
    }
}

// Another program of the user that made an instance of the pipe, and takes every file it is
// handed; it ends with the test.
class PipeSquatter {
  public:
    explicit PipeSquatter(const std::string& socket)
        : mName(L"\\\\.\\pipe\\" + QString::fromStdString(socket).toStdWString()) {
        std::wstring line =
            L"\"" + QStringLiteral(QUORL_PIPE_SQUATTER).toStdWString() + L"\" \"" + mName + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &mProcess)) {
            ::CloseHandle(mProcess.hThread);
        }
    }
    ~PipeSquatter() {
        if (mProcess.hProcess == nullptr) return;
        ::TerminateProcess(mProcess.hProcess, 0);
        ::WaitForSingleObject(mProcess.hProcess, INFINITE);
        ::CloseHandle(mProcess.hProcess);
    }
    PipeSquatter(const PipeSquatter&) = delete;
    PipeSquatter& operator=(const PipeSquatter&) = delete;

    // True once its pipe takes connections.
    bool ready() const {
        for (int i = 0; i < 200; ++i) {
            if (::WaitNamedPipeW(mName.c_str(), 50)) return true;
            ::Sleep(50);
        }
        return false;
    }

  private:
    std::wstring mName;
    PROCESS_INFORMATION mProcess{};
};

TEST_F(WindowsHandover, ThePipeOfAnotherProgramIsNeitherListenedBesideNorHandedAFile) {
    const PipeSquatter squatter(mSocket);
    ASSERT_TRUE(squatter.ready());
    // The editor says it cannot listen, rather than listen beside the other program.
    HandoverServer server(
        [](const HandoverRequest&) {
            return HandoverReply{HandoverReply::Answer::Taken, {}};
        },
        [](const HandoverRequest&, bool) { return HandoverReply{}; });
    EXPECT_NE(server.listen(mSocket), QString());
    // A second start does not take the other program's word for the editor's.
    HandoverRequest request;
    request.file = "C:/st/面.LVX";
    const HandoverResult result = handOver(mSocket, request, std::chrono::milliseconds(1000));
    EXPECT_EQ(result.outcome, HandoverOutcome::NoAnswer);
}

TEST(WindowsPeerUser, OnlyAConnectedPipeOfThisUserCounts) {
    EXPECT_FALSE(peerIsSameUser(-1));
    // A file is no pipe and has no peer.
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    const HANDLE file =
        ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(peerIsSameUser(reinterpret_cast<std::intptr_t>(file)));
    ::CloseHandle(file);
}

}  // namespace
}  // namespace quorl
