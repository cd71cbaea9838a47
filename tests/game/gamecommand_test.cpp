#include "game/gamecommand.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(GameCommand, LinesQuoteEachFileAndTheExecutableOnlyWhereItHoldsABlank) {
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
        {"test play from a game folder with a blank",
         testPlayCommand("C:/ゲーム フォルダ/Quorl/QUORL.EXE", "C:/st/", "私の 面 1.LVX"),
         "\"C:/ゲーム フォルダ/Quorl/QUORL.EXE\" \"C:/st/私の 面 1.LVX\"",
         {"C:/st/私の 面 1.LVX"}},
        {"replay from a game folder with a tab",
         replayCommand("/g\tx/QUORL.EXE", "/st/b.LVX", "/st/b.DID"),
         "\"/g\tx/QUORL.EXE\"  \"/st/b.LVX\" \"/st/b.DID\"",
         {"/st/b.LVX", "/st/b.DID"}},
        {"a blank in the stage's path alone leaves the executable bare",
         playAnotherCommand("/g/QUORL.EXE", "/my stages/b.LVX"),
         "/g/QUORL.EXE \"/my stages/b.LVX\"",
         {"/my stages/b.LVX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.command.commandLine(), c.line);
        EXPECT_EQ(c.command.files, c.files);
    }
}

}  // namespace
}  // namespace quorl
