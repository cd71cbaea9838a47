#include "platform/handoverclient.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <algorithm>

#include "platform/peeruser.h"
#include "platform/qtpath.h"

namespace quorl {
namespace {

constexpr int kRetryMilliseconds = 25;

int remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

bool connectBefore(QLocalSocket& socket, const QString& name, const QDeadlineTimer& deadline) {
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(remaining(deadline))) return true;
        socket.abort();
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
    QLocalSocket socket;
    if (!connectBefore(socket, qtPath(socketPath), deadline) ||
        !peerIsSameUser(socket.socketDescriptor())) {
        return noAnswer;
    }
    socket.write(QByteArray::fromStdString(encodeRequest(timed)));
    std::string received;
    for (;;) {
        if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(remaining(deadline))) break;
        if (!socket.waitForReadyRead(remaining(deadline))) break;
        received += socket.readAll().toStdString();
        HandoverReply reply;
        switch (decodeReply(received, reply)) {
            case Received::Partial:
                continue;
            case Received::Whole:
                if (!reply.taken) return {HandoverOutcome::Refused, reply.message};
                if (!request.file) return {HandoverOutcome::Taken, {}};
                // The editor opens the file only on this word, which goes only while the user
                // has not been told otherwise.
                socket.write(QByteArray::fromStdString(encodeConfirmation()));
                if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(remaining(deadline))) {
                    return noAnswer;
                }
                return {HandoverOutcome::Taken, {}};
            case Received::Garbage:
                return noAnswer;
        }
    }
    return noAnswer;
}

}  // namespace quorl
