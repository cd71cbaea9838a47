#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>
#include <streambuf>

#include "../support/allocationcounter.h"
#include "../support/scratchfolder.h"
#include "platform/ioerror.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"
#include "tool/checkcommand.h"
#include "tool/infocommand.h"
#include "tool/jsonline.h"
#include "tool/packreader.h"
#include "tool/rendercommand.h"
#include "tool/thumbnailcommand.h"

namespace quorl {
namespace {

CommandOutput info(const std::vector<std::string>& paths, const InfoOptions& options) {
    std::ostringstream out, err;
    const int status = showStageInfo(paths, options, out, err);
    return {status, out.str(), err.str()};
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
         stageFile(cells, {true, 5, "\x82\xA0\xFF\\q\n"}),
         R"("layout":"current","difficulty":"Hyper","centring":true,"author":"あ\\xFF\\\\q\\x0A",)"
         R"("author_length":6,)"
         R"("entrances":1,"exits":2,"keys":1,"unpickable":[{"code":1,"cells":[[-1,2]]},)"
         R"({"code":45,"cells":[[4,4],[4,5]]}]})"},
        {"current, not centred, empty name, difficulty out of range",
         stageFile(CellGrid{}, {false, 9, ""}),
         R"("layout":"current","difficulty":"Normal","centring":false,"author":"","author_length":0,)"
         R"("entrances":0,"exits":0,"keys":0,"unpickable":[]})"},
        {"legacy 247", legacyFile(247, 0),
         R"("layout":"legacy 247","difficulty":"Normal","centring":null,"author":null,)"
         R"("author_length":null,)"},
        {"legacy 266", Bytes(266, 0),
         R"("layout":"legacy 266","difficulty":"Normal","centring":null,"author":null,)"
         R"("author_length":null,)"
         R"("entrances":0,"exits":0,"keys":0,"unpickable":[{"code":39,"cells":[[17,11]]}]})"},
        {"legacy 280", Bytes(280, part::kKey),
         R"("layout":"legacy 280","difficulty":"Normal","centring":null,"author":null,)"
         R"("author_length":null,)"
         R"("entrances":0,"exits":0,"keys":216,"unpickable":[{"code":39,"cells":[[18,11]]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/s.LVX";
        writeBytes(path, c.file);
        const CommandOutput run = info({path}, {.json = true});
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

    const CommandOutput run = info({good, damaged, old}, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quorl-stage: " + damaged + ": read past the end of the file\n");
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

// A stage whose author name is `length` zero bytes of a sparse file, as a hostile pack may hold.
std::string hugeNameStage(const std::string& path, std::uint32_t length) {
    Bytes file = stageFile(CellGrid{});
    file.resize(296);
    for (int shift = 0; shift < 32; shift += 8) file.push_back(std::uint8_t(length >> shift));
    writeBytes(path, file);
    ::truncate(path.c_str(), off_t(300) + length + 4);
    return path;
}

std::string repeated(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

// Passes on nothing; keeps the output's first and last bytes and counts them all, and may do
// something once the first bytes arrive.
class OutputEnds : public std::streambuf {
  public:
    explicit OutputEnds(std::function<void()> onFirst = {}) : mOnFirst(std::move(onFirst)) {}

    std::uint64_t size = 0;
    std::string head;
    std::string tail;

  protected:
    int_type overflow(int_type c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        xsputn(&byte, 1);
        return c;
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (size == 0 && count > 0 && mOnFirst) mOnFirst();
        const std::string_view more(data, std::size_t(count));
        size += more.size();
        head += more.substr(0, kKept - std::min(kKept, head.size()));
        tail += more;
        if (tail.size() > kKept) tail.erase(0, tail.size() - kKept);
        return count;
    }

  private:
    static constexpr std::size_t kKept = 1 << 14;
    std::function<void()> mOnFirst;
};

TEST(InfoCommand, AHugeAuthorNameCostsLittle) {
    const ScratchFolder folder("quorl-info");
    constexpr std::uint32_t kLength = 16'000'000;
    const std::string huge = hugeNameStage(folder.path() + "/huge.LVX", kLength);
    const std::string afterName = "\n  entrances: 0\n";

    // check needs none of the name, info's text its first 1,000 characters: neither reads more.
    allocationCounts() = {};
    EXPECT_EQ(runPackCommand(checkStages, {huge}, false).status, 1);
    EXPECT_LT(allocationCounts().largest, std::size_t{kLength / 16});
    allocationCounts() = {};
    const CommandOutput text = info({huge}, {});
    EXPECT_LT(allocationCounts().largest, std::size_t{kLength / 16});
    EXPECT_NE(
        text.out.find("  author: " + repeated("\\x00", 1000) + "… (16000000 bytes)" + afterName),
        std::string::npos);

    // JSON gives the name's length and its first 2,001 bytes, or every byte when asked, streamed
    // from the file without ever holding the name.
    const std::string start =
        "{\"file\":\"" + huge +
        "\",\"layout\":\"current\",\"difficulty\":\"Normal\",\"centring\":false,"
        "\"author\":\"";
    const std::string end =
        "\",\"author_length\":16000000,\"entrances\":0,\"exits\":0,\"keys\":0,"
        "\"unpickable\":[]}\n";
    struct Row {
        const char* name;
        InfoOptions options;
        std::size_t bytesShown;
        long long peakBelow;
    };
    const Row rows[] = {
        {"the beginning", {.json = true}, 2001, kLength / 64},
        {"the whole name", {.json = true, .wholeName = true}, kLength, kLength / 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OutputEnds ends;
        std::ostream json(&ends);
        std::ostringstream err;
        allocationCounts() = {};
        EXPECT_EQ(showStageInfo({huge}, row.options, json, err), 0) << err.str();
        EXPECT_LT(allocationCounts().peak, row.peakBelow);
        EXPECT_EQ(ends.size, start.size() + 5 * row.bytesShown + end.size());
        EXPECT_EQ(ends.head.substr(0, start.size() + 20), start + repeated("\\\\x00", 4));
        EXPECT_EQ(ends.tail.substr(ends.tail.size() - end.size() - 10),
                  repeated("\\\\x00", 2) + end);
    }
}

// A hostile pack's stage may claim a name as long as the length field holds, on a sparse file.
TEST(InfoCommand, JsonOfTheLongestNameIsAShortLine) {
    const ScratchFolder folder("quorl-info");
    const std::string huge = hugeNameStage(folder.path() + "/huge.LVX", 0x7FFF'FFFF);
    allocationCounts() = {};
    const CommandOutput run = info({huge}, {.json = true});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_LT(allocationCounts().peak, 1 << 20);
    EXPECT_LT(run.out.size(), std::size_t{11'000});
    EXPECT_NE(run.out.find(repeated("\\\\x00", 2001) + "\",\"author_length\":2147483647,"),
              std::string::npos);
}

// The rest of the name is read from the file while the line goes out: a file cut meanwhile ends
// the name where it could be read, and is that file's error.
TEST(InfoCommand, ANameCutWhileItIsShownIsThatFilesError) {
    const ScratchFolder folder("quorl-info");
    const std::string huge = hugeNameStage(folder.path() + "/huge.LVX", 4'000'000);
    OutputEnds ends([&] { ::truncate(huge.c_str(), 1'000'000); });
    std::ostream out(&ends);
    std::ostringstream err;
    EXPECT_EQ(showStageInfo({huge}, {.json = true, .wholeName = true}, out, err), 2);
    const std::string changed = IoError::nameSourceChanged().english();
    EXPECT_EQ(err.str(), "quorl-stage: " + huge + ": " + changed + "\n");
    EXPECT_NE(ends.tail.find("\\\\x00\",\"author_length\":4000000,\"error\":" +
                             jsonString(changed) + ",\"entrances\":0,"),
              std::string::npos)
        << ends.tail;
    EXPECT_LT(ends.size, std::uint64_t{5 * 4'000'000});
}

// A file manager asks for a thumbnail of every stage file it shows; a picture needs no name.
TEST(InfoCommand, APictureOfAStageReadsNoneOfItsHugeName) {
    const ScratchFolder folder("quorl-info");
    constexpr std::uint32_t kLength = 4'000'000;
    const std::string huge = hugeNameStage(folder.path() + "/huge.LVX", kLength);
    struct Row {
        const char* name;
        std::function<int(const std::string& out, std::ostream& err)> run;
        const char* output;
    };
    const Row rows[] = {
        {"render",
         [&](const std::string& out, std::ostream& err) { return renderStage(huge, out, err); },
         "/huge.png"},
        {"thumbnail",
         [&](const std::string& out, std::ostream& err) {
             return renderThumbnail(huge, out, 128, err);
         },
         "/huge-thumbnail"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::ostringstream err;
        allocationCounts() = {};
        EXPECT_EQ(row.run(folder.path() + row.output, err), 0) << err.str();
        EXPECT_LT(allocationCounts().largest, std::size_t{kLength / 16});
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() + row.output));
    }
}

// As a pack is read whole, by a command that needs every name's bytes in memory.
TEST(ReadPack, ANameTooBigForTheMemoryIsThatFilesErrorAndTheRestIsRead) {
    const ScratchFolder folder("quorl-info");
    const std::string huge = hugeNameStage(folder.path() + "/huge.LVX", 4'000'000);
    const std::string small = folder.path() + "/small.LVX";
    writeBytes(small, stageFile(CellGrid{}, {false, 2, "ok"}));
    allocationCounts().failAbove = 1 << 20;
    std::ostringstream out, err;
    const bool allRead = readPack(
        {huge, small}, true, kWholeAuthorName, out, err,
        [](std::ostream& fileOut, const std::string& path, const LoadedStage&) {
            fileOut << JsonLine().add("file", path).add("layout", "current").text() << '\n';
        });
    allocationCounts().failAbove = AllocationCounts{}.failAbove;
    const CommandOutput run = {allRead ? 0 : 2, out.str(), err.str()};
    EXPECT_EQ(run.status, 2);
    const std::string outOfMemory = "cannot allocate memory";
    EXPECT_EQ(run.err, "quorl-stage: " + huge + ": " + outOfMemory + "\n");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
              "{\"file\":\"" + huge + "\",\"error\":\"" + outOfMemory + "\"}\n");
    EXPECT_NE(run.out.find("{\"file\":\"" + small + "\",\"layout\""), std::string::npos);
}

}  // namespace
}  // namespace quorl
