#include "edit/recentfolders.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(RecentFolders, TheLatestComesFirstOnceAndTheOldestGoPastTheLimit) {
    using List = std::vector<std::string>;
    struct Row {
        const char* name;
        List before;
        std::string folder;
        List after;
    };
    const Row rows[] = {
        {"first of all", {}, "/a/", {"/a/"}},
        {"a new one goes first", {"/a/", "/b/"}, "/c/", {"/c/", "/a/", "/b/"}},
        {"a known one moves first", {"/a/", "/b/", "/c/"}, "/c/", {"/c/", "/a/", "/b/"}},
        {"the latest again", {"/a/", "/b/"}, "/a/", {"/a/", "/b/"}},
        {"the oldest goes",
         {"/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/", "/8/"},
         "/9/",
         {"/9/", "/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        List folders = row.before;
        putFirst(folders, row.folder);
        EXPECT_EQ(folders, row.after);
    }
}

}  // namespace
}  // namespace quorl
