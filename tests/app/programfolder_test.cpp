#include "app/programfolder.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(ProgramFolder, CutsAfterTheLastSeparatorAndAlwaysEndsInOne) {
    struct Case {
        const char* executable;
        const char* folder;
    };
    for (Case c :
         {Case{"/opt/q/quorl-editor", "/opt/q/"}, Case{"/quorl-editor", "/"},
          Case{"/opt/q.d/bin/quorl-editor", "/opt/q.d/bin/"}, Case{"/opt/q/", "/opt/q/"},
          Case{"relative/quorl-editor", "relative/"}, Case{"quorl-editor", "/"}, Case{"", "/"}}) {
        EXPECT_EQ(programFolderFromExecutable(c.executable), c.folder) << c.executable;
    }
}

}  // namespace
}  // namespace quorl
