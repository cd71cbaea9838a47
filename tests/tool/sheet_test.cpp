#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFontMetrics>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "../support/scratchfolder.h"
#include "export/stagepicture.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"
#include "tool/contactsheet.h"
#include "tool/picturefit.h"
#include "tool/sheetcommand.h"
#include "tool/sheetlabels.h"
#include "tool/sheetpages.h"

namespace quorl {
namespace {

// The stage's own picture, as the sheet should hold it.
QImage expectedPicture(const CellGrid& cells, int maxSide) {
    return fittedPicture(stagePicture(cells), maxSide).convertToFormat(QImage::Format_RGB888);
}

bool hasInk(const QImage& sheet, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (sheet.pixel(x, y) != ContactSheetRow::kBackground) return true;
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
        // 8 + 2 x (270 + 8); 24 + 3 x (180 + 4 + 14 + 8).
        {"scaled by three quarters", {2, 270}, {564, 642}},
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
                EXPECT_EQ(tile.pixel(tile.width() / 2, 2), ContactSheetRow::kEmpty);
                EXPECT_EQ(tile.pixel(tile.width() / 2, tile.height() / 2), ContactSheetRow::kMark);
            }
            // The frame in the gap around the picture, on all four sides.
            const QRgb frame = stage.broken ? ContactSheetRow::kMark : ContactSheetRow::kBackground;
            EXPECT_EQ(sheet.pixel(place.left() - 1, place.center().y()), frame);
            EXPECT_EQ(sheet.pixel(place.right() + ContactSheetRow::kFrameWidth, place.top()),
                      frame);
            EXPECT_EQ(sheet.pixel(place.center().x(), place.top() - ContactSheetRow::kFrameWidth),
                      frame);
            EXPECT_EQ(sheet.pixel(place.center().x(), place.bottom() + 1), frame);
            EXPECT_TRUE(hasInk(sheet, layout.labelAt(i)));
        }
    }
}

TEST_F(Sheet, TheCaptionCountsTheStagesThoseThatBreakARuleAndThoseThatCannotBeRead) {
    // A second that breaks a rule, so that no two of the counts are the same.
    writeBytes(mFolder.path() + "/f.LVX", stageFile(cellsWith({{3, 3, part::kKey}})));
    const std::string output = mFolder.path() + "/sheet.png";
    const SheetOptions options{3, 90};
    ASSERT_EQ(make(options, output).status, 2);
    const SheetLayout layout = sheetLayout(6, options.columns, options.maxSide);
    const QImage captioned = captionBand(layout, QString::fromStdString(sheetCaption(6, 2, 1)));
    const QRect band = layout.captionRect();
    EXPECT_EQ(
        QImage(QString::fromStdString(output)).copy(band).convertToFormat(QImage::Format_RGB888),
        captioned.copy(band).convertToFormat(QImage::Format_RGB888));
}

// A one-page sheet's rows kept as they are drawn, in one picture. `beforeDrawing` runs once the
// pack has been read for the caption, before its first row is drawn.
class KeptPage : public SheetPages {
  public:
    void make(int page, int width, int height, const DrawPage& draw) override {
        EXPECT_EQ(page, 1);
        if (beforeDrawing) beforeDrawing();
        image = QImage(width, height, QImage::Format_RGB32);
        int top = 0;
        draw([&](const QImage& band) {
            for (int y = 0; y < band.height(); ++y, ++top) {
                std::memcpy(image.scanLine(top), band.constScanLine(y), band.bytesPerLine());
            }
        });
        EXPECT_EQ(top, height);
    }
    std::string nameOf(int) const override { return "kept"; }

    std::function<void()> beforeDrawing;
    QImage image;
};

struct DrawnSheet {
    int status;
    std::string err;
    QImage image;
};

TEST_F(Sheet, StagesKeptFromTheFirstReadingAreDrawnAsThoseReadAgain) {
    // Two stages past the one that cannot be read, so that a kept stage drawn in the place of
    // another shows.
    writeBytes(mFolder.path() + "/f.LVX", stageFile(holding(5)));
    auto draw = [&](std::size_t keptStages) {
        KeptPage page;
        std::ostringstream err;
        const int status = drawSheet({mFolder.path()}, {2, 90, keptStages}, page, err);
        return DrawnSheet{status, err.str(), page.image};
    };
    // Every stage read again as its tile is drawn.
    const DrawnSheet readAgain = draw(0);
    ASSERT_EQ(readAgain.image.size(), QSize(480, 24 + 3 * (60 + 4 + 14 + 8)));
    struct Row {
        const char* name;
        std::size_t keptStages;
    };
    // The fourth cannot be read: kept past it, and up to it.
    const Row rows[] = {{"the first three kept", 3},
                        {"the first four kept", 4},
                        {"as many as a sheet keeps", kMostKeptSheetStages}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DrawnSheet kept = draw(row.keptStages);
        EXPECT_EQ(kept.status, readAgain.status);
        EXPECT_EQ(kept.err, readAgain.err);
        EXPECT_EQ(kept.image, readAgain.image);
    }
}

TEST_F(Sheet, AStageChangedAfterTheFirstReadingIsDrawnAsReadOrReportedWhenReadAgain) {
    std::filesystem::remove(mFolder.path() + "/b/d.LVX");
    // B, a, b/c, e: the last in the second row's second column.
    const std::string changed = mFolder.path() + "/e.LVX";
    const SheetLayout layout = sheetLayout(4, 2, 90);
    struct Row {
        const char* name;
        std::size_t keptStages;
        int status;
        std::string err;
        bool drawn;
    };
    const Row rows[] = {
        {"kept: drawn as it was first read", kMostKeptSheetStages, 0, "", true},
        {"read again: cannot be read any more", 3, 2,
         "quorl-stage: " + changed + ": read past the end of the file\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes(changed, stageFile(holding(4)));
        KeptPage page;
        page.beforeDrawing = [&] { writeBytes(changed, Bytes(250, 0)); };
        std::ostringstream err;
        EXPECT_EQ(drawSheet({mFolder.path()}, {2, 90, row.keptStages}, page, err), row.status);
        EXPECT_EQ(err.str(), row.err);
        const QImage tile = page.image.copy(QRect(layout.pictureAt(3), layout.picture))
                                .convertToFormat(QImage::Format_RGB888);
        if (row.drawn) {
            EXPECT_EQ(tile, expectedPicture(holding(4), 90));
        } else {
            EXPECT_EQ(tile.pixel(tile.width() / 2, 2), ContactSheetRow::kEmpty);
        }
    }
}

// At full size in one column a page holds 61 rows of 8 + 240 + 4 + 14 pixels below its top
// band (the caption's 16 on the first, none after) and above its last gap of 8.
TEST(SheetPages, ASheetTallerThanAPageGoesOnOverNumberedPagesBesideTheFirst) {
    ScratchFolder folder("quorl-sheet-pages");
    constexpr int kStages = 125;
    std::vector<CellGrid> cells;
    for (int i = 0; i < kStages; ++i) {
        cells.push_back(holding(i % kFieldColumns));
        // Every seventh breaks a rule: its frame must stand on whatever page it falls.
        if (i % 7 == 0) cells.back().set(8, 8, part::kKey);
        writeBytes(folder.path() + "/S" + std::to_string(1000 + i) + ".LVX", stageFile(cells[i]));
    }
    const std::string output = folder.path() + "/out/sheet.PNG";
    ::mkdir((folder.path() + "/out").c_str(), 0755);
    std::ostringstream err;
    ASSERT_EQ(makeSheet({folder.path()}, output, {1, 360}, err), 0) << err.str();

    const SheetLayout layout = sheetLayout(kStages, 1, 360);
    ASSERT_EQ(layout.pages(), 3);
    const std::string pages[] = {output, folder.path() + "/out/sheet-2.PNG",
                                 folder.path() + "/out/sheet-3.PNG"};
    const QSize sizes[] = {{480, 16 + 61 * 266 + 8}, {480, 61 * 266 + 8}, {480, 3 * 266 + 8}};
    std::vector<QImage> read;
    for (int page = 0; page < 3; ++page) {
        read.emplace_back(QString::fromStdString(pages[page]));
        EXPECT_EQ(read.back().size(), sizes[page]) << pages[page];
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/out/sheet-4.PNG"));
    EXPECT_TRUE(hasInk(read[0], layout.captionRect()));
    EXPECT_FALSE(hasInk(read[1], QRect(0, 0, 480, ContactSheetRow::kFrameWidth)));
    for (int i : {0, 1, 60, 61, 62, 121, 122, 124}) {
        SCOPED_TRACE(i);
        const QImage& page = read[layout.pageOf(i) - 1];
        const QRect place(layout.pictureAt(i), layout.picture);
        EXPECT_EQ(page.copy(place).convertToFormat(QImage::Format_RGB888),
                  expectedPicture(cells[i], 360));
        EXPECT_EQ(page.pixel(place.left() - 1, place.top() - 1),
                  i % 7 == 0 ? ContactSheetRow::kMark : ContactSheetRow::kBackground);
        EXPECT_TRUE(hasInk(page, layout.labelAt(i)));
    }
    EXPECT_EQ(layout.pageOf(60), 1);
    EXPECT_EQ(layout.pageOf(61), 2);
    EXPECT_EQ(layout.pageOf(122), 3);
}

TEST(SheetPages, AreNamedAfterTheFirstWithItsExtension) {
    const PngSheetPages pages("/sheets/pack.v2.Png");
    EXPECT_EQ(pages.nameOf(1), "/sheets/pack.v2.Png");
    EXPECT_EQ(pages.nameOf(2), "/sheets/pack.v2-2.Png");
    EXPECT_EQ(pages.nameOf(12), "/sheets/pack.v2-12.Png");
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

// Widths are measured in the labels' own face, so the cases hold in any font.
TEST(SheetLabels, AShortenedNameKeepsWhatTellsItFromTheOthers) {
    const QFontMetrics metrics(sheetLabelFont());
    auto widthOf = [&](const char* text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text));
    };
    struct Row {
        const char* name;
        std::vector<std::string_view> names;
        int width;
        std::vector<QString> labels;
    };
    const Row rows[] = {
        {"whole names that fit", {"A.LVX", "B.LVX"}, widthOf("A.LVX"), {"A.LVX", "B.LVX"}},
        {"the extension dropped first",
         {"STAGE1.LVX", "STAGE2.LVX"},
         widthOf("STAGE1"),
         {"STAGE1", "STAGE2"}},
        {"the end of the stem kept",
         {"STAGE0001.LVX", "STAGE0002.LVX", "STAGE0420.LVX"},
         widthOf("…0001"),
         {"…0001", "…0002", "…0420"}},
        {"ends that would meet keep more, together",
         {"LONGA_END.LVX", "LONGB_END.LVX", "X"},
         widthOf("…END"),
         {"…A_END", "…B_END", "X"}},
        {"stems that differ only in their extension stay whole",
         {"ST1.LVX", "ST1.lvx"},
         widthOf("ST1"),
         {"ST1.LVX", "ST1.lvx"}},
        {"the same name in two folders: nothing tells them apart",
         {"SAME.LVX", "SAME.LVX"},
         widthOf("S"),
         {"SAME.LVX", "SAME.LVX"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheetLabels(row.names, metrics, row.width), row.labels);
    }
}

TEST(SheetLabels, NoTwoStagesOfABigPackShareOne) {
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i)
        names.push_back("STAGE" + std::to_string(10000 + i * 7) + ".LVX");
    // Names that differ in their middle only.
    for (int i = 0; i < 50; ++i) names.push_back("P" + std::to_string(i) + "_THE_SAME_END.LVX");
    const std::vector<std::string_view> views(names.begin(), names.end());
    const QFontMetrics metrics(sheetLabelFont());
    const std::vector<QString> labels =
        sheetLabels(views, metrics, metrics.horizontalAdvance(QStringLiteral("…10000")));
    EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), names.size());
    EXPECT_EQ(labels[0], QStringLiteral("…10000"));
}

}  // namespace
}  // namespace quorl
