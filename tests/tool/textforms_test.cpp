// The tool's text forms: command-line bytes, terminal text, JSON strings and shown author names.
#include <gtest/gtest.h>

#include "tool/argumentbytes.h"
#include "tool/authorname.h"
#include "tool/jsonline.h"
#include "tool/terminaltext.h"

namespace quorl {
namespace {

TEST(ArgumentBytes, EveryArgumentComesBackByteForByte) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain", "stages/a.LVX"},
        {"UTF-8 Japanese", "面/ステージ.LVX"},
        {"code page 932 name", "\x96\xCA/\x83\x58\x83\x65\x81\x5B\x83\x57.LVX"},
        {"lone trail and lead bytes", "\x80x\xC3"},
        {"overlong slash", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xB2\x80"},
        {"every high byte",
         [] {
             std::string all;
             for (int b = 0x80; b <= 0xFF; ++b) all += static_cast<char>(b);
             return all;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(argumentBytes(argumentText(c.bytes)), c.bytes);
    }
    // Valid UTF-8 stays readable text for the parser's messages.
    EXPECT_EQ(argumentText("面.LVX"), QString::fromUtf8("面.LVX"));
    EXPECT_EQ(argumentText("a\x93.LVX").size(), 6);
}

TEST(TerminalText, EscapesControlBytesAndBackslashesOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "a.LVX", "a.LVX"},
        {"every control byte", std::string("\0\x01\x1F\x7F", 4), "\\x00\\x01\\x1F\\x7F"},
        {"a backslash", "a\\b", "a\\x5Cb"},
        {"UTF-8 and bytes that are not UTF-8 pass", "面\x93\xFA ~", "面\x93\xFA ~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(terminalText(c.bytes), c.text);
    }
}

TEST(JsonString, EscapesWhatJsonNeedsAndKeepsBytesThatAreNotText) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "a.LVX", R"("a.LVX")"},
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"controls", "a\nb\tc\x01\x7F", R"("a\nb\tc\u0001\u007f")"},
        {"UTF-8 passes", "面", "\"面\""},
        {"a byte that is not UTF-8", "a\x93\xFA.LVX", R"("a\udc93\udcfa.LVX")"},
        {"cut sequence", "\xE9\x9D", R"("\udce9\udc9d")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jsonString(c.bytes), c.json);
    }
}

TEST(ShownAuthorName, KeepsEveryByteVisibleAndUnambiguous) {
    struct Case {
        const char* name;
        std::string cp932;
        std::string shown;
    };
    const Case cases[] = {
        {"ASCII", "Default Constructor", "Default Constructor"},
        {"full-width and half-width kana", "\x82\xA0\xB6", "あｶ"},
        {"bytes that do not decode",
         "a\xA0\xFF"
         "b",
         "a\\xA0\\xFFb"},
        // It decodes, but a terminal may obey it.
        {"the control U+0080 shows as its byte",
         "a\x80"
         "b",
         "a\\x80b"},
        {"lead byte cut off at the end", "ab\x82", "ab\\x82"},
        {"a backslash is doubled", "a\\x80", "a\\\\x80"},
        {"a trail byte 5C inside a character is no backslash", "\x95\x5C", "表"},
        {"controls cannot break the line", "a\nb\x7F", "a\\x0Ab\\x7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownAuthorName(c.cp932), c.shown);
    }
}

}  // namespace
}  // namespace quorl
