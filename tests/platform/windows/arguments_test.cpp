#include <gtest/gtest.h>

#include <QThread>
#include <string>

#include "platform/fileisthere.h"
#include "platform/processstarter.h"
#include "widefiles.h"

namespace quorl {
namespace {

// Whatever the ANSI code page, each argument arrives whole: the ANSI argv would hold question
// marks for these.
TEST(WindowsArguments, ComeFromTheUtf16CommandLine) {
    WideScratch scratch;
    const std::string record = scratch.path() + "記録.txt";
    ProcessCall call;
    call.program = QUORL_ARGUMENTS_PROBE;
    call.commandLine = "probe \"" + record + "\" 面の名前.LVX \"a b\" Ωμέγα";
    DetachedProcessStarter().startDetached(call);
    for (int i = 0; i < 200 && !FileIsThere(record); ++i) QThread::msleep(50);
    EXPECT_EQ(wideFileBytes(record), "面の名前.LVX\na b\nΩμέγα\n");
}

}  // namespace
}  // namespace quorl
