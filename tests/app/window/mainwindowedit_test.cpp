#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "../../support/qtprinters.h"
#include "../../support/runidle.h"
#include "../../support/scripteddialogs.h"
#include "../../support/windowpictures.h"
#include "app/window/mainwindow.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

class EditWindowTest : public ::testing::Test {
  protected:
    ScriptedDialogs dialogs;
    TMEdit window{"/nonexistent/", dialogs};

    void pick(int code, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window.Chip, button, {},
                          QPoint((code % 10) * 30 + 15, (code / 10) * 30 + 15));
    }
    bool mapShows(int column, int row, int code) const {
        return quorl::mapShows(window, column, row, code);
    }
    bool selectedViewShows(int code) const { return quorl::selectedViewShows(window, code); }
};

TEST_F(EditWindowTest, AnyButtonPicksAPartAndShowsIt) {
    for (auto button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        pick(part::kKey, button);
        EXPECT_EQ(window.state().part.code(), part::kKey);
        pick(part::kEmpty);
    }
    pick(part::kBomb);
    EXPECT_TRUE(selectedViewShows(part::kBomb));
    pick(part::kLegacyMarker);  // a placeholder: nothing changes
    EXPECT_EQ(window.state().part.code(), part::kBomb);
    EXPECT_TRUE(selectedViewShows(part::kBomb));
}

TEST_F(EditWindowTest, TheSecondClickOfADoubleClickThatClosedABoxPaintsNothing) {
    pick(part::kStoneWall);
    window.show();
    QTest::mouseMove(window.Vmap, QPoint(65, 45));
    // A box over the map, closed by the first click of a double click on its button.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("box"), QStringLiteral("text"),
                    QMessageBox::Ok, &window);
    QTimer::singleShot(0, &box,
                       [&box] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
    box.exec();
    // The second click lands on the map the box has left.
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(65, 45));
    QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(65, 45));
    EXPECT_EQ(window.state().cells.at(3, 2), part::kEmpty);
    EXPECT_FALSE(window.state().modified);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("[*]")) && !window.isWindowModified());

    // Once the pointer has moved over the map, a click paints.
    QTest::mouseMove(window.Vmap, QPoint(66, 46));
    QTest::mouseClick(window.Vmap, Qt::LeftButton, {}, QPoint(66, 46));
    EXPECT_EQ(window.state().cells.at(3, 2), part::kStoneWall);
}

TEST_F(EditWindowTest, LeftPressPaintsAtOnceAndADragPaintsClampedCells) {
    pick(part::kStoneWall);
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(25, 45));
    EXPECT_EQ(window.state().cells.at(1, 2), part::kStoneWall);
    EXPECT_TRUE(mapShows(1, 2, part::kStoneWall));
    EXPECT_TRUE(window.state().modified);
    QTest::mouseMove(window.Vmap, QPoint(359, 45));
    EXPECT_EQ(window.state().cells.at(17, 2), part::kStoneWall);
    QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(359, 45));
    // The cells between two move positions are painted too, on the map as in the grid.
    EXPECT_EQ(window.state().cells.at(9, 2), part::kStoneWall);
    EXPECT_TRUE(mapShows(9, 2, part::kStoneWall));
    EXPECT_EQ(window.state().cells.at(9, 3), part::kEmpty);
}

// Records the areas the map view is asked to repaint.
class PaintRecorder : public QObject {
  public:
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(EditWindowTest, PaintingRepaintsOnlyTheCellItChanged) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintRecorder recorder;
    window.Vmap->installEventFilter(&recorder);
    pick(part::kKey);
    // Let the window's first paints settle, so that only the painting's own repaint is recorded.
    for (int pass = 0; pass < 50; ++pass) {
        recorder.painted = QRegion();
        QTest::qWait(10);
        if (recorder.painted.isEmpty()) break;
    }
    ASSERT_TRUE(recorder.painted.isEmpty());
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(25, 45));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.painted, QRegion(20, 40, 20, 20));
    QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(25, 45));
}

// What the control shows on the screen, outlines included.
QImage onScreen(QWidget* view) {
    return view->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

// The pixels of the one-pixel outline along the inside of area that do not show color.
int outlineMisses(const QImage& shown, const QRect& area, const QColor& color) {
    int misses = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const bool edge =
                x == area.left() || x == area.right() || y == area.top() || y == area.bottom();
            if (edge && shown.pixelColor(x, y) != color) ++misses;
        }
    }
    return misses;
}

TEST_F(EditWindowTest, TheCellUnderThePointerIsOutlinedOnTheScreenAlone) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pick(part::kFloor);
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(65, 45));
    QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(65, 45));
    QTest::mouseMove(window.Vmap, QPoint(70, 50));
    const QColor outline = ImageView::kPointerCellColor;
    const QImage clean = window.mapView().image().convertToFormat(QImage::Format_RGB888);

    QImage shown = onScreen(window.Vmap);
    EXPECT_EQ(outlineMisses(shown, QRect(60, 40, 20, 20), outline), 0);
    // Inside the cell and elsewhere the stage shows as it is.
    EXPECT_EQ(shown.copy(61, 41, 18, 18), clean.copy(61, 41, 18, 18));
    EXPECT_EQ(shown.copy(0, 0, 60, 240), clean.copy(0, 0, 60, 240));
    // The picture that Make BMP writes and the map view's own bitmap carry no outline.
    EXPECT_EQ(clean, window.stagePicture().convertToFormat(QImage::Format_RGB888));
    EXPECT_TRUE(mapShows(3, 2, part::kFloor));

    QTest::mouseMove(window.Vmap, QPoint(305, 205));  // it follows the pointer
    shown = onScreen(window.Vmap);
    EXPECT_EQ(outlineMisses(shown, QRect(300, 200, 20, 20), outline), 0);
    EXPECT_EQ(shown.copy(60, 40, 20, 20), clean.copy(60, 40, 20, 20));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.Vmap, &leave);
    EXPECT_EQ(onScreen(window.Vmap), clean);
}

TEST_F(EditWindowTest, ThePaletteFramesTheCurrentPart) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QColor frame = ImageView::kFrameColor;
    struct Row {
        const char* name;
        std::function<void()> act;
        std::optional<int> framed;  // the code whose tile is framed; none: no tile
    };
    const Row rows[] = {
        {"at start-up, the empty part", [] {}, part::kEmpty},
        {"a pick", [&] { pick(part::kBomb); }, part::kBomb},
        {"a placeholder leaves it", [&] { pick(part::kLegacyMarker); }, part::kBomb},
        {"a right click on the map picks the cell's part",
         [&] { QTest::mouseClick(window.Vmap, Qt::RightButton, {}, QPoint(5, 5)); }, part::kEmpty},
        {"a pick after it", [&] { pick(part::kKeyWall); }, part::kKeyWall},
        {"the fill goes back to the empty part", [&] { window.ClearByFloorClick(); }, part::kEmpty},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.state().modified = false;
        row.act();
        const QImage shown = onScreen(window.Chip);
        const QImage palette = TileArt::shared().palette.convertToFormat(QImage::Format_RGB888);
        int framedTiles = 0;
        for (int code = 0; code < 40; ++code) {
            const QRect tile((code % 10) * 30, (code / 10) * 30, 30, 30);
            if (outlineMisses(shown, tile, frame) == 0) ++framedTiles;
            if (code != row.framed) {
                EXPECT_EQ(shown.copy(tile), palette.copy(tile)) << code;
            }
        }
        EXPECT_EQ(framedTiles, 1);
        const QRect tile((*row.framed % 10) * 30, (*row.framed / 10) * 30, 30, 30);
        EXPECT_EQ(outlineMisses(shown, tile, frame), 0);
        EXPECT_EQ(shown.copy(tile.adjusted(1, 1, -1, -1)),
                  palette.copy(tile.adjusted(1, 1, -1, -1)));
    }
}

TEST_F(EditWindowTest, TheTitleCarriesTheModifiedMarkerWhileTheStageIsModified) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString title = QString::fromUtf8("Quorl面エディタV  ver6対応");
    EXPECT_EQ(window.windowHandle()->title(), title);
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(5, 5));
    runIdle();
    EXPECT_EQ(window.windowHandle()->title(), title + "*");
    dialogs.answers = {true};
    window.ClearClick();  // a fresh room is not modified
    runIdle();
    EXPECT_EQ(window.windowHandle()->title(), title);
    window.Edit1->setFocus();
    QTest::keyClick(window.Edit1, Qt::Key_A);  // an attribute edit is a change too
    runIdle();
    EXPECT_EQ(window.windowHandle()->title(), title + "*");
}

// Every setWindowModified renames the window on the desktop, and the desktop's answer wakes the
// event loop for another idle pass: an idle pass that renamed the window each time would spin.
TEST_F(EditWindowTest, AnIdlePassRenamesTheWindowOnlyWhenTheMarkerChanges) {
    struct MarkerChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::ModifiedChange) ++count;
            return false;
        }
    } changes;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    runIdle();
    window.installEventFilter(&changes);
    for (int pass = 0; pass < 3; ++pass) runIdle();
    EXPECT_EQ(changes.count, 0);
    QTest::mouseClick(window.Vmap, Qt::LeftButton, {}, QPoint(5, 5));
    for (int pass = 0; pass < 3; ++pass) runIdle();
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(EditWindowTest, AFractionalPointerPositionStaysInTheCellItIsIn) {
    pick(part::kKey);
    // Scaled screens report fractions; 19.6 is still the last pixel of column 0.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(19.6, 19.6), QPointF(19.6, 19.6),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.Vmap, &press);
    EXPECT_EQ(window.state().cells.at(0, 0), part::kKey);
    EXPECT_EQ(window.state().cells.at(1, 1), 0);
}

TEST_F(EditWindowTest, UndoTakesBackEverythingSinceThePickAndASecondPressRedoes) {
    pick(part::kFloor);
    QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(5, 5));
    window.state().modified = false;
    QTest::mouseClick(window.Undo, Qt::LeftButton);
    EXPECT_EQ(window.state().cells.at(0, 0), 0);
    EXPECT_TRUE(mapShows(0, 0, part::kEmpty));
    EXPECT_TRUE(window.state().modified);
    QTest::mouseClick(window.Undo, Qt::LeftButton);
    EXPECT_EQ(window.state().cells.at(0, 0), part::kFloor);
    EXPECT_TRUE(mapShows(0, 0, part::kFloor));
}

TEST_F(EditWindowTest, IdlePassTicksEachIndicatorFromItsOwnCount) {
    struct Placed {
        int column, row, code;
    };
    struct Case {
        const char* name;
        std::vector<Placed> cells;
        bool entrance, exit, key;
    };
    const Case cases[] = {
        {"one entrance", {{3, 3, part::kEntrance}}, true, false, false},
        {"one exit wall", {{3, 3, part::kExitWall}}, false, true, false},
        {"one key", {{3, 3, part::kKey}}, false, false, true},
        {"exit and exit wall are two exits; a key in the ring is not counted",
         {{3, 3, part::kEntrance},
          {4, 3, part::kExit},
          {5, 3, part::kExitWall},
          {18, 3, part::kKey}},
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.state().cells.clear();
        for (const Placed& p : c.cells) window.state().cells.set(p.column, p.row, p.code);
        // A user's click lasts only until the next idle pass.
        for (QCheckBox* box : {window.Entrance, window.ExitQ, window.Key}) box->setChecked(true);
        runIdle();
        EXPECT_EQ(window.Entrance->isChecked(), c.entrance);
        EXPECT_EQ(window.ExitQ->isChecked(), c.exit);
        EXPECT_EQ(window.Key->isChecked(), c.key);
    }
}

TEST_F(EditWindowTest, RoomAsksOnlyWhenModifiedAndANoChangesNothing) {
    window.state().cells.set(0, 0, part::kBomb);
    window.state().modified = true;
    dialogs.answers = {false};
    QTest::mouseClick(window.Clear, Qt::LeftButton);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(window.state().cells.at(0, 0), part::kBomb);
    EXPECT_EQ(window.state().undo, CellGrid{});
    EXPECT_EQ(window.FileNameLabel->text(), "Default.LVX");

    window.state().modified = false;
    window.BitBtn1->setEnabled(true);
    pick(part::kKey);
    QTest::mouseClick(window.Clear, Qt::LeftButton);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(window.FileNameLabel->text(), "NoSaved.LVX");
    EXPECT_FALSE(window.BitBtn1->isEnabled());
    EXPECT_FALSE(window.test->isEnabled());
    EXPECT_TRUE(selectedViewShows(0));
    EXPECT_TRUE(mapShows(4, 3, part::kStoneWall));
    EXPECT_TRUE(mapShows(5, 4, part::kFloor));
    EXPECT_TRUE(mapShows(0, 0, part::kEmpty));

    // Undo brings the grid back, not the file name or the buttons.
    QTest::mouseClick(window.Undo, Qt::LeftButton);
    EXPECT_TRUE(mapShows(0, 0, part::kBomb));
    EXPECT_EQ(window.FileNameLabel->text(), "NoSaved.LVX");
    EXPECT_FALSE(window.BitBtn1->isEnabled());
}

TEST_F(EditWindowTest, AttributeEditsAreChangesThatRoomAsksAbout) {
    struct Row {
        const char* name;
        std::function<void(TMEdit&)> edit;
        bool isChange;
    };
    const Row rows[] = {
        {"typing in the name", [](TMEdit& w) { QTest::keyClicks(w.Edit1, "x"); }, true},
        {"clicking the centring", [](TMEdit& w) { QTest::mouseClick(w.Center, Qt::LeftButton); },
         true},
        {"clicking another difficulty",
         [](TMEdit& w) { QTest::mouseClick(w.NEH->item(5), Qt::LeftButton); }, true},
        {"arrow key to another difficulty",
         [](TMEdit& w) {
             // The arrow keys move among the items only from the focused one.
             QApplication::setActiveWindow(&w);
             w.NEH->item(2)->setFocus();
             QTest::keyClick(w.NEH->item(2), Qt::Key_Down);
         },
         true},
        {"clicking the difficulty already chosen",
         [](TMEdit& w) { QTest::mouseClick(w.NEH->item(2), Qt::LeftButton); }, false},
        {"controls set by the program",
         [](TMEdit& w) {
             w.Edit1->setText("set");
             w.Center->setChecked(true);
             w.NEH->setItemIndex(4);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMEdit fresh{"/nonexistent/", dialogs};
        fresh.show();
        dialogs.questions.clear();
        dialogs.answers = {false};
        fresh.state().cells.set(3, 3, part::kBomb);
        row.edit(fresh);
        const QString name = fresh.Edit1->text();
        const bool centred = fresh.Center->isChecked();
        const int difficulty = fresh.NEH->itemIndex();

        QTest::mouseClick(fresh.Clear, Qt::LeftButton);
        EXPECT_EQ(dialogs.questions.size(), row.isChange ? 1u : 0u);
        if (row.isChange) {
            // Answered no: the stage and its edited attributes stay as they were.
            EXPECT_EQ(fresh.state().cells.at(3, 3), part::kBomb);
            EXPECT_EQ(fresh.FileNameLabel->text(), "Default.LVX");
            EXPECT_NE(std::tuple(name, centred, difficulty),
                      std::tuple(QString("Default Constructor"), false, 2));
        }
        EXPECT_EQ(fresh.Edit1->text(), name);
        EXPECT_EQ(fresh.Center->isChecked(), centred);
        EXPECT_EQ(fresh.NEH->itemIndex(), difficulty);
        dialogs.answers.clear();
    }
}

TEST_F(EditWindowTest, FillUsesThePartCurrentWhenItBegan) {
    pick(part::kEntrance);
    QTest::mouseClick(window.ClearByFloor, Qt::LeftButton);
    EXPECT_TRUE(mapShows(0, 0, part::kEntrance));
    EXPECT_TRUE(mapShows(17, 11, part::kEntrance));
    EXPECT_EQ(window.state().part.code(), 0);
    EXPECT_TRUE(selectedViewShows(0));
    EXPECT_FALSE(window.state().modified);
}

TEST_F(EditWindowTest, EachWholeStageButtonMovesTheStageItsOwnWayAndRedrawsIt) {
    // The key starts at (2, 3), where each of the seven commands sends it somewhere else.
    struct Case {
        const char* name;
        QAbstractButton* button;
        int toColumn, toRow;
    };
    const Case cases[] = {
        {"UpperShift", window.UpperShift, 2, 2},   {"LowerShift", window.LowerShift, 2, 4},
        {"LeftShift", window.LeftShift, 1, 3},     {"RightShift", window.RightShift, 3, 3},
        {"Horizontal", window.Horizontal, 15, 3},  {"Vertical", window.Vertical, 2, 8},
        {"RotateRight", window.RotateRight, 3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.state().cells.clear();
        window.state().cells.set(2, 3, part::kKey);
        window.RedrawMapView();
        window.state().modified = false;
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(window.state().cells.at(c.toColumn, c.toRow), part::kKey);
        EXPECT_EQ(window.state().cells.at(2, 3), 0);
        EXPECT_TRUE(mapShows(c.toColumn, c.toRow, part::kKey));
        EXPECT_TRUE(mapShows(2, 3, part::kEmpty));
        EXPECT_TRUE(window.state().modified);
        EXPECT_EQ(window.state().undo.at(2, 3), part::kKey);  // an undo point before the move
    }
}

}  // namespace
}  // namespace quorl
