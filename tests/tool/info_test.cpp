#include <gtest/gtest.h>

#include "../support/scratchfolder.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"
#include "tool/infocommand.h"

namespace quorl {
namespace {

CommandOutput info(const std::vector<std::string>& paths, bool json) {
    return runPackCommand(showStageInfo, paths, json);
}

TEST(InfoCommand, JsonFieldsForEachLayout) {
    const ScratchFolder folder("quorl-info");
    const std::string dir = folder.path();
    struct Case {
        const char* name;
        Bytes file;
        std::string fields;  // everything after the file's name
    };
    const CellGrid cells = cellsWith({{0, 0, part::kEntrance},
                                      {1, 0, part::kExit},
                                      {2, 0, part::kExitWall},
                                      {3, 0, part::kKeyWall},
                                      {4, 4, 45},
                                      {-1, 2, 1},  // the ring is reported too
                                      {4, 5, 45}});
    const Case cases[] = {
        {"current, centred, a name with a byte that does not decode",
         stageFile(cells, {true, 5, "\x82\xA0\x80\\q\n"}),
         R"("layout":"current","difficulty":"Hyper","centring":true,"author":"あ\\x80\\\\q\\x0A",)"
         R"("entrances":1,"exits":2,"keys":1,"unpickable":[{"code":1,"cells":[[-1,2]]},)"
         R"({"code":45,"cells":[[4,4],[4,5]]}]})"},
        {"current, not centred, empty name, difficulty out of range",
         stageFile(CellGrid{}, {false, 9, ""}),
         R"("layout":"current","difficulty":"Normal","centring":false,"author":"",)"
         R"("entrances":0,"exits":0,"keys":0,"unpickable":[]})"},
        {"legacy 247", legacyFile(247, 0),
         R"("layout":"legacy 247","difficulty":"Normal","centring":null,"author":null,)"},
        {"legacy 266", Bytes(266, 0),
         R"("layout":"legacy 266","difficulty":"Normal","centring":null,"author":null,)"
         R"("entrances":0,"exits":0,"keys":0,"unpickable":[{"code":39,"cells":[[17,11]]}]})"},
        {"legacy 280", Bytes(280, part::kKey),
         R"("layout":"legacy 280","difficulty":"Normal","centring":null,"author":null,)"
         R"("entrances":0,"exits":0,"keys":216,"unpickable":[{"code":39,"cells":[[18,11]]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/s.LVX";
        writeBytes(path, c.file);
        const CommandOutput run = info({path}, true);
        EXPECT_EQ(run.status, 0);
        const std::string start = "{\"file\":\"" + path + "\",";
        ASSERT_EQ(run.out.substr(0, start.size()), start);
        EXPECT_EQ(run.out.substr(start.size(), c.fields.size()), c.fields);
        EXPECT_EQ(run.out.back(), '\n');
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);  // one line per stage
    }
}

TEST(InfoCommand, TextShowsOneBlockPerStageAndReportsUnreadableOnes) {
    const ScratchFolder folder("quorl-info");
    const std::string good = folder.path() + "/good.LVX";
    const std::string old = folder.path() + "/old.LVX";
    const std::string damaged = folder.path() + "/damaged.LVX";
    writeBytes(good, stageFile(cellsWith({{0, 0, part::kEntrance}, {9, 9, 200}}),
                               {false, 0, "Default Constructor"}));
    writeBytes(old, Bytes(247, 0));
    writeBytes(damaged, Bytes(290, 0));

    const CommandOutput run = info({good, damaged, old}, false);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quorl-stage: " + damaged + ": ファイルの末尾以降を読み込みました\n");
    EXPECT_EQ(run.out, good +
                           "\n"
                           "  layout: current\n"
                           "  difficulty: Tiny\n"
                           "  centring: off\n"
                           "  author: Default Constructor\n"
                           "  entrances: 1\n"
                           "  exits and exit walls: 0\n"
                           "  keys and key walls: 0\n"
                           "  codes outside the pickable parts: 200 at (9,9)\n" +
                           old +
                           "\n"
                           "  layout: legacy 247\n"
                           "  difficulty: Normal\n"
                           "  centring: not stored\n"
                           "  author: not stored\n"
                           "  entrances: 0\n"
                           "  exits and exit walls: 0\n"
                           "  keys and key walls: 0\n"
                           "  codes outside the pickable parts: 39 at (17,10)\n");
}

}  // namespace
}  // namespace quorl
