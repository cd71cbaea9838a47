#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorl {

// What a second start asks of the running editor: come to the front, and open a stage file
// there when one is named.
struct HandoverRequest {
    std::optional<std::string> file;  // an absolute path
    // When the second start stops waiting for the answer, on handoverClock(); a file arriving
    // later is not opened, since the second start has told the user it was not.
    long long answerBefore = 0;

    bool operator==(const HandoverRequest&) const = default;
};

// How long a second start waits for the running editor, and so what the editor gives one
// conversation (handoverserver.h) before it drops the connection.
constexpr std::chrono::milliseconds kHandoverPatience{800};

// Milliseconds on the system's monotonic clock, which both processes of the machine share.
long long handoverClock();

// Whether a file's request came too late to be answered before the second start gives up.
bool arrivedTooLate(const HandoverRequest& request, long long now);

// The running editor's answer: taken; refused, with a sentence for the second start to show; or
// busy with as many second starts as it hears at once, so that this one asks again shortly.
struct HandoverReply {
    enum class Answer { Taken, Refused, Busy };
    Answer answer = Answer::Taken;
    std::string message;

    bool operator==(const HandoverReply&) const = default;
};

std::string encodeRequest(const HandoverRequest& request);
std::string encodeReply(const HandoverReply& reply);
// The second start's word that a file's taken reply reached it; the running editor opens it only
// then, and answers once more: taken where it opens, refused where it can no longer. That last
// word also tells the second start that the editor did not drop the conversation unread.
std::string encodeConfirmation();

// What the bytes received so far hold: not all of a message yet, one whole message, or
// something that is no message of the editor's.
enum class Received { Partial, Whole, Garbage };
Received decodeRequest(std::string_view bytes, HandoverRequest& request);
Received decodeReply(std::string_view bytes, HandoverReply& reply);
Received decodeConfirmation(std::string_view bytes);

}  // namespace quorl
