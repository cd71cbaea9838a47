#include "game/gamecommand.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(GameCommand, LinesQuoteEachFileAndTheReplayLineHasTwoBlanks) {
    struct Case {
        const char* name;
        GameCommand command;
        std::string line;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"test play joins the stage folder and the file name",
         testPlayCommand("/g/QUORL.EXE", "/st/", "a.LVX"),
         "/g/QUORL.EXE \"/st/a.LVX\"",
         {"/st/a.LVX"}},
        {"play another",
         playAnotherCommand("/g/QUORL.EXE", "/st/b.LVX"),
         "/g/QUORL.EXE \"/st/b.LVX\"",
         {"/st/b.LVX"}},
        {"replay",
         replayCommand("/g/QUORL.EXE", "/st/b.LVX", "/st/b.DID"),
         "/g/QUORL.EXE  \"/st/b.LVX\" \"/st/b.DID\"",
         {"/st/b.LVX", "/st/b.DID"}},
        {"the executable under its own name",
         playAnotherCommand("/g/quorl.exe", "/st/b.LVX"),
         "/g/quorl.exe \"/st/b.LVX\"",
         {"/st/b.LVX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.command.commandLine(), c.line);
        EXPECT_EQ(c.command.files, c.files);
    }
}

}  // namespace
}  // namespace quorl
