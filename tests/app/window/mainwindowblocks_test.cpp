#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "../../support/framecompare.h"
#include "../../support/imagecompare.h"
#include "../../support/qtprinters.h"
#include "../../support/scripteddialogs.h"
#include "app/window/mainwindow.h"
#include "stage/partcodes.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kCyan = qRgb(0, 255, 255);

class BlockWindowTest : public ::testing::Test {
  protected:
    BlockWindowTest() {
        // Every tile of the strip somewhere, so a frame never lands on a plain area by chance.
        for (int i = 0; i < kGridCells; ++i) {
            window.state().cells.bytes()[i] = static_cast<std::uint8_t>(i * 7 % kTileCount);
        }
        window.RedrawMapView();
    }

    // The picture the map view shows for the cell grid as it now stands.
    QImage gridPicture() const {
        MapView fresh(art);
        fresh.redraw(window.state().cells);
        return fresh.image();
    }
    // The picture the map view would show once the copied block is pasted at (column, row).
    QImage pastedPicture(int column, int row) const {
        CellGrid cells = window.state().cells;
        const SelectionRect& block = window.blocks().selection();
        for (int i = 0; i < block.width() && column + i < kFieldColumns; ++i) {
            for (int j = 0; j < block.height() && row + j < kFieldRows; ++j) {
                cells.set(column + i, row + j, window.blocks().copyBuffer().at(i).at(j));
            }
        }
        MapView fresh(art);
        fresh.redraw(cells);
        return fresh.image();
    }
    const QImage& shown() const { return window.mapView().image(); }
    // The picture Make BMP writes, in the view's pixel format to compare with it.
    QImage savedPicture() const { return window.stagePicture().convertToFormat(shown().format()); }
    QColor pasteCaptionColour() const {
        return window.ToPaste->palette().color(QPalette::Active, QPalette::ButtonText);
    }
    // A move sent straight to the map view, with exactly these buttons held.
    void moveTo(QPoint to, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, to, window.Vmap->mapToGlobal(to), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.Vmap, &move);
    }
    void rightDrag(QPoint from, QPoint to) {
        QTest::mousePress(window.Vmap, Qt::RightButton, {}, from);
        moveTo(to, Qt::RightButton);
        QTest::mouseRelease(window.Vmap, Qt::RightButton, {}, to);
    }

    ScriptedDialogs dialogs;
    TMEdit window{"/nonexistent/", dialogs};
    const TileArt& art = TileArt::sharedForScreen();
};

TEST_F(BlockWindowTest, ARightDragShowsAWhiteFrameAndItsReleaseCopiesAndEnablesPaste) {
    const QImage clean = gridPicture();
    ASSERT_FALSE(window.ToPaste->isEnabled());
    QTest::mousePress(window.Vmap, Qt::RightButton, {}, QPoint(25, 25));
    moveTo({85, 65}, Qt::RightButton);
    EXPECT_EQ(frameMismatch(shown(), clean, {20, 20, 100, 80}, kWhite), "");
    EXPECT_EQ(savedPicture(), clean);
    EXPECT_FALSE(window.ToPaste->isEnabled());
    moveTo({45, 105}, Qt::RightButton);  // narrower and taller: no trace of the last frame
    EXPECT_EQ(frameMismatch(shown(), clean, {20, 20, 60, 120}, kWhite), "");

    QTest::mouseRelease(window.Vmap, Qt::RightButton, {}, QPoint(45, 105));
    EXPECT_EQ(shown(), clean);
    EXPECT_EQ(savedPicture(), clean);
    EXPECT_EQ(window.blocks().selection(), (SelectionRect{1, 1, 2, 5}));
    EXPECT_TRUE(window.ToPaste->isEnabled());
    EXPECT_EQ(window.ToPaste->text(), QString::fromUtf8("貼込み"));
    EXPECT_FALSE(window.state().modified);
}

TEST_F(BlockWindowTest, ToPasteArmsInRedAndTheCyanFrameShowsTheBlockAndRunsPastTheViewsEdges) {
    window.state().cells.set(2, 1, 45);  // a code without a tile shows as it would be pasted
    window.RedrawMapView();
    rightDrag({25, 25}, {65, 45});  // 3 x 2 at (1, 1)
    const std::uint8_t corner = window.state().cells.at(1, 1);
    const QImage clean = gridPicture();

    QTest::mouseClick(window.ToPaste, Qt::LeftButton);
    EXPECT_EQ(window.ToPaste->text(), QString::fromUtf8("貼込み中"));
    EXPECT_EQ(pasteCaptionColour(), QColor(Qt::red));
    EXPECT_TRUE(window.ToPaste->isEnabled());  // a click arms it afresh
    EXPECT_TRUE(window.state().modified);

    moveTo({125, 105});
    EXPECT_EQ(previewMismatch(shown(), clean, pastedPicture(6, 5), {120, 100, 180, 140}, kCyan),
              "");
    EXPECT_EQ(savedPicture(), clean);
    // Near the corner only the frame's left and top sides and the block's corner are in the view;
    // nothing is left where the block was shown before.
    moveTo({345, 225});
    EXPECT_EQ(previewMismatch(shown(), clean, pastedPicture(17, 11), {340, 220, 400, 260}, kCyan),
              "");
    EXPECT_EQ(savedPicture(), clean);

    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(345, 225));
    EXPECT_EQ(window.state().cells.at(17, 11), corner);
    EXPECT_EQ(shown(), gridPicture());
    EXPECT_EQ(savedPicture(), shown());
    EXPECT_EQ(window.ToPaste->text(), QString::fromUtf8("貼込み"));
    EXPECT_EQ(pasteCaptionColour(), QColor(Qt::black));
    EXPECT_TRUE(window.ToPaste->isEnabled());

    // The drag after the paste paints nothing, and moves draw no frame.
    moveTo({205, 205}, Qt::LeftButton);
    QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(205, 205));
    moveTo({225, 205});
    EXPECT_EQ(shown(), gridPicture());
}

TEST_F(BlockWindowTest, ARightPressWhileAPasteIsArmedDisarmsItAndSelectsAFreshPicture) {
    rightDrag({25, 25}, {65, 45});
    QTest::mouseClick(window.ToPaste, Qt::LeftButton);
    moveTo({125, 105});
    QTest::mousePress(window.Vmap, Qt::RightButton, {}, QPoint(205, 205));
    EXPECT_EQ(window.ToPaste->text(), QString::fromUtf8("貼込み"));
    EXPECT_EQ(pasteCaptionColour(), QColor(Qt::black));
    EXPECT_EQ(savedPicture(), gridPicture());  // no cyan frame kept in it
    moveTo({245, 225}, Qt::RightButton);
    EXPECT_EQ(frameMismatch(shown(), gridPicture(), {200, 200, 260, 240}, kWhite), "");
    QTest::mouseRelease(window.Vmap, Qt::RightButton, {}, QPoint(245, 225));
    EXPECT_EQ(shown(), gridPicture());
}

// Counts the map view's paint events.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(BlockWindowTest, SelectionAndPreviewMovesRepaintTheViewBeforeTheHandlerReturns) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintCounter counter;
    window.Vmap->installEventFilter(&counter);

    QTest::mousePress(window.Vmap, Qt::RightButton, {}, QPoint(25, 25));
    moveTo({85, 65}, Qt::RightButton);
    EXPECT_EQ(counter.paints, 1);  // no event loop has run in between
    QTest::mouseRelease(window.Vmap, Qt::RightButton, {}, QPoint(85, 65));
    QTest::mouseClick(window.ToPaste, Qt::LeftButton);
    counter.paints = 0;
    moveTo({125, 105});
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(BlockWindowTest, APickedCodeWithoutATileShowsTheUnknownTileAndPaintsThatCode) {
    window.state().cells.set(4, 4, 45);
    window.RedrawMapView();
    QTest::mouseClick(window.Vmap, Qt::RightButton, {}, QPoint(90, 90));
    EXPECT_EQ(window.state().part.code(), 45);
    EXPECT_TRUE(sameBlock(*window.SelectedView->image(), 0, 0, art.unknownPaletteTile, 0, 0, 30));

    moveTo({150, 150});
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(window.state().cells.at(7, 7), 45);
    EXPECT_TRUE(sameBlock(shown(), 140, 140, art.unknownTile, 0, 0, 20));
}

TEST_F(BlockWindowTest, ACopiedBlockSurvivesALoadAndIsPastedIntoTheLoadedStage) {
    window.state().cells.set(1, 1, part::kBomb);
    rightDrag({25, 25}, {45, 25});  // bomb and its neighbour
    const std::uint8_t neighbour = window.state().cells.at(2, 1);

    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/other.LVX";
    CellGrid loaded;
    loaded.bytes().fill(part::kFloor);
    const std::vector<std::uint8_t> bytes = serializeStage(loaded, {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    dialogs.files = {QString::fromStdString(path)};
    window.LoadClick();
    ASSERT_EQ(window.state().cells, loaded);

    EXPECT_TRUE(window.ToPaste->isEnabled());
    QTest::mouseClick(window.ToPaste, Qt::LeftButton);
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(105, 105));
    EXPECT_EQ(window.state().cells.at(5, 5), part::kBomb);
    EXPECT_EQ(window.state().cells.at(6, 5), neighbour);
    EXPECT_EQ(window.state().cells.at(7, 5), part::kFloor);
    EXPECT_TRUE(window.state().modified);
}

TEST_F(BlockWindowTest, AStageChangeEndsASelectionWhoseReleaseADialogTook) {
    QTemporaryDir dir;
    const QString other = dir.filePath("other.LVX");
    CellGrid floor;
    floor.bytes().fill(part::kFloor);
    const std::vector<std::uint8_t> bytes = serializeStage(floor, {});
    std::ofstream(other.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    struct Row {
        const char* name;
        QPushButton* TMEdit::*button;  // unset: the Load button, with its dialog answered
        QToolButton* TMEdit::*shift;
    };
    const Row rows[] = {
        {"load", nullptr, nullptr},
        {"room", &TMEdit::Clear, nullptr},
        {"fill", &TMEdit::ClearByFloor, nullptr},
        {"shift", nullptr, &TMEdit::UpperShift},
        {"flip", &TMEdit::Horizontal, nullptr},
        {"rotate", &TMEdit::RotateRight, nullptr},
        {"undo", &TMEdit::Undo, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.state().undo.bytes().fill(part::kDarkBlock);
        // A right drag whose release never reaches the map view.
        QTest::mousePress(window.Vmap, Qt::RightButton, {}, QPoint(25, 25));
        moveTo({85, 65}, Qt::RightButton);
        ASSERT_TRUE(window.blocks().selecting());
        if (row.shift) {
            QTest::mouseClick(window.*row.shift, Qt::LeftButton);
        } else if (row.button) {
            QTest::mouseClick(window.*row.button, Qt::LeftButton);
        } else {
            dialogs.files = {other};
            QTest::mouseClick(window.Load, Qt::LeftButton);
        }
        EXPECT_FALSE(window.blocks().selecting());
        EXPECT_EQ(shown(), gridPicture());
        // Neither the release nor a drag on draws the picture the selection began with.
        moveTo({105, 85}, Qt::RightButton);
        QTest::mouseRelease(window.Vmap, Qt::RightButton, {}, QPoint(105, 85));
        EXPECT_EQ(shown(), gridPicture());
        EXPECT_EQ(savedPicture(), shown());
        EXPECT_FALSE(window.ToPaste->isEnabled());  // nothing was copied
        EXPECT_TRUE(dialogs.errors.empty());
    }
}

TEST_F(BlockWindowTest, APasteAfterASaveWhileArmedIsNotLostOnClosing) {
    rightDrag({25, 25}, {45, 25});
    QTest::mouseClick(window.ToPaste, Qt::LeftButton);
    QTemporaryDir dir;
    dialogs.files = {dir.filePath("saved.LVX")};
    window.SaveClick();
    ASSERT_FALSE(window.state().modified);

    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(105, 105));
    EXPECT_TRUE(window.state().modified);
    dialogs.answers = {false};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

}  // namespace
}  // namespace quorl
