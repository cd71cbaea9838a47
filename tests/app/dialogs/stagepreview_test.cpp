// What the pane of the stage-picking dialogs shows for a file, without the dialog around it.
#include "app/dialogs/stagepreview.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QBackingStore>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../../support/allocationcounter.h"
#include "../../support/imagecompare.h"
#include "../../support/qtprinters.h"
#include "../../support/scratchfolder.h"
#include "../../support/scripteddialogs.h"
#include "../../support/stagebytes.h"
#include "app/window/mainwindow.h"
#include "app/window/placementverdict.h"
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

// The verdict of a stage that holds each part once.
const QString kAllThere = QString::fromUtf8("入口・出口・カギは一つずつです。");

class StagePreviewTest : public ::testing::Test {
  protected:
    QString write(const std::string& name, const Bytes& bytes) {
        const std::string path = folder + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return QString::fromStdString(path);
    }

    // The pane shows the stage of these cells (a blank picture for none) with these facts.
    void expectShown(const std::optional<CellGrid>& cells, const QString& difficulty,
                     const QString& author, const QString& verdict) const {
        if (cells) {
            EXPECT_EQ(preview.picture(),
                      stagePicture(*cells).convertToFormat(QImage::Format_RGB32));
        } else {
            EXPECT_TRUE(isBlank(preview.picture()));
        }
        EXPECT_EQ(preview.difficulty(), difficulty);
        EXPECT_EQ(preview.authorName(), author);
        EXPECT_EQ(preview.verdict(), verdict);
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
    const QString hiragana = QString::fromUtf8("\xE3\x81\x82");  // "\x82\xA0" in code page 932
    std::string twoByteNames;
    for (int i = 0; i < 1000; ++i) twoByteNames += "\x82\xA0";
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
         QString::fromUtf8("出口がありません。カギが2個あります。")},
        {"every rule kept", write("whole.LVX", encodeStageFile({.difficulty = 0, .cells = whole})),
         whole, "Tiny", "", kAllThere},
        {"a name longer than the name box shows",
         write("long.LVX", encodeStageFile({.cells = whole, .name = longName})), whole, "Normal",
         QString(1000, 'x') + QChar(0x2026), kAllThere},
        // Two bytes a character: the box's 1,000 characters take 2,000 bytes.
        {"1,000 two-byte characters",
         write("wide.LVX", encodeStageFile({.cells = whole, .name = twoByteNames})), whole,
         "Normal", hiragana.repeated(1000), kAllThere},
        {"1,000 two-byte characters and one byte more",
         write("wider.LVX", encodeStageFile({.cells = whole, .name = twoByteNames + "n"})), whole,
         "Normal", hiragana.repeated(1000) + QChar(0x2026), kAllThere},
        {"a legacy layout", write("old.LVX", Bytes(280, part::kFloor)), floors, "Normal", "",
         QString::fromUtf8("入口がありません。出口がありません。カギがありません。")},
        {"a replay file shows the stage file beside it", write("whole.did", Bytes{1, 2, 3}), whole,
         "Tiny", "", kAllThere},
        {"a lower-case replay pair, as packs made on Windows carry",
         (write("low.lvx", encodeStageFile({.difficulty = 4, .cells = whole})),
          write("low.did", Bytes{1})),
         whole, "Super", "", kAllThere},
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
        expectShown(row.cells, row.difficulty, row.author, row.verdict);
    }
}

// Each move draws again only what differs from the stage before it: what shows must still be all of
// the new stage, whatever the one before it held.
TEST_F(StagePreviewTest, EachMoveShowsTheWholeNextStageWhateverShowedBefore) {
    const CellGrid whole =
        wallsWith({{{0, 0}, part::kEntrance}, {{5, 5}, part::kExitWall}, {{9, 9}, part::kKey}});
    CellGrid oneMoved = whole;
    oneMoved.set(9, 9, part::kFloor);
    oneMoved.set(10, 9, part::kKey);
    CellGrid cornerChanged = whole;
    cornerChanged.set(17, 11, part::kBomb);
    const QString rewritten = write("rewritten.LVX", encodeStageFile({.cells = whole}));
    struct Row {
        const char* name;
        std::function<QString()> file;  // written when the row runs, after the one before shows
        std::optional<CellGrid> cells;
        QString difficulty, author, verdict;
    };
    const Row rows[] = {
        {"a stage",
         [&] { return write("a.LVX", encodeStageFile({.difficulty = 4, .cells = whole})); }, whole,
         "Super", "", kAllThere},
        {"one part moved, the rest alike",
         [&] { return write("b.LVX", encodeStageFile({.difficulty = 4, .cells = oneMoved})); },
         oneMoved, "Super", "", kAllThere},
        {"the same cells under another name and difficulty",
         [&] {
             return write("c.LVX",
                          encodeStageFile({.difficulty = 0, .cells = oneMoved, .name = "abc"}));
         },
         oneMoved, "Tiny", "abc", kAllThere},
        {"a rule broken, the name alike",
         [&] {
             return write("d.LVX", encodeStageFile(
                                       {.difficulty = 0, .cells = wallsWith({}), .name = "abc"}));
         },
         wallsWith({}), "Tiny", "abc",
         QString::fromUtf8("入口がありません。出口がありません。カギがありません。")},
        {"a stage", [&] { return rewritten; }, whole, "Normal", "", kAllThere},
        {"the same file rewritten in place, as long as before",
         [&] {
             const Bytes bytes = encodeStageFile({.cells = cornerChanged, .name = "a"});
             std::fstream(rewritten.toStdString(), std::ios::in | std::ios::out | std::ios::binary)
                 .write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
             return rewritten;
         },
         cornerChanged, "Normal", "a", kAllThere},
        {"a damaged file",
         [&] { return write("e.LVX", encodeStageFile({.cells = whole, .nameLength = 99})); },
         std::nullopt,
         {},
         {},
         QString::fromUtf8("ファイルの末尾以降を読み込みました")},
        {"the stage shown before the damaged one", [&] { return rewritten; }, cornerChanged,
         "Normal", "a", kAllThere},
        {"a folder", [&] { return QString::fromStdString(folder); }, std::nullopt, {}, {}, {}},
        {"one part moved, after the folder",
         [&] { return QString::fromStdString(folder + "b.LVX"); }, oneMoved, "Super", "",
         kAllThere},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        preview.showFile(row.file());
        expectShown(row.cells, row.difficulty, row.author, row.verdict);
    }
}

// A move repaints only the part of the picture that changed: the window must still show all of
// the new stage, as painted on its screen.
TEST_F(StagePreviewTest, TheWindowShowsEachStageAfterTheMove) {
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const auto* view = preview.findChild<ImageView*>();
    ASSERT_NE(view, nullptr);
    const QRect pictureArea(view->mapTo(&preview, QPoint(0, 0)), view->size());
    const CellGrid first = wallsWith({{{0, 0}, part::kEntrance}});
    CellGrid twoCorners = first;
    twoCorners.set(0, 0, part::kKey);
    twoCorners.set(17, 11, part::kBomb);
    CellGrid oneCell = twoCorners;
    oneCell.set(8, 6, part::kExit);
    const struct {
        const char* name;
        CellGrid cells;
    } rows[] = {
        {"a first stage", first},
        {"two far corners differ", twoCorners},
        {"one cell in the middle differs", oneCell},
        {"the same cells", oneCell},
        {"back to the first stage", first},
    };
    int file = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        preview.showFile(
            write(std::to_string(++file) + ".LVX", encodeStageFile({.cells = row.cells})));
        QApplication::processEvents();  // the repaint
        const auto* screen = dynamic_cast<const QImage*>(preview.backingStore()->paintDevice());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->copy(pictureArea).convertToFormat(QImage::Format_RGB888),
                  stagePicture(row.cells).convertToFormat(QImage::Format_RGB888));
    }
}

// The texts under the picture paint opaque from kept pictures: on the screen each must show what
// the pane holds now, an emptied one its background alone, whatever showed there before.
TEST_F(StagePreviewTest, TheWindowShowsEachTextAfterTheMove) {
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* verdict = preview.findChild<QLabel*>(QStringLiteral("verdict"));
    ASSERT_NE(verdict, nullptr);
    const QList<ElidedLabel*> facts = preview.findChildren<ElidedLabel*>();
    ASSERT_EQ(facts.size(), 2);
    const QList<QWidget*> texts = {facts.front(), facts.back(), verdict};
    const CellGrid whole =
        wallsWith({{{0, 0}, part::kEntrance}, {{5, 5}, part::kExit}, {{9, 9}, part::kKey}});
    std::filesystem::create_directory(folder + "sub");
    const struct {
        const char* name;
        QString path;
    } rows[] = {
        {"a stage with a name",
         write("a.LVX", encodeStageFile({.difficulty = 4, .cells = whole, .name = "abc"}))},
        {"another difficulty, verdict and name",
         write("b.LVX", encodeStageFile({.difficulty = 0, .cells = wallsWith({}), .name = "xyz"}))},
        {"a damaged file: its error alone", write("c.LVX", encodeStageFile({.nameLength = 99}))},
        {"a folder: nothing", QString::fromStdString(folder + "sub")},
        {"the first stage again", QString::fromStdString(folder + "a.LVX")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        preview.showFile(row.path);
        QApplication::processEvents();  // the repaint
        const auto* screen = dynamic_cast<const QImage*>(preview.backingStore()->paintDevice());
        ASSERT_NE(screen, nullptr);
        for (QWidget* text : texts) {
            const QRect area(text->mapTo(&preview, QPoint(0, 0)), text->size());
            QLabel plain;
            plain.setTextFormat(Qt::PlainText);
            plain.setAlignment(text == verdict ? Qt::AlignLeft | Qt::AlignTop
                                               : Qt::AlignLeft | Qt::AlignVCenter);
            plain.setWordWrap(text == verdict);
            plain.setFixedSize(text->size());
            plain.setText(text == verdict ? verdict->text()
                                          : static_cast<ElidedLabel*>(text)->shownText());
            EXPECT_TRUE(looksAlike(screen->copy(area), plain.grab().toImage()))
                << text->metaObject()->className() << " " << plain.text().toStdString();
        }
    }
}

TEST(PlacementVerdict, NamesEachBrokenRuleInTheIndicatorsWordsWithItsCount) {
    struct Row {
        const char* name;
        PlacementCounts counts;
        const char* verdict;
    };
    const Row rows[] = {
        {"each part once", {1, 1, 1}, "入口・出口・カギは一つずつです。"},
        {"no entrance", {0, 1, 1}, "入口がありません。"},
        {"two exits", {1, 2, 1}, "出口が2個あります。"},
        {"every rule broken, in the indicators' order",
         {216, 0, 3},
         "入口が216個あります。出口がありません。カギが3個あります。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(placementVerdict(row.counts), QString::fromUtf8(row.verdict));
    }
}

TEST_F(StagePreviewTest, ALongNameEndsInAnEllipsisAndTheLongestVerdictFits) {
    preview.show();
    const CellGrid broken = wallsWith({});
    struct Row {
        const char* name;
        std::string author;
        bool shortened;
    };
    const Row rows[] = {
        {"a short name shows whole", "abc", false},
        {"a long name of wide letters", std::string(200, 'W'), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        preview.showFile(write("n.LVX", encodeStageFile({.cells = broken, .name = row.author})));
        const QString shown = preview.shownAuthorName();
        EXPECT_EQ(preview.authorName(), QString::fromStdString(row.author));
        const QList<ElidedLabel*> names = preview.findChildren<ElidedLabel*>();
        ASSERT_EQ(names.size(), 2);
        const ElidedLabel& box = *names.back();
        EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), box.width());
        if (row.shortened) {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
            EXPECT_TRUE(preview.authorName().startsWith(shown.chopped(1)));
            EXPECT_GT(shown.size(), 10);
        } else {
            EXPECT_EQ(shown, preview.authorName());
        }
    }
    // Every rule broken, with a three-figure count: the verdict's box holds it whole.
    CellGrid crowded;
    for (int column = 0; column < kFieldColumns; ++column) {
        for (int row = 0; row < kFieldRows; ++row) {
            crowded.set(column, row,
                        row < 6    ? part::kEntrance
                        : row < 11 ? part::kExit
                                   : part::kKey);
        }
    }
    preview.showFile(write("crowded.LVX", encodeStageFile({.cells = crowded})));
    auto* verdict = preview.findChild<QLabel*>(QStringLiteral("verdict"));
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->text(),
              QString::fromUtf8("入口が108個あります。出口が90個あります。カギが18個あります。"));
    EXPECT_LE(verdict->heightForWidth(verdict->width()), verdict->height());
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
    EXPECT_EQ(preview.picture(), stagePicture(whole).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(preview.authorName(), QString(1000, 'y') + QChar(0x2026));
    EXPECT_EQ(preview.verdict(), kAllThere);
}

}  // namespace
}  // namespace quorl
