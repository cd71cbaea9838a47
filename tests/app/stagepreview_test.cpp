// What the pane of the stage-picking dialogs shows for a file, without the dialog around it.
#include "app/stagepreview.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../support/allocationcounter.h"
#include "../support/qtprinters.h"
#include "../support/scratchfolder.h"
#include "../support/scripteddialogs.h"
#include "../support/stagebytes.h"
#include "app/mainwindow.h"
#include "export/stagepicture.h"
#include "platform/cp932.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A field with walls on a diagonal, so that a picture drawn from other cells shows.
CellGrid wallsWith(std::initializer_list<std::pair<FieldCell, std::uint8_t>> parts) {
    CellGrid cells;
    for (int column = 0; column < kFieldColumns; ++column) cells.set(column, column % 12, 2);
    for (const auto& [cell, code] : parts) cells.set(cell.column, cell.row, code);
    return cells;
}

bool isBlank(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != picture.pixel(0, 0)) return false;
        }
    }
    return true;
}

class StagePreviewTest : public ::testing::Test {
  protected:
    QString write(const std::string& name, const Bytes& bytes) {
        const std::string path = folder + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return QString::fromStdString(path);
    }

    ScratchFolder scratch{"stagepreview_test"};
    const std::string folder = scratch.path() + "/";
    StagePreview preview;
};

TEST_F(StagePreviewTest, PictureIsMakeBmpsFile) {
    const CellGrid cells = wallsWith({{{3, 4}, part::kEntrance}, {{17, 11}, part::kKey}});
    const QString path = write("s.LVX", encodeStageFile({.cells = cells}));
    ScriptedDialogs dialogs;
    TMEdit window("/nonexistent/", dialogs);
    window.LoadStageFile(path);
    window.state().stageFolder = folder;
    window.state().fileName = "s.LVX";
    window.BitBtn1Click();
    const QImage bitmap(QString::fromStdString(folder + "s.BMP"), "BMP");
    ASSERT_EQ(bitmap.size(), QSize(360, 240));

    preview.showFile(path);
    const QImage shown = preview.picture().convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(shown, bitmap.convertToFormat(QImage::Format_RGB888));
    // Shown pixel for pixel, at its real size.
    auto* view = preview.findChild<ImageView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSize(360, 240));
    EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_RGB888), shown);
}

TEST_F(StagePreviewTest, ShowsWhatEachFileHolds) {
    const CellGrid broken =
        wallsWith({{{0, 0}, part::kEntrance}, {{1, 1}, part::kKey}, {{2, 2}, part::kKeyWall}});
    const CellGrid whole =
        wallsWith({{{0, 0}, part::kEntrance}, {{5, 5}, part::kExitWall}, {{9, 9}, part::kKey}});
    const std::string longName(1500, 'x');
    CellGrid floors;
    floors.bytes().fill(part::kFloor);
    std::filesystem::create_directory(folder + "sub");
    struct Row {
        const char* name;
        QString path;
        std::optional<CellGrid> cells;  // nullopt: the picture stays blank
        QString difficulty, author, verdict;
    };
    const Row rows[] = {
        {"rules broken",
         write(
             "broken.LVX",
             encodeStageFile({.difficulty = 4, .cells = broken, .name = *encodeCp932("作者 abc")})),
         broken, "Super", QString::fromUtf8("作者 abc"),
         "exactly one exit or exit wall (found 0); exactly one key or key wall (found 2)"},
        {"every rule kept", write("whole.LVX", encodeStageFile({.difficulty = 0, .cells = whole})),
         whole, "Tiny", "", "ok"},
        {"a name longer than the name box shows",
         write("long.LVX", encodeStageFile({.cells = whole, .name = longName})), whole, "Normal",
         QString(1000, 'x') + QChar(0x2026), "ok"},
        {"a legacy layout", write("old.LVX", Bytes(280, part::kFloor)), floors, "Normal", "",
         "exactly one entrance (found 0); exactly one exit or exit wall (found 0); exactly one "
         "key or key wall (found 0)"},
        {"a replay file shows the stage file beside it", write("whole.did", Bytes{1, 2, 3}), whole,
         "Tiny", "", "ok"},
        {"a lower-case replay pair, as packs made on Windows carry",
         (write("low.lvx", encodeStageFile({.difficulty = 4, .cells = whole})),
          write("low.did", Bytes{1})),
         whole, "Super", "", "ok"},
        {"a damaged name length",
         write("damaged.LVX", encodeStageFile({.cells = whole, .nameLength = 99})),
         std::nullopt,
         {},
         {},
         QString::fromUtf8("ファイルの末尾以降を読み込みました")},
        {"a replay without its stage file",
         write("lone.DID", Bytes{1}),
         std::nullopt,
         {},
         {},
         QString::fromUtf8("ファイルが見つかりません")},
        {"a folder", QString::fromStdString(folder + "sub"), std::nullopt, {}, {}, {}},
        {"nothing highlighted", QString(), std::nullopt, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        preview.showFile(write("first.LVX", encodeStageFile({.cells = broken})));
        preview.showFile(row.path);
        if (row.cells) {
            EXPECT_EQ(preview.picture(), stagePicture(*row.cells));
        } else {
            EXPECT_TRUE(isBlank(preview.picture()));
        }
        EXPECT_EQ(preview.difficulty(), row.difficulty);
        EXPECT_EQ(preview.authorName(), row.author);
        EXPECT_EQ(preview.verdict(), row.verdict);
    }
}

TEST_F(StagePreviewTest, AHugeFileWithAHugeNameCostsOnlyWhatThePaneShows) {
    const CellGrid whole =
        wallsWith({{{0, 0}, part::kEntrance}, {{5, 5}, part::kExit}, {{9, 9}, part::kKeyWall}});
    const QString path = write("huge.LVX", encodeStageFile({.cells = whole,
                                                            .name = std::string(3000, 'y'),
                                                            .nameLength = 0x7FFFFFF0u,
                                                            .endMark = false}));
    ASSERT_EQ(::truncate(path.toStdString().c_str(), off_t{4} << 30), 0);  // sparse
    allocationCounts() = {};
    preview.showFile(path);
    EXPECT_LE(allocationCounts().largest, std::size_t{1} << 20);
    EXPECT_EQ(preview.picture(), stagePicture(whole));
    EXPECT_EQ(preview.authorName(), QString(1000, 'y') + QChar(0x2026));
    EXPECT_EQ(preview.verdict(), "ok");
}

}  // namespace
}  // namespace quorl
