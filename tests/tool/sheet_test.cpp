#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <sstream>

#include "../support/scratchfolder.h"
#include "export/stagepicture.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"
#include "tool/contactsheet.h"
#include "tool/picturefit.h"
#include "tool/sheetcommand.h"

namespace quorl {
namespace {

// The stage's own picture, as the sheet should hold it.
QImage expectedPicture(const CellGrid& cells, int maxSide) {
    return fittedPicture(stagePicture(cells), maxSide).convertToFormat(QImage::Format_RGB888);
}

bool hasInk(const QImage& sheet, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (sheet.pixel(x, y) != ContactSheet::kBackground) return true;
        }
    }
    return false;
}

// A stage that holds every rule, told from the others by where its entrance stands.
CellGrid holding(int column) {
    return cellsWith({{column, 0, part::kEntrance}, {5, 5, part::kExit}, {17, 11, part::kKey}});
}

struct PlantedStage {
    std::string path;               // under the pack's folder
    std::optional<CellGrid> cells;  // none: a file too short for any layout
    bool broken = false;
};

// Name order, folder by folder, as check takes them: "B" before "a", the folder "b" in its place.
const PlantedStage kPack[] = {
    {"B.LVX", holding(1)},   {"a.lvx", cellsWith({{2, 2, part::kEntrance}}), true},
    {"b/c.LVX", holding(3)}, {"b/d.LVX", std::nullopt, true},
    {"e.LVX", holding(4)},
};

class Sheet : public ::testing::Test {
  protected:
    void SetUp() override {
        ::mkdir((mFolder.path() + "/b").c_str(), 0755);
        for (const PlantedStage& stage : kPack) {
            writeBytes(mFolder.path() + "/" + stage.path,
                       stage.cells ? stageFile(*stage.cells) : Bytes(250, 0));
        }
    }

    CommandOutput make(const SheetOptions& options, const std::string& output) {
        std::ostringstream err;
        const int status = makeSheet({mFolder.path()}, output, options, err);
        return {status, {}, err.str()};
    }

    ScratchFolder mFolder{"quorl-sheet"};
};

TEST_F(Sheet, EachStageStandsInItsGridPlaceWithItsNameAndItsMarks) {
    struct Row {
        const char* name;
        SheetOptions options;
        QSize sheetSize;
    };
    const Row rows[] = {
        // 8 + 2 x (360 + 8) wide; 24 + 3 x (240 + 4 + 14 + 8) high.
        {"full size, two columns", {2, 360}, {744, 822}},
        {"larger than the picture: never enlarged", {2, 1000}, {744, 822}},
        // The tiles would make 8 + 3 x (90 + 8) = 302: as wide as the longest caption needs.
        {"scaled down, three columns", {3, 90}, {480, 196}},
        {"one column of the smallest pictures", {1, 32}, {480, 24 + 5 * (21 + 4 + 14 + 8)}},
        {"more columns than stages: one row", {10, 180}, {948, 170}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string output = mFolder.path() + "/sheet.png";
        const CommandOutput run = make(row.options, output);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "quorl-stage: " + mFolder.path() + "/b/d.LVX: read past the end of the file\n");

        const QImage sheet = QImage(QString::fromStdString(output));
        ASSERT_EQ(sheet.size(), row.sheetSize);
        const SheetLayout layout = sheetLayout(5, row.options.columns, row.options.maxSide);
        EXPECT_TRUE(hasInk(sheet, layout.captionRect()));
        for (int i = 0; i < 5; ++i) {
            const PlantedStage& stage = kPack[i];
            SCOPED_TRACE(stage.path);
            const QRect place(layout.pictureAt(i), layout.picture);
            const QImage tile = sheet.copy(place).convertToFormat(QImage::Format_RGB888);
            if (stage.cells) {
                EXPECT_EQ(tile, expectedPicture(*stage.cells, row.options.maxSide));
            } else {
                // Empty, crossed out: a corner's pixel beside the cross, and the cross itself.
                EXPECT_EQ(tile.pixel(tile.width() / 2, 2), ContactSheet::kEmpty);
                EXPECT_EQ(tile.pixel(tile.width() / 2, tile.height() / 2), ContactSheet::kMark);
            }
            // The frame in the gap around the picture, on all four sides.
            const QRgb frame = stage.broken ? ContactSheet::kMark : ContactSheet::kBackground;
            EXPECT_EQ(sheet.pixel(place.left() - 1, place.center().y()), frame);
            EXPECT_EQ(sheet.pixel(place.right() + ContactSheet::kFrameWidth, place.top()), frame);
            EXPECT_EQ(sheet.pixel(place.center().x(), place.top() - ContactSheet::kFrameWidth),
                      frame);
            EXPECT_EQ(sheet.pixel(place.center().x(), place.bottom() + 1), frame);
            EXPECT_TRUE(hasInk(sheet, layout.labelAt(i)));
        }
    }
}

TEST_F(Sheet, TheCaptionCountsTheStagesThoseThatBreakARuleAndThoseThatCannotBeRead) {
    const std::string output = mFolder.path() + "/sheet.png";
    const SheetOptions options{3, 90};
    ASSERT_EQ(make(options, output).status, 2);
    const SheetLayout layout = sheetLayout(5, options.columns, options.maxSide);
    ContactSheet captioned(layout);
    captioned.setCaption(QString::fromStdString(sheetCaption(5, 1, 1)));
    const QRect band = layout.captionRect();
    EXPECT_EQ(
        QImage(QString::fromStdString(output)).copy(band).convertToFormat(QImage::Format_RGB888),
        captioned.image().copy(band));
}

TEST(SheetCaption, SaysHowManyOfEach) {
    struct Row {
        const char* name;
        int stages, broken, unreadable;
        const char* caption;
    };
    const Row rows[] = {
        {"one stage, all hold", 1, 0, 0, "1 stage; 0 break a placement rule"},
        {"one breaks", 2, 1, 0, "2 stages; 1 breaks a placement rule"},
        {"some unreadable", 1000, 12, 3,
         "1000 stages; 12 break a placement rule; 3 cannot be read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheetCaption(row.stages, row.broken, row.unreadable), row.caption);
    }
}

TEST(SheetLabel, NamesAreShownSafely) {
    struct Row {
        const char* name;
        std::string file;
        QString shown;
    };
    const Row rows[] = {
        {"plain", "STAGE07.LVX", QStringLiteral("STAGE07.LVX")},
        {"an escape and a newline", "a\x1B[2J\nb.LVX", QStringLiteral("a\\x1B[2J\\x0Ab.LVX")},
        {"a backslash", "back\\x41.LVX", QStringLiteral("back\\x5Cx41.LVX")},
        {"code page 932 bytes, not UTF-8", "\x96\xCA.LVX", QStringLiteral("\\x96\\xCA.LVX")},
        {"UTF-8 text stays text", "\xE9\x9D\xA2.LVX", QStringLiteral("面.LVX")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(labelText(row.file), row.shown);
    }
}

}  // namespace
}  // namespace quorl
