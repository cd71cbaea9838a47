#include "stage/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace quorl {
namespace {

TEST(Utf8, SequenceLengthsAtTheEdgesOfWellFormedUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t length;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "a", 1},
        {"two bytes", "\xC2\x80", 2},
        {"three bytes", "\xE9\x9D\xA2", 3},
        {"four bytes", "\xF0\x9F\x98\x80", 4},
        {"highest code", "\xF4\x8F\xBF\xBF", 4},
        {"stray trail byte", "\x80", 0},
        {"overlong two-byte slash", "\xC0\xAF", 0},
        {"overlong three-byte", "\xE0\x80\xAF", 0},
        {"overlong four-byte", "\xF0\x80\x80\xAF", 0},
        {"surrogate", "\xED\xA0\x80", 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"lead byte F5", "\xF5\x80\x80\x80", 0},
        {"cut short", "\xE9\x9D", 0},
        {"trail byte missing",
         "\xE9\x9D"
         "a",
         0},
        {"code page 932 pair", "\x96\xCA", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8SequenceLength(c.bytes), c.length);
    }
}

}  // namespace
}  // namespace quorl
