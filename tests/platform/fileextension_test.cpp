#include "platform/fileextension.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(ChangeExtension, ReplacesFromTheLastDotOfTheNameOrAppends) {
    struct Case {
        const char* name;
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"replaces", "/st/b.DID", ".LVX", "/st/b.LVX"},
        {"only the last dot", "/st/a.b.LVX", ".BMP", "/st/a.b.BMP"},
        {"appends without a dot", "/st/b", ".DID", "/st/b.DID"},
        {"a dot in the folder is not the name's", "/st.d/b", ".BMP", "/st.d/b.BMP"},
        {"a colon is part of the name", "/st/c:d", ".BMP", "/st/c:d.BMP"},
        {"a colon before the dot", "/st/c:d.x", ".BMP", "/st/c:d.BMP"},
        {"a trailing dot", "/st/b.", ".DID", "/st/b.DID"},
        {"a name without a folder", "a.LVX", ".BMP", "a.BMP"},
        {"blanks and quotes are kept", "/s t/\"q\" $(x);.LVX", ".DID", "/s t/\"q\" $(x);.DID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(changeExtension(c.path, c.extension), c.expected);
    }
}

}  // namespace
}  // namespace quorl
