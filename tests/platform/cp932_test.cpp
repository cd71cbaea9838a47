#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Cp932, EncodesAndDecodesBothWays) {
    struct Case {
        std::string utf8, cp932;
    };
    for (const Case& c : {
             Case{"", ""}, Case{"abc", "abc"}, Case{"Default Constructor", "Default Constructor"},
             Case{"ｶ", "\xB6"},       // half-width katakana: one byte
             Case{"あ", "\x82\xA0"},  // full-width: two bytes
             Case{"Ａ中", "\x82\x60\x92\x86"},
             Case{"\x1A\x1C\x7F", "\x1A\x1C\x7F"},       // control bytes map to themselves
             Case{"\\~", "\\~"}, Case{"①", "\x87\x40"},  // vendor extension row
         }) {
        EXPECT_EQ(encodeCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(decodeCp932(c.cp932), c.utf8) << c.utf8;
    }
}

TEST(Cp932, TellsFullWidthCharactersAndHalfWidthKanaByTheirBytes) {
    struct Row {
        const char* name;
        std::string bytes;
        bool fullWidth;
        bool halfWidthKana;
    };
    const Row rows[] = {
        {"none", "", false, false},
        {"ASCII", "Default Constructor", false, false},
        {"half-width kana", "\xB6\xC5", false, true},  // ｶﾅ
        {"a kanji", "\x92\x86", true, false},          // 中
        // い: its second byte, 0xA2, would be a half-width kana on its own.
        {"a second byte in the kana range", "\x82\xA2", true, false},
        // 遙 starts with a byte from the upper lead range, and its second is in the kana range.
        {"a lead byte from the upper range", "\xEA\xA1", true, false},
        {"both, kana first", "\xB1\x82\xA0", true, true},  // ｱあ
        {"single bytes outside both", "\x80\xA0\xFD\x7F", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Cp932Widths widths = cp932Widths(row.bytes);
        EXPECT_EQ(widths.fullWidth, row.fullWidth);
        EXPECT_EQ(widths.halfWidthKana, row.halfWidthKana);
    }
}

TEST(Cp932, TextWithoutACodePage932FormDoesNotEncode) {
    for (const char* utf8 : {
             "\xF0\x9F\x98\x80",  // emoji
             "가",                // Hangul syllable
             "abc가def",          // one such character spoils the whole text
             "\xFF",              // not UTF-8 at all
             "ab\xE3\x81",        // UTF-8 cut off inside a character
         }) {
        EXPECT_EQ(encodeCp932(utf8), std::nullopt) << utf8;
    }
}

TEST(Cp932, EachInvalidByteDecodesToOneReplacement) {
    struct Case {
        std::string cp932, utf8;
    };
    for (const Case& c : {
             Case{"\xA0", kReplacement},
             Case{"a\xFF"
                  "b",
                  "a" + kReplacement + "b"},
             Case{"\xFD\xFE", kReplacement + kReplacement},
             // A lead byte whose trail is not valid costs only itself; the trail is read afresh.
             Case{"\x81\x20", kReplacement + " "},
             Case{"\x82"
                  "A",
                  kReplacement + "A"},             // unassigned pair
             Case{"ab\x82", "ab" + kReplacement},  // cut off after a lead byte
         }) {
        EXPECT_EQ(decodeCp932(c.cp932), c.utf8);
    }
}

// The game writes names with Windows' table, so it decides wherever another table differs.
TEST(Cp932, WindowsTableDecidesWhereOthersDiffer) {
    struct Row {
        const char* name;
        std::string utf8;
        std::optional<std::string> cp932;  // none: Windows refuses the character
        bool readsBack;                    // the bytes decode to the character again
    };
    const Row rows[] = {
        {"byte 0x80 is U+0080", "\xC2\x80", "\x80", true},
        {"U+0080 amid text",
         "a\xC2\x80"
         "b\xE3\x81\x82",
         "a\x80"
         "b\x82\xA0",
         true},
        {"private use U+F8F0 is 0xA0, read back as invalid", "\xEF\xA3\xB0", "\xA0", false},
        {"private use U+F8F3 is 0xFF, read back as invalid", "\xEF\xA3\xB3", "\xFF", false},
        {"cent sign U+00A2", "\xC2\xA2", std::nullopt, false},
        {"pound sign U+00A3", "\xC2\xA3", std::nullopt, false},
        {"yen sign U+00A5", "\xC2\xA5", std::nullopt, false},
        {"not sign U+00AC", "\xC2\xAC", std::nullopt, false},
        {"em dash U+2014", "\xE2\x80\x94", std::nullopt, false},
        {"double vertical line U+2016", "\xE2\x80\x96", std::nullopt, false},
        {"overline U+203E", "\xE2\x80\xBE", std::nullopt, false},
        {"minus sign U+2212", "\xE2\x88\x92", std::nullopt, false},
        {"wave dash U+301C", "\xE3\x80\x9C", std::nullopt, false},
        {"a refused character spoils the text",
         "ab\xE2\x88\x92"
         "cd",
         std::nullopt, false},
        // Their full-width forms are what the bytes stand for.
        {"full-width minus U+FF0D", "\xEF\xBC\x8D", "\x81\x7C", true},
        {"full-width tilde U+FF5E", "\xEF\xBD\x9E", "\x81\x60", true},
        {"horizontal bar U+2015", "\xE2\x80\x95", "\x81\x5C", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(encodeCp932(row.utf8), row.cp932);
        if (row.cp932) {
            EXPECT_EQ(decodeCp932(*row.cp932) == row.utf8, row.readsBack);
        }
    }
}

TEST(Cp932, LongTextConvertsWhole) {
    // Longer than any conversion buffer, with a bad byte in the middle.
    std::string cp932, utf8;
    for (int i = 0; i < 1000; ++i) {
        cp932 += "\x82\xA0x";
        utf8 += "あx";
    }
    EXPECT_EQ(encodeCp932(utf8), cp932);
    cp932[1502] = '\xFF';
    utf8.replace(2003, 1, kReplacement);
    EXPECT_EQ(decodeCp932(cp932), utf8);
}

}  // namespace
}  // namespace quorl
