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
             Case{"\x80", kReplacement},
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

TEST(Cp932, LongTextConvertsWhole) {
    // Longer than any conversion buffer, with a bad byte in the middle.
    std::string cp932, utf8;
    for (int i = 0; i < 1000; ++i) {
        cp932 += "\x82\xA0x";
        utf8 += "あx";
    }
    EXPECT_EQ(encodeCp932(utf8), cp932);
    cp932[1502] = '\x80';
    utf8.replace(2003, 1, kReplacement);
    EXPECT_EQ(decodeCp932(cp932), utf8);
}

}  // namespace
}  // namespace quorl
