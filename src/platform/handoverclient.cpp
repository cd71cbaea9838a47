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

void pauseBefore(const QDeadlineTimer& deadline) {
    QThread::msleep(static_cast<unsigned long>(std::min(kRetryMilliseconds, remaining(deadline))));
}

bool connectBefore(LocalClient& socket, const std::string& path, const QDeadlineTimer& deadline) {
    for (;;) {
        if (socket.connectTo(path, remaining(deadline))) return true;
        if (deadline.hasExpired()) return false;
        pauseBefore(deadline);
    }
}

// Reads until decode finds a whole message or garbage; Partial where the connection ended or the
// time ran out first.
template <typename Decode>
Received receiveMessage(LocalClient& socket, const QDeadlineTimer& deadline, Decode decode) {
    std::string received;
    while (socket.receive(received, remaining(deadline))) {
        const Received got = decode(received);
        if (got != Received::Partial) return got;
    }
    return Received::Partial;
}

// After the confirmation the editor's last word says whether the file opens. An editor still
// silent when the wait ends has the confirmation on its way and follows it through; one that ended
// the conversation without that word dropped it unread.
HandoverResult followThrough(LocalClient& socket, const QDeadlineTimer& deadline) {
    const HandoverResult brokenOff{HandoverOutcome::BrokenOff, {}};
    if (!socket.send(encodeConfirmation(), remaining(deadline))) return brokenOff;
    HandoverReply answer;
    switch (receiveMessage(socket, deadline,
                           [&](std::string_view bytes) { return decodeReply(bytes, answer); })) {
        case Received::Whole:
            if (answer.answer == HandoverReply::Answer::Taken) return {HandoverOutcome::Taken, {}};
            if (answer.answer == HandoverReply::Answer::Refused) {
                return {HandoverOutcome::Refused, answer.message};
            }
            return brokenOff;
        case Received::Partial:
            return socket.ended() ? brokenOff : HandoverResult{HandoverOutcome::Taken, {}};
        case Received::Garbage:
            return brokenOff;
    }
    return brokenOff;
}

}  // namespace

HandoverResult handOver(const std::string& socketPath, const HandoverRequest& request,
                        std::chrono::milliseconds patience) {
    HandoverRequest timed = request;
    timed.answerBefore = handoverClock() + patience.count();
    const QDeadlineTimer deadline(patience);
    // Once turned away, a wait that ends unanswered ends because the editor is busy.
    HandoverOutcome unanswered = HandoverOutcome::NoAnswer;
    for (;;) {
        LocalClient socket;
        if (!connectBefore(socket, socketPath, deadline) || !peerIsSameUser(socket.descriptor())) {
            return {unanswered, {}};
        }
        // A busy editor may have said so and closed before the request went: its word is read
        // all the same.
        const bool sent = socket.send(encodeRequest(timed), remaining(deadline));
        HandoverReply reply;
        const Received got = receiveMessage(
            socket, deadline, [&](std::string_view bytes) { return decodeReply(bytes, reply); });
        if (got == Received::Whole && reply.answer == HandoverReply::Answer::Busy) {
            unanswered = HandoverOutcome::Busy;
            pauseBefore(deadline);
            if (deadline.hasExpired()) return {unanswered, {}};
            continue;
        }
        if (!sent || got != Received::Whole) return {unanswered, {}};
        if (reply.answer == HandoverReply::Answer::Refused) {
            return {HandoverOutcome::Refused, reply.message};
        }
        if (!request.file) return {HandoverOutcome::Taken, {}};
        return followThrough(socket, deadline);
    }
}

}  // namespace quorl
