#include "platform/statefolder.h"

#include <gtest/gtest.h>

#include "../../support/scopedenv.h"

namespace quorl {
namespace {

TEST(StateFolder, FollowsTheBaseDirectoryRules) {
    struct Row {
        const char* name;
        const char* state;  // nullptr: unset
        const char* home;
        const char* folder;
    };
    const Row rows[] = {
        {"state home set", "/var/u/state", "/home/u", "/var/u/state/quorl-editor/"},
        {"state home unset", nullptr, "/home/u", "/home/u/.local/state/quorl-editor/"},
        {"state home empty", "", "/home/u", "/home/u/.local/state/quorl-editor/"},
        {"state home relative: ignored", "state", "/home/u", "/home/u/.local/state/quorl-editor/"},
        {"no home either", nullptr, nullptr, ""},
        {"a relative home is none", nullptr, "u", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedEnv state("XDG_STATE_HOME", row.state);
        const ScopedEnv home("HOME", row.home);
        EXPECT_EQ(editorStateFolder(), row.folder);
    }
}

}  // namespace
}  // namespace quorl
