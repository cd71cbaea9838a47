// The preview pane in the window's three dialogs that pick a stage, driven as a user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <fstream>

#include "../../support/qtprinters.h"
#include "../../support/scratchfolder.h"
#include "../../support/stagebytes.h"
#include "app/dialogs/qtuserdialogs.h"
#include "app/dialogs/stagepreview.h"
#include "app/widgets/imageview.h"
#include "app/window/mainwindow.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

// Stage a has one entrance, stage b two; each file's replay lies beside it.
class PreviewInDialogs : public ::testing::Test {
  protected:
    PreviewInDialogs() {
        for (const char* name : {"a", "b"}) {
            CellGrid cells;
            cells.set(1, 1, part::kEntrance);
            if (name[0] == 'b') cells.set(2, 2, part::kEntrance);
            write(std::string(name) + ".LVX", encodeStageFile({.cells = cells}));
            write(std::string(name) + ".DID", {0});
        }
        window.state().stageFolder = folder;
        dialogs.setParent(&window);
    }

    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(folder + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    ScratchFolder scratch{"stagepreviewdialog_test"};
    const std::string folder = scratch.path() + "/";
    QtUserDialogs dialogs;
    TMEdit window{"/nonexistent/", dialogs};
};

const QString kOneEntrance = QString::fromUtf8("出口がありません。カギがありません。");
const QString kTwoEntrances = QString::fromUtf8("入口が2個あります。") + kOneEntrance;

struct Seen {
    bool listed = false;  // the dialog came up with its pane and listed two files
    QString atOpening;    // the verdict before anything is highlighted
    QString firstListed;
    QString afterEnd;    // the verdict with the last file highlighted by the keyboard
    QString afterUp;     // with the first, one up
    QString afterClick;  // with the last again, clicked
};

// Highlights the files with the keyboard and with the mouse, noting the pane's verdict each time.
Seen highlightFiles(QFileDialog& dialog) {
    Seen seen;
    dialog.setViewMode(QFileDialog::Detail);  // whichever view the user's settings chose
    auto* preview = dialog.findChild<StagePreview*>();
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!preview || !files) return seen;
    seen.atOpening = preview->verdict();
    // The list sorts itself a moment after the folder is read: wait for both rows in name order.
    const auto nameAt = [&](int row) {
        return files->model()->index(row, 0, files->rootIndex()).data().toString();
    };
    seen.listed = QTest::qWaitFor(
        [&] { return files->model()->rowCount(files->rootIndex()) == 2 && nameAt(0) < nameAt(1); });
    if (!seen.listed) return seen;
    seen.firstListed = nameAt(0);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_End);
    seen.afterEnd = preview->verdict();
    QTest::keyClick(files, Qt::Key_Up);
    seen.afterUp = preview->verdict();
    const QModelIndex second = files->model()->index(1, 0, files->rootIndex());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(second).center());
    seen.afterClick = preview->verdict();
    return seen;
}

// Waits for the dialog, highlights its files and cancels it.
Seen driveDialog() {
    QFileDialog* dialog = nullptr;
    if (!QTest::qWaitFor([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        })) {
        return {};
    }
    const Seen seen = highlightFiles(*dialog);
    dialog->reject();
    return seen;
}

TEST_F(PreviewInDialogs, FollowsTheHighlightInEachDialogThatPicksAStage) {
    struct Row {
        const char* name;
        void (TMEdit::*click)();
        const char* firstListed;
        QString atOpening;  // the file-name box names the stage file b.LVX
    };
    const Row rows[] = {
        {"Load: the preset file shows at once", &TMEdit::LoadClick, "a.LVX", kTwoEntrances},
        {"play another: a pattern previews nothing", &TMEdit::BitBtn2Click, "a.LVX", ""},
        {"replay: the replay files show their stages", &TMEdit::BitBtn3Click, "a.DID", ""},
    };
    window.state().fileName = "b.LVX";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Seen seen;
        QTimer::singleShot(0, [&] { seen = driveDialog(); });
        (window.*row.click)();
        EXPECT_TRUE(seen.listed);
        EXPECT_EQ(seen.firstListed, row.firstListed);
        EXPECT_EQ(seen.atOpening, row.atOpening);
        EXPECT_EQ(seen.afterEnd, kTwoEntrances);
        EXPECT_EQ(seen.afterUp, kOneEntrance);
        EXPECT_EQ(seen.afterClick, kTwoEntrances);
    }
}

// Whether the picture shows whole: inside everything that clips it, and under none of the pane's
// other controls.
::testing::AssertionResult pictureIsWhole(const StagePreview& preview) {
    auto* view = preview.findChild<ImageView*>();
    if (!view) return ::testing::AssertionFailure() << "no picture";
    if (view->size() != QSize(360, 240)) {
        return ::testing::AssertionFailure() << ::testing::PrintToString(view->geometry());
    }
    if (view->visibleRegion() != QRegion(view->rect())) {
        return ::testing::AssertionFailure()
               << "clipped to " << ::testing::PrintToString(view->visibleRegion().boundingRect());
    }
    for (const QWidget* other : preview.findChildren<QWidget*>()) {
        if (other == view || !other->isVisible()) continue;
        if (other->geometry().intersects(view->geometry())) {
            return ::testing::AssertionFailure() << other->metaObject()->className() << " at "
                                                 << ::testing::PrintToString(other->geometry());
        }
    }
    return ::testing::AssertionSuccess();
}

// The pane is a column of its own beside every control of the dialog, from the top row to the
// bottom one: in the list's row it would widen the file-name row below it, whose repaint at every
// highlight move then costs in proportion.
bool standsBesideTheDialogsControls(const QFileDialog& dialog, const QWidget& pane) {
    const QRect paneArea(pane.mapTo(&dialog, QPoint()), pane.size());
    int top = paneArea.bottom();
    int bottom = paneArea.top();
    for (const char* name :
         {"lookInCombo", "splitter", "fileNameEdit", "fileTypeCombo", "buttonBox"}) {
        const auto* control = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        if (!control) return false;
        const QRect area(control->mapTo(&dialog, QPoint()), control->size());
        if (area.right() >= paneArea.left()) return false;
        top = std::min(top, area.top());
        bottom = std::max(bottom, area.bottom());
    }
    return paneArea.top() <= top && paneArea.bottom() >= bottom;
}

TEST_F(PreviewInDialogs, ThePictureIsWholeAtEveryDialogSize) {
    QFileDialog dialog;
    configureFileDialog(dialog,
                        {QStringLiteral("t"),
                         {QStringLiteral("QuorlMapFile (*.LVX)")},
                         QStringLiteral("LVX"),
                         QString::fromStdString(folder + "b.LVX")},
                        QFileDialog::AcceptOpen);
    StagePreview* preview = addStagePreview(dialog);
    ASSERT_NE(preview, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize opening = dialog.size();
    struct Row {
        const char* name;
        QSize size;
    };
    const Row rows[] = {
        {"at the opening size", opening},
        {"made as small as it goes", {1, 1}},
        {"lower than it opened", {opening.width(), opening.height() - 100}},
        {"large", {1600, 1200}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog.resize(row.size);
        QApplication::sendPostedEvents();
        EXPECT_TRUE(pictureIsWhole(*preview));
        EXPECT_TRUE(standsBesideTheDialogsControls(dialog, *preview));
        EXPECT_EQ(preview->verdict(), kTwoEntrances);
    }
}

}  // namespace
}  // namespace quorl
