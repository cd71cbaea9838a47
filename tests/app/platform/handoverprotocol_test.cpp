#include "app/platform/handoverprotocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

TEST(HandoverProtocol, RequestsAndRepliesComeBackAsSentHoweverTheBytesArrive) {
    const std::vector<HandoverRequest> requests = {
        {},
        {"/home/u/stages/a.LVX"},
        // A name may hold a line feed, blanks and bytes that are not UTF-8.
        {std::string("/tmp/two\nlines \xFF.LVX")},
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
    for (const HandoverReply& sent : {HandoverReply{}, HandoverReply{false, "busy: a.LVX waits"}}) {
        const std::string bytes = encodeReply(sent);
        HandoverReply got{false, "stale"};
        EXPECT_EQ(decodeReply(bytes.substr(0, bytes.size() - 1), got), Received::Partial);
        ASSERT_EQ(decodeReply(bytes, got), Received::Whole);
        EXPECT_EQ(got, sent);
    }
    // The reply is one line, so a message cannot end it early.
    HandoverReply got;
    ASSERT_EQ(decodeReply(encodeReply({false, "one\ntwo"}), got), Received::Whole);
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
        {"no length", "quorl-editor open \n/a"},
        {"a signed length", "quorl-editor open +2\n/a"},
        {"a length of nothing", "quorl-editor open 0\n"},
        {"a length beyond any path", "quorl-editor open 99999999\n/a"},
        {"more than the length", "quorl-editor open 2\n/ab"},
        {"a NUL in the path", std::string("quorl-editor open 3\n/a\0", 23)},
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

}  // namespace
}  // namespace quorl
