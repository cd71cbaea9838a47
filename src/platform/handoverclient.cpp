#include "platform/handoverclient.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

#include "platform/localsocket.h"
#include "platform/peeruser.h"

namespace quorl {
namespace {

constexpr int kRetryMilliseconds = 25;

int remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

bool connectBefore(LocalClient& socket, const std::string& path, const QDeadlineTimer& deadline) {
    for (;;) {
        if (socket.connectTo(path, remaining(deadline))) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(
            static_cast<unsigned long>(std::min(kRetryMilliseconds, remaining(deadline))));
    }
}

}  // namespace

HandoverResult handOver(const std::string& socketPath, const HandoverRequest& request,
                        std::chrono::milliseconds patience) {
    const HandoverResult noAnswer{HandoverOutcome::NoAnswer, {}};
    HandoverRequest timed = request;
    timed.answerBefore = handoverClock() + patience.count();
    const QDeadlineTimer deadline(patience);
    LocalClient socket;
    if (!connectBefore(socket, socketPath, deadline) || !peerIsSameUser(socket.descriptor()) ||
        !socket.send(encodeRequest(timed), remaining(deadline))) {
        return noAnswer;
    }
    std::string received;
    while (socket.receive(received, remaining(deadline))) {
        HandoverReply reply;
        switch (decodeReply(received, reply)) {
            case Received::Partial:
                continue;
            case Received::Whole:
                if (!reply.taken) return {HandoverOutcome::Refused, reply.message};
                if (!request.file) return {HandoverOutcome::Taken, {}};
                // The editor opens the file only on this word, which goes only while the user
                // has not been told otherwise.
                if (!socket.send(encodeConfirmation(), remaining(deadline))) return noAnswer;
                return {HandoverOutcome::Taken, {}};
            case Received::Garbage:
                return noAnswer;
        }
    }
    return noAnswer;
}

}  // namespace quorl
