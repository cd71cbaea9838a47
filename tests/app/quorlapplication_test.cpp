// The editor's application as the program starts it, given Qt's own options on its command line,
// on a screen of 144 dpi (tests/app/screen144dpi.json, through QT_QPA_PLATFORM).
#include "app/quorlapplication.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "../support/qtprinters.h"
#include "../support/scripteddialogs.h"
#include "app/mainwindow.h"
#include "app/qtuserdialogs.h"
#include "app/windowplacement.h"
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

TEST(QuorlApplication, QtsDialogsSpeakJapanese) {
    QFileDialog dialog;
    configureFileDialog(dialog, {QStringLiteral("t"), {}, {}, {}}, QFileDialog::AcceptOpen);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QString::fromUtf8("ファイル名(&N):"));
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
    quorl::QuorlApplication app(6, qtOptions);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
