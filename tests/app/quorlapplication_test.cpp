// The editor's application as the program starts it, given Qt's own options on its command line,
// on a screen of 144 dpi (tests/app/screen144dpi.json, through QT_QPA_PLATFORM).
#include "app/quorlapplication.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "../support/qtprinters.h"
#include "../support/scratchfolder.h"
#include "../support/scripteddialogs.h"
#include "app/dialogs/qtuserdialogs.h"
#include "app/window/mainwindow.h"
#include "app/window/windowplacement.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

TEST(QuorlApplication, QtsOwnCommandLineOptionsChangeNothing) {
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"quorlapplication_test"});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);  // -reverse
    EXPECT_NE(QApplication::style()->name(), "windows");             // -style windows

    ScriptedDialogs dialogs;
    TMEdit window("/nonexistent/", dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // -qwindowgeometry would move the window to 7,9.
    const QRect screen = window.screen()->geometry();
    const WindowPosition placed = placeWindow(screen.width(), screen.height(), 459, 465);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(placed.left, placed.top));
    EXPECT_EQ(window.size(), QSize(459, 465));
}

TEST(QuorlApplication, IsNamedAfterTheDesktopEntryThatIsInstalled) {
    const QString entry =
        QStringLiteral(QUORL_DATA_FOLDER "/%1.desktop").arg(QGuiApplication::desktopFileName());
    EXPECT_TRUE(QFileInfo(entry).isFile()) << entry.toStdString();
}

TEST(QuorlApplication, QtsDialogsSpeakJapanese) {
    QFileDialog dialog;
    configureFileDialog(dialog, {QStringLiteral("t"), {}, {}, {}}, QFileDialog::AcceptOpen);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QString::fromUtf8("ファイル名(&N):"));
}

TEST(QuorlApplication, QtsFileListSpeaksJapaneseInEveryColumnWideEnoughToRead) {
    // The test runs under a German locale (tests/app/CMakeLists.txt): neither Japanese nor English.
    ASSERT_EQ(QLocale::system().language(), QLocale::German);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QFile stage(dir.filePath(QStringLiteral("s.LVX")));
    ASSERT_TRUE(stage.open(QIODevice::WriteOnly));
    ASSERT_EQ(stage.write(QByteArray(323, '\2')), 323);
    stage.close();
    // A file whose contents read as text is typed as text, under a longer name.
    QFile text(dir.filePath(QStringLiteral("t.LVX")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    ASSERT_EQ(text.write("a stage author's notes\n"), 23);
    text.close();
    QFileDialog dialog;
    configureFileDialog(dialog,
                        {QStringLiteral("t"), {QStringLiteral("QuorlMapFile (*.LVX)")}, {}, {}},
                        QFileDialog::AcceptOpen);
    dialog.setDirectory(dir.path());
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(files, nullptr);
    const QModelIndex root = files->rootIndex();
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(root) == 3; }));
    // The entry's texts by column, whatever order the listing came in.
    const auto texts = [&](const QString& name) {
        QStringList row;
        for (int at = 0; at < 3; ++at) {
            if (files->model()->index(at, 0, root).data().toString() != name) continue;
            for (int column = 1; column <= 3; ++column) {
                row << files->model()->index(at, column, root).data().toString();
            }
        }
        return row;
    };
    const QString date =
        QFileInfo(stage).lastModified().toString(QStringLiteral("yyyy/MM/dd H:mm"));
    const QStringList file = texts(QStringLiteral("s.LVX"));
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[0], QString::fromUtf8("323 バイト"));
    EXPECT_EQ(file[2], date);
    const QStringList folder = texts(QStringLiteral("sub"));
    ASSERT_EQ(folder.size(), 3);
    EXPECT_EQ(folder.mid(0, 2), QStringList({"", QString::fromUtf8("フォルダ")}));
    // The types come from a thread of their own, after the names.
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts(QStringLiteral("t.LVX")).value(1) != ""; }));
    // What the view itself finds its rows need, through the public face of the call.
    const QAbstractItemView& view = *files;
    for (int column = 1; column <= 3; ++column) {
        SCOPED_TRACE(column);
        EXPECT_GE(files->header()->sectionSize(column), view.sizeHintForColumn(column));
    }
}

TEST(QuorlApplication, AHighDensityScreenScalesByAWholeNumberSoTilesStaySharp) {
    ScriptedDialogs dialogs;
    TMEdit window("/nonexistent/", dialogs);
    window.state().cells.set(2, 1, part::kKey);
    window.RedrawMapView();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(459, 465));
    ASSERT_EQ(window.devicePixelRatio(), 2.0);  // 1.5 unrounded
    // Each pixel of the map view is a 2 x 2 square of screen pixels of its own colour.
    const QImage shown = window.Vmap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& map = window.mapView().image();
    ASSERT_EQ(shown.size(), map.size() * 2);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(QColor(shown.pixel(x, y)), QColor(map.pixel(x / 2, y / 2))) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace quorl

int main(int argc, char** argv) {
    char name[] = "quorlapplication_test";
    char reverse[] = "-reverse";
    char style[] = "-style";
    char windows[] = "windows";
    char geometry[] = "-qwindowgeometry";
    char place[] = "300x200+7+9";
    char* qtOptions[] = {name, reverse, style, windows, geometry, place, nullptr};
    // Qt's file dialog keeps its column widths among the user's settings; each run starts afresh.
    quorl::ScratchFolder settings("quorlapplication_test_config");
    ::setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    quorl::QuorlApplication app(6, qtOptions);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
