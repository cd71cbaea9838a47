#include "platform/handoverclient.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "../../support/scratchfolder.h"

namespace quorl {
namespace {

constexpr int kLongEnough = 5000;

// A stand-in for the running editor at the other end of the socket, in a thread of its own: each
// connection goes to `serve` with its number, from 0, and is closed when serve returns.
class ScriptedEditor {
  public:
    using Serve = std::function<void(int connection, int number)>;

    ScriptedEditor(const std::string& path, Serve serve) : mPath(path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size());
        mListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(mListener, 8), 0);
        mThread = std::thread([this, serve = std::move(serve)] {
            for (int number = 0; !mStop;) {
                pollfd waiting{mListener, POLLIN, 0};
                if (::poll(&waiting, 1, 10) != 1) continue;
                const int connection = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0) continue;
                serve(connection, number++);
                ::close(connection);
                mConnections = number;
            }
        });
    }
    ScriptedEditor(const ScriptedEditor&) = delete;
    ScriptedEditor& operator=(const ScriptedEditor&) = delete;
    ~ScriptedEditor() {
        mStop = true;
        mThread.join();
        ::close(mListener);
        ::unlink(mPath.c_str());
    }

    int connections() const { return mConnections; }

  private:
    std::string mPath;
    int mListener = -1;
    std::atomic<bool> mStop = false;
    std::atomic<int> mConnections = 0;
    std::thread mThread;
};

// Reads until decode finds a whole message; what it read, or nothing.
std::string readMessage(int connection, const std::function<Received(std::string_view)>& decode) {
    std::string bytes;
    char buffer[256];
    pollfd readable{connection, POLLIN, 0};
    while (decode(bytes) == Received::Partial && ::poll(&readable, 1, kLongEnough) == 1) {
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        if (got <= 0) return {};
        bytes.append(buffer, std::size_t(got));
    }
    return decode(bytes) == Received::Whole ? bytes : std::string();
}

void readRequest(int connection) {
    HandoverRequest request;
    EXPECT_FALSE(readMessage(connection, [&](std::string_view bytes) {
                     return decodeRequest(bytes, request);
                 }).empty());
}

void send(int connection, const std::string& bytes) {
    EXPECT_EQ(::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
}

void answerTaken(int connection) {
    readRequest(connection);
    send(connection, encodeReply({}));
}

// Reads the confirmation and answers it.
void answerTheConfirmation(int connection, const HandoverReply& answer) {
    EXPECT_FALSE(readMessage(connection, decodeConfirmation).empty());
    send(connection, encodeReply(answer));
}

// Keeps the connection open, unread, until the second start has closed its end.
void holdUntilTheSecondStartEnds(int connection) {
    pollfd hangUp{connection, 0, 0};
    ::poll(&hangUp, 1, kLongEnough);
}

void waitForTheConfirmationToArrive(int connection) {
    pollfd readable{connection, POLLIN, 0};
    EXPECT_EQ(::poll(&readable, 1, kLongEnough), 1);
}

// Every answer of the editor, and every way it can break off the conversation, against what the
// second start concludes: a file counts as taken only where the editor has its confirmation.
TEST(HandOver, TheSecondStartSaysTakenOnlyWhereTheEditorHasTheConfirmation) {
    using Answer = HandoverReply::Answer;
    const std::string busy = encodeReply({Answer::Busy, {}});
    std::string heardAfterTheAnswer;  // by the editor, once the second start had ended
    struct Row {
        const char* name;
        ScriptedEditor::Serve serve;
        HandoverOutcome outcome;
        int connections;  // that the editor takes; -1: as many as the wait allows
    };
    const Row rows[] = {
        {"taken, and taken once confirmed",
         [&](int connection, int) {
             answerTaken(connection);
             answerTheConfirmation(connection, {});
         },
         HandoverOutcome::Taken, 1},
        {"taken, and refused once confirmed",
         [&](int connection, int) {
             answerTaken(connection);
             answerTheConfirmation(connection, {Answer::Refused, "closing"});
         },
         HandoverOutcome::Refused, 1},
        {"taken, and the editor no longer reads, so the confirmation cannot go",
         [&](int connection, int) {
             readRequest(connection);
             ::shutdown(connection, SHUT_RD);
             send(connection, encodeReply({}));
             holdUntilTheSecondStartEnds(connection);
         },
         HandoverOutcome::BrokenOff, 1},
        {"taken, and the editor ends with the confirmation unread",
         [&](int connection, int) {
             answerTaken(connection);
             waitForTheConfirmationToArrive(connection);
         },
         HandoverOutcome::BrokenOff, 1},
        {"taken, and the editor still silent when the wait ends",
         [&](int connection, int) {
             answerTaken(connection);
             holdUntilTheSecondStartEnds(connection);
             heardAfterTheAnswer = readMessage(connection, decodeConfirmation);
         },
         HandoverOutcome::Taken, 1},
        {"taken, and something else where the answer to the confirmation belongs",
         [&](int connection, int) {
             answerTaken(connection);
             EXPECT_FALSE(readMessage(connection, decodeConfirmation).empty());
             send(connection, "taken?\n");
             holdUntilTheSecondStartEnds(connection);
         },
         HandoverOutcome::BrokenOff, 1},
        {"busy, then taken",
         [&](int connection, int number) {
             if (number == 0) return send(connection, busy);
             answerTaken(connection);
             answerTheConfirmation(connection, {});
         },
         HandoverOutcome::Taken, 2},
        {"busy all along", [&](int connection, int) { send(connection, busy); },
         HandoverOutcome::Busy, -1},
        {"refused",
         [&](int connection, int) {
             readRequest(connection);
             send(connection, encodeReply({Answer::Refused, "closing"}));
         },
         HandoverOutcome::Refused, 1},
        {"a garbled answer",
         [&](int connection, int) {
             readRequest(connection);
             send(connection, "taken?\n");
         },
         HandoverOutcome::NoAnswer, 1},
    };
    const ScratchFolder scratch("handoverclient");
    const std::string path = scratch.path() + "/socket";
    const HandoverRequest request{"/st/a.LVX"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HandoverResult result;
        int connections = 0;
        {
            ScriptedEditor editor(path, row.serve);
            result = handOver(path, request, std::chrono::milliseconds(500));
            // Lets the editor's side finish its script: once the second start has ended, it
            // takes a moment at most.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (editor.connections() < row.connections &&
                   std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            connections = editor.connections();
        }
        EXPECT_EQ(result.outcome, row.outcome);
        if (row.connections > 0) {
            EXPECT_EQ(connections, row.connections);
        }
        EXPECT_EQ(result.message, row.outcome == HandoverOutcome::Refused ? "closing" : "");
    }
    // The confirmation the silent editor had not read when the second start ended was there.
    EXPECT_EQ(heardAfterTheAnswer, encodeConfirmation());
}

}  // namespace
}  // namespace quorl
