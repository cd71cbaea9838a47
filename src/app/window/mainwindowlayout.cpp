// The main window's controls: kind, place, size, caption, hint, font and tab order.
#include <QFont>
#include <QIcon>
#include <limits>

#include "app/quorlapplication.h"
#include "app/widgets/captionfit.h"
#include "app/widgets/returnpress.h"
#include "app/window/mainwindow.h"
#include "app/window/placementverdict.h"
#include "stage/difficulty.h"
#include "stage/startupattributes.h"
#include "view/builtinimage.h"

namespace quorl {
namespace {

QFont windowFont(int pixelSize) {
    static const QString family = windowFontFamily();
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

template <class Widget>
Widget* place(Widget* widget, const char* name, const QRect& geometry, const QString& hint = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    if (!hint.isEmpty()) widget->setToolTip(hint);
    return widget;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QString& hint = {},
                        const char* glyph = nullptr) {
    auto* button = place(new QPushButton(caption, parent), name, geometry, hint);
    if (glyph) {
        button->setIcon(QIcon(builtInPixmap(glyph)));
        button->setIconSize(QSize(16, 16));
    }
    return button;
}

QToolButton* makeShiftButton(QWidget* parent, const char* name, const QRect& geometry,
                             const char* glyph) {
    auto* button = place(new QToolButton(parent), name, geometry);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // flat buttons stay out of the tab order
    button->setIcon(QIcon(builtInPixmap(glyph)));
    button->setIconSize(QSize(16, 16));
    return button;
}

QFrame* makeRule(QWidget* parent, const char* name, const QRect& geometry) {
    auto* rule = place(new QFrame(parent), name, geometry);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QLabel* makePicture(QWidget* parent, const char* name, const QRect& geometry, const char* path) {
    auto* picture = place(new QLabel(parent), name, geometry);
    picture->setPixmap(builtInPixmap(path));
    return picture;
}

QCheckBox* makeIndicator(QWidget* parent, const char* name, const QString& caption,
                         const QRect& geometry, const QString& hint) {
    auto* box = place(new QCheckBox(caption, parent), name, geometry, hint);
    box->setFocusPolicy(Qt::ClickFocus);  // shown, never tabbed to
    return box;
}

}  // namespace

void TMEdit::createControls() {
    setFont(windowFont(12));

    FileNameLabel = place(new QLabel(QStringLiteral("Default.LVX"), this), "FileNameLabel",
                          {2, 5, 92, 16}, tr("この面のファイル名です。"));
    QFont labelFont = windowFont(16);
    labelFont.setBold(true);
    labelFont.setUnderline(true);
    FileNameLabel->setFont(labelFont);
    FileNameLabel->setTextFormat(Qt::PlainText);  // a file name is never markup
    // Up to two pixels before Undo, in the window's font: room for a long name and the words.
    ExportNote = new PassingNote(FileNameLabel, {2, 5, 162, 16}, this);
    ExportNote->setObjectName(QStringLiteral("ExportNote"));

    Undo = makeButton(this, "Undo", tr("やり直し"), {168, 1, 69, 25}, tr("一つ前に戻せます。"),
                      ":/glyphs/undo.argb32");
    ToPaste =
        makeButton(this, "ToPaste", tr("貼込み"), {242, 2, 80, 25}, {}, ":/glyphs/paste.argb32");
    ToPaste->setEnabled(false);
    Clear = makeButton(this, "Clear", tr("部屋"), {325, 2, 38, 25}, tr("小部屋を作ります。"));

    Panel1 = place(new QFrame(this), "Panel1", {1, 32, 362, 242});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Vmap = place(new ImageView(Panel1), "Vmap", {1, 1, 360, 240});
    Vmap->setMouseTracking(true);  // moves with no button held re-arm painting

    Load = makeButton(this, "Load", tr("読み込む"), {371, 1, 86, 27},
                      tr("既存のデータを読み込みます。"), ":/glyphs/load.argb32");
    Save = makeButton(this, "Save", tr("保存する"), {371, 30, 86, 27}, tr("データをセーブします。"),
                      ":/glyphs/save.argb32");
    test = makeButton(this, "test", tr("これを試す"), {371, 63, 86, 26},
                      tr("セーブしてから、テストプレイします。"), ":/glyphs/play.argb32");
    test->setEnabled(false);
    Bevel1 = makeRule(this, "Bevel1", {366, 92, 95, 3});
    BitBtn2 = makeButton(this, "BitBtn2", tr("他を試す"), {371, 101, 86, 24},
                         tr("面を選んでプレイします。"), ":/glyphs/play.argb32");
    BitBtn3 = makeButton(this, "BitBtn3", tr("PLAY実況"), {371, 128, 86, 21},
                         tr("一度解いた面を選んでリプレイします。"), ":/glyphs/play.argb32");
    Bevel2 = makeRule(this, "Bevel2", {366, 151, 95, 3});

    ClearByFloor = makeButton(this, "ClearByFloor", tr("全体埋め"), {370, 157, 79, 22},
                              tr("エディット面選択中のパーツで埋めます。"));
    Horizontal = makeButton(this, "Horizontal", tr("左右反転"), {370, 182, 79, 22});
    Vertical = makeButton(this, "Vertical", tr("上下反転"), {370, 206, 79, 22});
    RotateRight = makeButton(this, "RotateRight", tr("左側を左回転"), {370, 230, 79, 22});

    UpperShift =
        makeShiftButton(this, "UpperShift", {395, 256, 35, 24}, ":/glyphs/arrow_up.argb32");
    LeftShift =
        makeShiftButton(this, "LeftShift", {369, 271, 25, 34}, ":/glyphs/arrow_left.argb32");
    RightShift =
        makeShiftButton(this, "RightShift", {424, 282, 25, 34}, ":/glyphs/arrow_right.argb32");
    LowerShift =
        makeShiftButton(this, "LowerShift", {386, 307, 35, 24}, ":/glyphs/arrow_down.argb32");
    Label1 = place(new QLabel(QStringLiteral("Shift"), this), "Label1", {394, 287, 29, 12});
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);

    Image2 = makePicture(this, "Image2", {371, 334, 16, 16}, ":/indicators/key.argb32");
    Image1 = makePicture(this, "Image1", {371, 351, 16, 16}, ":/indicators/entrance.argb32");
    Image3 = makePicture(this, "Image3", {371, 369, 16, 16}, ":/indicators/door.argb32");
    Key = makeIndicator(this, "Key", indicatorCaption(kIndicatorCaptions[2]), {395, 333, 57, 17},
                        tr("鍵・鍵ブロックは面に一つだけ。"));
    Entrance = makeIndicator(this, "Entrance", indicatorCaption(kIndicatorCaptions[0]),
                             {395, 351, 57, 17}, tr("キャラの出現場所。面に一つだけ。"));
    ExitQ = makeIndicator(this, "ExitQ", indicatorCaption(kIndicatorCaptions[1]),
                          {395, 369, 57, 17}, tr("出口か、出口壁。面に一つだけ。"));
    const StageAttributes startup = startupAttributes();
    Center = place(new QCheckBox(tr("センタリング"), this), "Center", {362, 394, 85, 15},
                   tr("これがＯＮの時には、実行時に横方向に中心あわせされます。"));
    Center->setChecked(startup.centred);

    AllOver = makeButton(this, "AllOver", tr("終わる"), {385, 413, 71, 28},
                         tr("エディタを終了します。データは保存しときましょう。"));
    AllOver->setFont(bold);
    QPalette red = AllOver->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    AllOver->setPalette(red);

    Shape1 = place(new OutlinedPanel(this), "Shape1", {7, 277, 34, 34});
    SelectedView =
        place(new ImageView(this), "SelectedView", {9, 279, 30, 30}, tr("今有効なパーツです。"));
    Shape2 = place(new OutlinedPanel(this), "Shape2", {51, 277, 304, 124});
    Chip = place(new ImageView(this), "Chip", {53, 279, 300, 120});
    PB = place(new ImageView(this), "PB", {163, 302, 200, 80});
    PB->setVisible(false);

    BitBtn1 = place(new QToolButton(this), "BitBtn1", {4, 315, 42, 44});
    BitBtn1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QIcon makeBmp(builtInPixmap(":/glyphs/makebmp.argb32"));
    makeBmp.addPixmap(builtInPixmap(":/glyphs/makebmp_disabled.argb32"), QIcon::Disabled);
    BitBtn1->setIcon(makeBmp);
    BitBtn1->setIconSize(QSize(16, 16));
    BitBtn1->setFont(windowFont(11));
    BitBtn1->setEnabled(false);

    Image4 = makePicture(this, "Image4", {8, 365, 32, 32}, ":/image4.argb32");

    QStringList difficulties;
    for (const char* name : kDifficultyNames) difficulties << QString::fromLatin1(name);
    NEH = new RadioGroup(QStringLiteral("Difficulty"), difficulties, 3, {6, 407, 200, 53}, this);
    NEH->setObjectName(QStringLiteral("NEH"));
    NEH->setToolTip(tr("TINYのみ、面開始時から出口壁が判ります"));
    NEH->setItemIndex(startup.difficulty);

    Label2 = place(new QLabel(QStringLiteral("Your Name"), this), "Label2", {211, 408, 56, 12});
    // The start-up name is ASCII, so its code page 932 bytes read the same as text.
    Edit1 = place(new QLineEdit(QString::fromStdString(startup.authorName), this), "Edit1",
                  {210, 423, 166, 20},
                  tr("面に埋めこめる作者の名前です。全角文字と半角カナは使えません。"));
    Edit1->setMaxLength(std::numeric_limits<int>::max());  // an author name has no length limit
    StaticText1 = place(new QLabel(tr("↑全角と半角ｶﾅは使わないでください。"), this), "StaticText1",
                        {210, 446, 203, 16});

    // The file name and "Your Name" have room to their right; "Shift" sits between two arrows.
    for (QLabel* label : {FileNameLabel, Label2}) fitCaptionWidth(label);
    fitCaptionFont(Label1);
    // Every caption is set by now, in its font: each keeps to the place the layout gives it.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        setFittingCaption(button, button->text());
    }
    for (QCheckBox* box : findChildren<QCheckBox*>()) setFittingCaption(box, box->text());
    setFittingCaption(StaticText1, StaticText1->text());
    setKeyboardOrder();
    addShortcuts();
}

void TMEdit::setKeyboardOrder() {
    // The panel and the static text take no focus here, so they drop out of the chain. The
    // difficulty group takes part with all its items; only the checked one is a Tab stop.
    QList<QWidget*> tabOrder = {Load,    Save,        test,     BitBtn2, AllOver,
                                Undo,    Horizontal,  Vertical, Clear,   ClearByFloor,
                                ToPaste, RotateRight, BitBtn1,  Edit1,   BitBtn3};
    for (int i = 0; i < NEH->itemCount(); ++i) tabOrder << NEH->item(i);
    tabOrder << Center;
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    auto* returnKey = new ReturnPressesButton(this);
    for (QPushButton* button : findChildren<QPushButton*>()) returnKey->watch(button);
    returnKey->watch(BitBtn1);
}

}  // namespace quorl
