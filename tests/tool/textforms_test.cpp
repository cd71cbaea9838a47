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

// A name read from its file a piece at a time shows as the whole name does, wherever it is cut.
TEST(ShownAuthorName, InPiecesIsShownAsWhole) {
    const std::pair<const char*, std::string> names[] = {
        {"two-byte characters", "\x82\xA0\x82\xA2\x95\x5C\x82\xA4"},
        {"half-width kana between them", "\x82\xA0\xB6\x82\xA2"},
        {"a lead byte whose trail does not fit", "a\x81\x0A\x82\xA0"},
        {"lead bytes in a row", "\x81\x81\x81\x81\x81"},
        {"a lead byte cut off at the end", "\x82\xA0\x82"},
    };
    for (const auto& row : names) {
        SCOPED_TRACE(row.first);
        const std::string& cp932 = row.second;
        const std::string whole = shownAuthorName(cp932);
        const auto shownIn = [&](std::size_t pieceSize, std::size_t first) {
            std::string shown;
            showAuthorNamePieces(
                [&](const std::function<void(std::string_view)>& more) {
                    std::string_view rest = cp932;
                    more(rest.substr(0, first));
                    rest.remove_prefix(std::min(first, rest.size()));
                    for (; !rest.empty(); rest.remove_prefix(std::min(pieceSize, rest.size()))) {
                        more(rest.substr(0, pieceSize));
                    }
                },
                [&](std::string_view piece) { shown += piece; });
            return shown;
        };
        for (std::size_t first = 0; first <= cp932.size(); ++first) {
            SCOPED_TRACE(first);
            EXPECT_EQ(shownIn(cp932.size(), first), whole);
            EXPECT_EQ(shownIn(1, first), whole);
        }
    }
}

}  // namespace
}  // namespace quorl
