#include "platform/handoverprotocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

TEST(HandoverProtocol, RequestsAndRepliesComeBackAsSentHoweverTheBytesArrive) {
    const std::vector<HandoverRequest> requests = {
        {},
        {"/home/u/stages/a.LVX", 123456789},
        // A name may hold a line feed, blanks and bytes that are not UTF-8.
        {std::string("/tmp/two\nlines \xFF.LVX"), 5},
    };
    for (const HandoverRequest& sent : requests) {
        const std::string bytes = encodeRequest(sent);
        SCOPED_TRACE(bytes);
        HandoverRequest got{"stale"};
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            ASSERT_EQ(decodeRequest(bytes.substr(0, cut), got), Received::Partial) << cut;
        }
        ASSERT_EQ(decodeRequest(bytes, got), Received::Whole);
        EXPECT_EQ(got, sent);
    }
    using Answer = HandoverReply::Answer;
    const std::vector<HandoverReply> replies = {
        {},
        {Answer::Refused, "a dialog is open: a.LVX waits"},
        {Answer::Busy, {}},
    };
    for (const HandoverReply& sent : replies) {
        const std::string bytes = encodeReply(sent);
        SCOPED_TRACE(bytes);
        HandoverReply got{Answer::Refused, "stale"};
        EXPECT_EQ(decodeReply(bytes.substr(0, bytes.size() - 1), got), Received::Partial);
        ASSERT_EQ(decodeReply(bytes, got), Received::Whole);
        EXPECT_EQ(got, sent);
    }
    // The reply is one line, so a message cannot end it early.
    HandoverReply got;
    ASSERT_EQ(decodeReply(encodeReply({Answer::Refused, "one\ntwo"}), got), Received::Whole);
    EXPECT_EQ(got.message, "one two");
}

TEST(HandoverProtocol, AnythingElseIsGarbage) {
    struct Row {
        const char* name;
        std::string bytes;
    };
    const Row rows[] = {
        {"another program's greeting", "GET / HTTP/1.0\n"},
        {"a header that never ends", std::string(100, 'q')},
        {"no length", "quorl-editor open  5\n/a"},
        {"no deadline", "quorl-editor open 2\n/a"},
        {"an empty deadline", "quorl-editor open 2 \n/a"},
        {"a signed length", "quorl-editor open +2 5\n/a"},
        {"a length of nothing", "quorl-editor open 0 5\n"},
        {"a length beyond any path", "quorl-editor open 99999999 5\n/a"},
        {"more than the length", "quorl-editor open 2 5\n/ab"},
        {"a NUL in the path", std::string("quorl-editor open 3 5\n/a\0", 25)},
        {"bytes after a front request", "quorl-editor front\nx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HandoverRequest request;
        EXPECT_EQ(decodeRequest(row.bytes, request), Received::Garbage);
    }
    HandoverReply reply;
    EXPECT_EQ(decodeReply("taken\nmore", reply), Received::Garbage);
    EXPECT_EQ(decodeReply("ok\n", reply), Received::Garbage);
}

TEST(HandoverProtocol, TheConfirmationIsAcceptedWholeAndNothingElse) {
    const std::string confirmation = encodeConfirmation();
    for (std::size_t cut = 0; cut < confirmation.size(); ++cut) {
        EXPECT_EQ(decodeConfirmation(confirmation.substr(0, cut)), Received::Partial) << cut;
    }
    EXPECT_EQ(decodeConfirmation(confirmation), Received::Whole);
    const struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"more after it", confirmation + "x"},
        {"another word", "taken\n"},
        {"its start changed", "x" + confirmation.substr(1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeConfirmation(row.bytes), Received::Garbage);
    }
}

TEST(HandoverProtocol, AFileIsTooLateWhenTheAnswerCouldNoLongerReachTheSecondStart) {
    const long long now = handoverClock();
    struct Row {
        const char* name;
        HandoverRequest request;
        bool tooLate;
    };
    const Row rows[] = {
        {"in good time", {"/a.LVX", now + 800}, false},
        {"after the second start gave up", {"/a.LVX", now - 1}, true},
        {"too close to its end for the answer", {"/a.LVX", now + 50}, true},
        {"coming to the front is never too late", {std::nullopt, now - 1000}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(arrivedTooLate(row.request, now), row.tooLate);
    }
}

}  // namespace
}  // namespace quorl
