#include "app/window/mainwindow.h"

#include <gtest/gtest.h>
#include <link.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "../../support/qtprinters.h"
#include "../../support/scopedenv.h"
#include "../../support/scripteddialogs.h"
#include "../../support/windowpictures.h"
#include "app/apptitle.h"
#include "app/interfacelanguage.h"
#include "app/quorlapplication.h"
#include "stage/partcodes.h"
#include "stage/stagefile.h"
#include "view/builtinimage.h"

namespace quorl {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    ScopedEnv home{"HOME", "/nonexistent/home"};
    ScriptedDialogs dialogs;
    TMEdit window{"/nonexistent/quorl/", dialogs};
};

struct ControlCase {
    const char* name;
    QRect geometry;
    const char* caption;  // nullptr: no caption to check
    bool enabled;
    const char* hint;  // "" when no hint is shown
};

// Geometry in client pixels of the window (Vmap in its panel's).
const ControlCase kControls[] = {
    {"FileNameLabel", {2, 5, 92, 16}, "Default.LVX", true, "この面のファイル名です。"},
    {"Undo", {168, 1, 69, 25}, "やり直し", true, "一つ前に戻せます。"},
    {"ToPaste", {242, 2, 80, 25}, "貼込み", false, ""},
    {"Clear", {325, 2, 38, 25}, "部屋", true, "小部屋を作ります。"},
    {"Panel1", {1, 32, 362, 242}, nullptr, true, ""},
    {"Vmap", {1, 1, 360, 240}, nullptr, true, ""},
    {"Load", {371, 1, 86, 27}, "読み込む", true, "既存のデータを読み込みます。"},
    {"Save", {371, 30, 86, 27}, "保存する", true, "データをセーブします。"},
    {"test", {371, 63, 86, 26}, "これを試す", false, "セーブしてから、テストプレイします。"},
    {"Bevel1", {366, 92, 95, 3}, nullptr, true, ""},
    {"BitBtn2", {371, 101, 86, 24}, "他を試す", false, "面を選んでプレイします。"},
    {"BitBtn3", {371, 128, 86, 21}, "PLAY実況", false, "一度解いた面を選んでリプレイします。"},
    {"Bevel2", {366, 151, 95, 3}, nullptr, true, ""},
    {"ClearByFloor",
     {370, 157, 79, 22},
     "全体埋め",
     true,
     "エディット面選択中のパーツで埋めます。"},
    {"Horizontal", {370, 182, 79, 22}, "左右反転", true, ""},
    {"Vertical", {370, 206, 79, 22}, "上下反転", true, ""},
    {"RotateRight", {370, 230, 79, 22}, "左側を左回転", true, ""},
    {"UpperShift", {395, 256, 35, 24}, "", true, ""},
    {"LeftShift", {369, 271, 25, 34}, "", true, ""},
    {"RightShift", {424, 282, 25, 34}, "", true, ""},
    {"LowerShift", {386, 307, 35, 24}, "", true, ""},
    {"Label1", {394, 287, 29, 12}, "Shift", true, ""},
    {"Image2", {371, 334, 16, 16}, nullptr, true, ""},
    {"Image1", {371, 351, 16, 16}, nullptr, true, ""},
    {"Image3", {371, 369, 16, 16}, nullptr, true, ""},
    {"Key", {395, 333, 57, 17}, "カギ", true, "鍵・鍵ブロックは面に一つだけ。"},
    {"Entrance", {395, 351, 57, 17}, "入口", true, "キャラの出現場所。面に一つだけ。"},
    {"ExitQ", {395, 369, 57, 17}, "出口", true, "出口か、出口壁。面に一つだけ。"},
    {"Center",
     {362, 394, 85, 15},
     "センタリング",
     true,
     "これがＯＮの時には、実行時に横方向に中心あわせされます。"},
    {"AllOver",
     {385, 413, 71, 28},
     "終わる",
     true,
     "エディタを終了します。データは保存しときましょう。"},
    {"Shape1", {7, 277, 34, 34}, nullptr, true, ""},
    {"SelectedView", {9, 279, 30, 30}, nullptr, true, "今有効なパーツです。"},
    {"Shape2", {51, 277, 304, 124}, nullptr, true, ""},
    {"Chip", {53, 279, 300, 120}, nullptr, true, ""},
    {"PB", {163, 302, 200, 80}, nullptr, true, ""},
    {"BitBtn1", {4, 315, 42, 44}, "Make\nBMP", false, ""},
    {"Image4", {8, 365, 32, 32}, nullptr, true, ""},
    {"NEH", {6, 407, 200, 53}, "Difficulty", true, "TINYのみ、面開始時から出口壁が判ります"},
    {"Label2", {211, 408, 56, 12}, "Your Name", true, ""},
    {"Edit1",
     {210, 423, 166, 20},
     "Default Constructor",
     true,
     "面に埋めこめる作者の名前です。全角文字と半角カナは使えません。"},
    {"StaticText1", {210, 446, 203, 16}, "↑全角と半角ｶﾅは使わないでください。", true, ""},
};

QString captionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return {};
}

TEST_F(MainWindowTest, EveryControlSitsAtItsPlaceWithItsCaptionHintAndState) {
    for (const ControlCase& c : kControls) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        if (qobject_cast<QLabel*>(widget) && widget->width() > c.geometry.width()) {
            // A caption wider than its place grows to the right.
            EXPECT_EQ(widget->geometry().topLeft(), c.geometry.topLeft()) << c.name;
            EXPECT_EQ(widget->height(), c.geometry.height()) << c.name;
        } else {
            EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        }
        if (c.caption) {
            EXPECT_EQ(captionOf(widget), QString::fromUtf8(c.caption)) << c.name;
        }
        EXPECT_EQ(widget->isEnabled(), c.enabled) << c.name;
        // The play buttons' hints go on with a line on where to put the game, none being found.
        EXPECT_EQ(widget->toolTip().section('\n', 0, 0), QString::fromUtf8(c.hint)) << c.name;
    }
    EXPECT_EQ(window.Vmap->parentWidget(), window.Panel1);
    EXPECT_TRUE(window.PB->isHidden());
}

TEST_F(MainWindowTest, WindowIsFixedWithTheTitleAndNoMaximiseButton) {
    EXPECT_EQ(window.size(), QSize(459, 465));
    EXPECT_EQ(window.devicePixelRatio(), 1.0);  // at 96 dpi, exactly the layout's pixels
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), applicationTitle() + "[*]");
    EXPECT_EQ(applicationTitle(), QString::fromUtf8("Quorl面エディタV  ver6対応"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window.font().pixelSize(), 12);
    EXPECT_EQ(window.BitBtn1->font().pixelSize(), 11);
    EXPECT_EQ(window.NEH->itemIndex(), 2);
    EXPECT_EQ(window.NEH->item(0)->text(), "Tiny");
    // Filled column by column: Tiny over Easy, Normal over Hard, Super over Hyper.
    EXPECT_EQ(window.NEH->item(0)->x(), window.NEH->item(1)->x());
    EXPECT_LT(window.NEH->item(0)->y(), window.NEH->item(1)->y());
    EXPECT_LT(window.NEH->item(1)->x(), window.NEH->item(2)->x());
    EXPECT_EQ(window.NEH->item(4)->y(), window.NEH->item(0)->y());
}

QString nameOf(const QWidget* widget);
QString captionOf(QWidget* widget);

// Where a control's caption is drawn, in the window's pixels; empty for a control without one.
QRect captionRect(const QWidget& control) {
    const QStyle& style = *control.style();
    const QFontMetrics metrics = control.fontMetrics();
    QRect text;
    if (const auto* box = qobject_cast<const QAbstractButton*>(&control);
        box && (qobject_cast<const QRadioButton*>(box) || qobject_cast<const QCheckBox*>(box))) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents = style.subElementRect(qobject_cast<const QRadioButton*>(box)
                                                        ? QStyle::SE_RadioButtonContents
                                                        : QStyle::SE_CheckBoxContents,
                                                    &option, box);
        text = style.itemTextRect(metrics, contents, Qt::AlignLeft | Qt::AlignVCenter, true,
                                  box->text());
    } else if (const auto* label = qobject_cast<const QLabel*>(&control);
               label && !label->text().isEmpty()) {
        text = style.itemTextRect(metrics, label->contentsRect(), label->alignment(), true,
                                  label->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        text = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        // Icon and text side by side in the middle of the button.
        QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        if (!button->icon().isNull()) needed.rwidth() += button->iconSize().width() + 4;
        text = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, needed, button->rect());
    }
    if (text.isEmpty()) return {};
    // Across, all the room the caption's letters take (hinting may fill it); up and down, the
    // letters' own pixels, as the line's height holds room above and below them.
    const QString caption = captionOf(const_cast<QWidget*>(&control));
    const QRect ink = metrics.tightBoundingRect(caption);
    const int baseline = text.top() + metrics.ascent();
    const QRect drawn(
        text.left() + std::min(0, ink.left()), baseline + ink.top(),
        std::max(metrics.horizontalAdvance(caption), ink.right() + 1) - std::min(0, ink.left()),
        ink.height());
    return drawn.translated(control.mapTo(control.window(), QPoint()));
}

// Two pixels clear of the controls beside it (a caption that ends a pixel before the circle of the
// next item runs into it) and a pixel clear of those above and below.
void expectClearOfTheOthers(const TMEdit& window, const QRect& caption, const QWidget& control) {
    for (const QWidget* other : window.findChildren<QWidget*>()) {
        if (other == &control || !other->isVisible() || other->isAncestorOf(&control) ||
            control.isAncestorOf(other)) {
            continue;
        }
        const QRect place(other->mapTo(&window, QPoint()), other->size());
        EXPECT_FALSE(caption.adjusted(-2, -1, 2, 1).intersects(place))
            << "touches " << nameOf(other).toStdString() << " at "
            << ::testing::PrintToString(place);
    }
}

// The window as the program shows it, with the program's fonts.
class MainWindowCaptions : public ::testing::Test {
  protected:
    MainWindowCaptions() { installFontSubstitutes(); }
    void show(TMEdit& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ScriptedDialogs dialogs;
};

// Run also at other scales (tests/app/window/CMakeLists.txt): the window's pixels then stand for
// more.
TEST_F(MainWindowCaptions, NoCaptionTouchesAnotherControl) {
    // In each language the window speaks; the English captions are other words in the same places.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "in English" : "in Japanese");
        const InterfaceLanguage language(english);
        TMEdit window{"/nonexistent/quorl/", dialogs};
        show(window);
        int captions = 0;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            const QRect caption = captionRect(*control);
            if (caption.isNull() || !control->isVisible()) continue;
            ++captions;
            SCOPED_TRACE(captionOf(const_cast<QWidget*>(control)).toStdString());
            expectClearOfTheOthers(window, caption, *control);
        }
        // Every push button, box, radio item and label, and the group's title.
        EXPECT_EQ(captions, 28);
    }
}

// The English captions are other words in the Japanese places: at every scale each reads whole,
// none cut to "…".
TEST_F(MainWindowCaptions, EveryEnglishCaptionReadsWhole) {
    const InterfaceLanguage language(true);
    TMEdit window{"/nonexistent/quorl/", dialogs};
    show(window);
    int captions = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString caption = captionOf(control);
        if (caption.isEmpty() || !control->isVisible()) continue;
        ++captions;
        SCOPED_TRACE(nameOf(control).toStdString());
        EXPECT_FALSE(caption.contains(QChar(0x2026))) << caption.toStdString();
    }
    EXPECT_GE(captions, 28);
    EXPECT_EQ(window.Clear->text(), "Room");
}

// The pixel, in the widget's own, that its own painting sets nearest to the rectangle's inside,
// or none: the widget drawn alone, without its children, on a colour it never draws.
std::optional<QPoint> paintedPixelIn(const QWidget& widget, const QRect& area) {
    const QRgb unpainted = qRgb(255, 0, 255);
    const qreal scale = widget.devicePixelRatioF();
    QImage picture(widget.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(unpainted);
    const_cast<QWidget&>(widget).render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect device(QPoint(static_cast<int>(std::floor(area.left() * scale)),
                              static_cast<int>(std::floor(area.top() * scale))),
                       QPoint(static_cast<int>(std::ceil((area.right() + 1) * scale)) - 1,
                              static_cast<int>(std::ceil((area.bottom() + 1) * scale)) - 1));
    const QRect within = device.intersected(picture.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (picture.pixel(x, y) != unpainted) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Each difficulty's circle and caption keep a pixel clear of what the group draws itself: its
// frame and its title.
TEST_F(MainWindowCaptions, TheDifficultyItemsKeepClearOfTheirGroupsFrameAndTitle) {
    TMEdit window{"/nonexistent/quorl/", dialogs};
    show(window);
    const RadioGroup& group = *window.NEH;
    ASSERT_TRUE(paintedPixelIn(group, group.rect())) << "the group draws nothing";
    const QPoint groupAt = group.mapTo(&window, QPoint());
    for (int i = 0; i < group.itemCount(); ++i) {
        const QAbstractButton& item = *group.item(i);
        SCOPED_TRACE(item.text().toStdString());
        QStyleOptionButton button;
        button.initFrom(&item);
        const QRect circle = item.style()
                                 ->subElementRect(QStyle::SE_RadioButtonIndicator, &button, &item)
                                 .translated(item.pos());
        const QRect caption = captionRect(item).translated(-groupAt);
        for (const QRect& part : {circle, caption}) {
            const std::optional<QPoint> touched =
                paintedPixelIn(group, part.adjusted(-1, -1, 1, 1));
            EXPECT_FALSE(touched) << ::testing::PrintToString(part) << " touches the group's pixel "
                                  << touched.value_or(QPoint()).x() << ","
                                  << touched.value_or(QPoint()).y();
        }
    }
}

// The palette's labels, white on a dark band along their tiles' bottom eleven pixels, keep two
// pixels clear of their tiles' sides, so that labels side by side stay apart.
TEST_F(MainWindowCaptions, ThePaletteLabelsKeepApart) {
    TMEdit window{"/nonexistent/quorl/", dialogs};
    show(window);
    const QImage shown = window.Chip->grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    struct Row {
        const char* name;
        int code;
    };
    const Row rows[] = {{"入り口", part::kEntrance},
                        {"通常壁", part::kNormalWall},
                        {"出口壁", part::kExitWall},
                        {"カギ壁", part::kKeyWall}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect tile((row.code % 10) * 30, (row.code / 10) * 30, 30, 30);
        const auto device = [scale](int logical) { return static_cast<int>(logical * scale); };
        int inkLeft = std::numeric_limits<int>::max();
        int inkRight = std::numeric_limits<int>::min();
        // A pixel in from the band's top and bottom: a scaled picture blends the rows at its edge.
        for (int y = device(tile.bottom() + 2 - 11); y < device(tile.bottom()); ++y) {
            for (int x = device(tile.left()); x < device(tile.right() + 1); ++x) {
                if (qGray(shown.pixel(x, y)) <= 128) continue;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
        ASSERT_LE(inkLeft, inkRight) << "no label";
        EXPECT_GE(inkLeft, device(tile.left() + 2));
        EXPECT_LT(inkRight, device(tile.right() + 1 - 2));
    }
}

// The panels behind the current part and the palette: white inside a black line a window pixel
// wide. From the middle of each side inwards, the whole screen pixels the line covers are black,
// the next is not (at a scale of 1.5 the line shades it half way), and a window pixel further in
// it is white; the middle is white.
TEST_F(MainWindowCaptions, ThePartPanelsAreWhiteInsideABlackLine) {
    TMEdit window{"/nonexistent/quorl/", dialogs};
    show(window);
    for (OutlinedPanel* panel : {window.Shape1, window.Shape2}) {
        SCOPED_TRACE(nameOf(panel).toStdString());
        const QImage shown = panel->grab().toImage();
        const int covered = static_cast<int>(std::floor(shown.devicePixelRatio()));
        const int white = static_cast<int>(std::ceil(2 * shown.devicePixelRatio()));
        const QPoint middle(shown.width() / 2, shown.height() / 2);
        struct Side {
            const char* name;
            QPoint edge;
            QPoint inwards;
        };
        const Side sides[] = {{"top", {middle.x(), 0}, {0, 1}},
                              {"left", {0, middle.y()}, {1, 0}},
                              {"right", {shown.width() - 1, middle.y()}, {-1, 0}},
                              {"bottom", {middle.x(), shown.height() - 1}, {0, -1}}};
        const auto colour = [&shown](QPoint at) { return shown.pixel(at) & 0xffffff; };
        for (const Side& side : sides) {
            SCOPED_TRACE(side.name);
            for (int in = 0; in < covered; ++in) {
                EXPECT_EQ(colour(side.edge + in * side.inwards), 0u) << in;
            }
            EXPECT_NE(colour(side.edge + covered * side.inwards), 0u);
            EXPECT_EQ(colour(side.edge + white * side.inwards), 0xffffffu);
        }
        EXPECT_EQ(colour(middle), 0xffffffu);
    }
}

// One style draws every control: none has a style or a style sheet of its own, which would have
// Qt polish it once more at the start.
TEST_F(MainWindowCaptions, EveryControlIsDrawnByTheApplicationsStyle) {
    TMEdit window{"/nonexistent/quorl/", dialogs};
    show(window);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        SCOPED_TRACE(nameOf(control).toStdString());
        EXPECT_FALSE(control->testAttribute(Qt::WA_SetStyle));
        EXPECT_EQ(control->style(), QApplication::style());
        EXPECT_TRUE(control->styleSheet().isEmpty());
    }
    EXPECT_EQ(window.style(), QApplication::style());
}

// Make BMP's note, for a name too long for the place, stays in it in each language.
TEST_F(MainWindowCaptions, TheBitmapNoteKeepsToTheFileNamesPlace) {
    QTemporaryDir folder;
    const QString stage =
        folder.filePath(QStringLiteral("a-stage-name-much-longer-than-the-place-beside-undo.LVX"));
    const std::vector<std::uint8_t> bytes = serializeStage(CellGrid{}, {});
    QFile file(stage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "in English" : "in Japanese");
        const InterfaceLanguage language(english);
        TMEdit window{"/nonexistent/quorl/", dialogs};
        show(window);
        window.LoadStageFile(stage);
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        ASSERT_TRUE(dialogs.errors.empty());
        ASSERT_TRUE(window.ExportNote->isVisible());
        const QRect caption = captionRect(*window.ExportNote);
        EXPECT_LE(caption.right(), window.ExportNote->geometry().right());
        expectClearOfTheOthers(window, caption, *window.ExportNote);
    }
}

TEST_F(MainWindowTest, StartsWithAnEmptyStageOnABlackMapAndTheEmptyPart) {
    const EditorState& s = window.state();
    EXPECT_EQ(s.cells, CellGrid{});
    EXPECT_EQ(s.stageFolder, "/nonexistent/home/");  // no game beside the editor
    EXPECT_EQ(s.fileName, "Default.LVX");
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(s.part.code(), 0);
    EXPECT_TRUE(selectedViewShows(window, 0));
    EXPECT_FALSE(s.gameAvailable);
    const QImage map = window.mapView().image();
    EXPECT_EQ(map.size(), QSize(360, 240));
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            ASSERT_EQ(map.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
        }
    }
}

// Each glyph and picture shows the artwork made for its place.
TEST_F(MainWindowTest, EachButtonGlyphAndPictureIsItsBuiltInArtwork) {
    struct Row {
        const char* name;  // a control, or the window for its icon
        const char* art;
        QIcon::Mode mode;  // the glyph of an enabled button, or the one drawn for it disabled
    };
    const Row rows[] = {
        {"Undo", ":/glyphs/undo.argb32", QIcon::Normal},
        {"ToPaste", ":/glyphs/paste.argb32", QIcon::Normal},
        {"Load", ":/glyphs/load.argb32", QIcon::Normal},
        {"Save", ":/glyphs/save.argb32", QIcon::Normal},
        {"test", ":/glyphs/play.argb32", QIcon::Normal},
        {"BitBtn2", ":/glyphs/play.argb32", QIcon::Normal},
        {"BitBtn3", ":/glyphs/play.argb32", QIcon::Normal},
        {"UpperShift", ":/glyphs/arrow_up.argb32", QIcon::Normal},
        {"LeftShift", ":/glyphs/arrow_left.argb32", QIcon::Normal},
        {"RightShift", ":/glyphs/arrow_right.argb32", QIcon::Normal},
        {"LowerShift", ":/glyphs/arrow_down.argb32", QIcon::Normal},
        {"BitBtn1", ":/glyphs/makebmp_disabled.argb32", QIcon::Disabled},
        {"Image1", ":/indicators/entrance.argb32", QIcon::Normal},
        {"Image2", ":/indicators/key.argb32", QIcon::Normal},
        {"Image3", ":/indicators/door.argb32", QIcon::Normal},
        {"Image4", ":/image4.argb32", QIcon::Normal},
        {"MEdit", ":/appicon.argb32", QIcon::Normal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage art = builtInImage(row.art);
        ASSERT_FALSE(art.isNull());
        const QString name = QString::fromLatin1(row.name);
        QImage shown;
        if (auto* button = window.findChild<QAbstractButton*>(name)) {
            shown = button->icon().pixmap(art.size(), row.mode).toImage();
        } else if (auto* picture = window.findChild<QLabel*>(name)) {
            shown = picture->pixmap().toImage();
        } else {
            ASSERT_EQ(window.objectName(), name);
            shown = window.windowIcon().pixmap(art.size()).toImage();
        }
        EXPECT_EQ(shown.convertToFormat(art.format()), art);
    }
    // The enabled Make BMP button shows the glyph in colour.
    EXPECT_EQ(window.BitBtn1->icon()
                  .pixmap(QSize(16, 16), QIcon::Normal)
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              builtInImage(":/glyphs/makebmp.argb32"));
}

// A picture in another pixel format than the window's is converted span by span at every paint,
// on threads Qt starts for it.
TEST_F(MainWindowTest, ThePicturesAreKeptInTheWindowsPixelFormat) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage::Format screen = window.grab().toImage().format();
    for (const ImageView* view : {window.Vmap, window.SelectedView, window.Chip, window.PB}) {
        SCOPED_TRACE(view->objectName().toStdString());
        ASSERT_NE(view->image(), nullptr);
        EXPECT_EQ(view->image()->format(), screen);
    }
}

// The window's pictures are read with their format named; Qt loads every image plugin when it
// must guess one, which costs each start the plugins and the libraries behind them.
TEST_F(MainWindowTest, PaintingTheWindowLoadsNoImagePlugin) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    (void)window.grab();
    std::vector<std::string> plugins;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name;
            if (name.find("/imageformats/") != std::string::npos) {
                static_cast<std::vector<std::string>*>(found)->push_back(name);
            }
            return 0;
        },
        &plugins);
    EXPECT_EQ(plugins, std::vector<std::string>{});
}

// Asked for a face it does not have, Qt sorts every installed font for fallbacks, at each size
// and script, before it tries the stand-ins; the window names the stand-in itself.
TEST_F(MainWindowTest, TheWindowsFontsNameTheInstalledJapaneseFace) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic"))) {
        GTEST_SKIP() << "IPA P Gothic is not installed";
    }
    // What the face is called depends on the locale ("IPA Pゴシック" in Japanese), so the face is
    // compared with the one its English name finds.
    const QString installed = QFontInfo(QFont(QStringLiteral("IPAPGothic"))).family();
    for (const QWidget* control :
         {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(window.FileNameLabel),
          static_cast<const QWidget*>(window.BitBtn1)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->font().family(), QStringLiteral("IPAPGothic"));
        EXPECT_EQ(QFontInfo(control->font()).family(), installed);
    }
}

// The name of a control, or the caption of a difficulty item.
QString nameOf(const QWidget* widget) {
    if (!widget) return QStringLiteral("(none)");
    if (!widget->objectName().isEmpty()) return widget->objectName();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return QStringLiteral("(unnamed)");
}

class KeyboardTest : public MainWindowTest {
  protected:
    void SetUp() override {
        // Every button that can be disabled is enabled, so that the whole chain shows.
        for (QWidget* w :
             {static_cast<QWidget*>(window.test), static_cast<QWidget*>(window.BitBtn2),
              static_cast<QWidget*>(window.BitBtn3), static_cast<QWidget*>(window.ToPaste),
              static_cast<QWidget*>(window.BitBtn1)}) {
            w->setEnabled(true);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(KeyboardTest, TabWalksTheLayoutsOrderAndStopsOnceInTheDifficultyAtItsCheckedItem) {
    struct Case {
        const char* name;
        int difficulty;
        const char* stop;
    };
    const Case cases[] = {{"Normal, as at start", 2, "Normal"},
                          {"Super", 4, "Super"},
                          {"Tiny, the first item", 0, "Tiny"},
                          {"Hyper, the last item", 5, "Hyper"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.NEH->setItemIndex(c.difficulty);
        window.Load->setFocus();
        QStringList chain = {nameOf(QApplication::focusWidget())};
        for (int i = 0; i < 17; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain << nameOf(QApplication::focusWidget());
        }
        const QStringList expected = {
            "Load",       "Save",     "test",    "BitBtn2",      "AllOver", "Undo",
            "Horizontal", "Vertical", "Clear",   "ClearByFloor", "ToPaste", "RotateRight",
            "BitBtn1",    "Edit1",    "BitBtn3", c.stop,         "Center",  "Load"};
        EXPECT_EQ(chain, expected);
        // Space on the stop leaves the difficulty as it is.
        window.NEH->item(c.difficulty)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(window.NEH->itemIndex(), c.difficulty);
    }
    // The arrow keys still move within the group, and the stop follows.
    window.NEH->setItemIndex(2);
    window.NEH->item(2)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(window.NEH->itemIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), window.NEH->item(3));
    window.Center->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(nameOf(QApplication::focusWidget()), "Hard");
}

TEST_F(KeyboardTest, ReturnAndEnterPressTheFocusedButtonAsSpaceDoes) {
    QList<QAbstractButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>()) buttons << button;
    buttons << window.BitBtn1;
    dialogs.files = {};  // Load and Save find no file script: their handlers stop with an error
    for (QAbstractButton* button : buttons) {
        if (button == window.AllOver) continue;  // would close the window; checked below
        struct Press {
            Qt::Key key;
            const char* name;
            bool held;  // the key's auto-repeat comes before it is let go
        };
        const Press presses[] = {
            {Qt::Key_Return, "Return", false},   {Qt::Key_Enter, "Enter", false},
            {Qt::Key_Space, "Space", false},     {Qt::Key_Return, "held Return", true},
            {Qt::Key_Enter, "held Enter", true}, {Qt::Key_Space, "held Space", true}};
        for (const Press& press : presses) {
            SCOPED_TRACE(nameOf(button).toStdString() + " " + press.name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            button->setFocus();
            QTest::keyPress(button, press.key);
            if (press.held) {
                QKeyEvent repeat(QEvent::KeyPress, press.key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(button, &repeat);
            }
            QTest::keyRelease(button, press.key);
            EXPECT_EQ(clicked.count(), 1);
        }
    }
    window.state().modified = false;  // Undo above set it; closing would ask
    window.AllOver->setFocus();
    QTest::keyClick(window.AllOver, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, ClosingAsksOnlyWhenTheStageIsModified) {
    QCloseEvent unmodified;
    QCoreApplication::sendEvent(&window, &unmodified);
    EXPECT_TRUE(unmodified.isAccepted());
    EXPECT_TRUE(dialogs.questions.empty());

    window.state().modified = true;
    dialogs.answers = {false, true};
    QCloseEvent declined;
    QCoreApplication::sendEvent(&window, &declined);
    EXPECT_FALSE(declined.isAccepted());
    QCloseEvent accepted;
    QCoreApplication::sendEvent(&window, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.questions[0], QString::fromUtf8("Save してないけど、それでもいい？"));
    EXPECT_TRUE(window.state().modified);  // nothing is saved on the way out
}

}  // namespace
}  // namespace quorl
