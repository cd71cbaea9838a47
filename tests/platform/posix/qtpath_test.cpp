#include "platform/qtpath.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

// Here a path is shown as the system writes it already; a '\' is a letter of a name.
TEST(QtPath, AMessageShowsAPathAsItIs) {
    for (const char* path : {"/home/a/ゲーム フォルダ/私の 面 1.LVX", "stages/", "a\\b.LVX"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(shownPath(QString::fromUtf8(path)), QString::fromUtf8(path));
    }
}

}  // namespace
}  // namespace quorl
