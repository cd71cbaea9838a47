#include "app/widgets/radiogroup.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>

namespace quorl {
namespace {

bool isGroup(const QWidget* widget) {
    return qobject_cast<const RadioGroup*>(widget) != nullptr;
}

bool isItem(const QWidget* widget) {
    return widget && isGroup(widget->parentWidget());
}

// The groups' classic look, where the desktop style differs; every other widget keeps the desktop
// style's own. The desktop style sets a caption six pixels from its circle, so "Normal" runs to the
// edge of its column and into the circle of the next; the classic spacing keeps a gap. The caption
// sits in the frame's top line, which it breaks, so the frame holds two rows of items clear of its
// lines. The frame is an etched line, drawn here: the desktop style paints its frame from a
// picture that it loads without naming the format, which has Qt load every image plugin to ask
// which one reads it.
class ClassicGroupStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing && isItem(widget)) return kLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect given = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_GroupBox || !isGroup(widget)) return given;
        const QRect caption = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget)
                                  .translated(kCaptionIndent, 0);
        if (part == SC_GroupBoxLabel) return caption;
        if (part == SC_GroupBoxFrame) return option->rect.adjusted(0, caption.center().y(), 0, 0);
        return given;
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !group || !isGroup(widget)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        painter->setClipRegion(QRegion(frame) -
                               QRegion(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0)));
        qDrawShadeRect(painter, frame, option->palette, true, 1);
        painter->restore();
        drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                     option->palette, option->state & State_Enabled, group->text,
                     QPalette::WindowText);
    }

  private:
    static constexpr int kLabelSpacing = 2;
    static constexpr int kCaptionIndent = 6;  // the frame's line shows left of the caption
    static constexpr int kCaptionGap = 2;     // the line stops this far from the caption
};

}  // namespace

void installClassicGroupLook() {
    QStyle* desktop = QApplication::style();
    if (dynamic_cast<ClassicGroupStyle*>(desktop)) return;
    // The proxy takes the desktop style the application made as its own, rather than making one
    // more of it.
    QApplication::setStyle(new ClassicGroupStyle(desktop));
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       const QRect& geometry, QWidget* parent)
    : QGroupBox(caption, parent) {
    setGeometry(geometry);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    constexpr int kTitleHeight = 16;  // the caption's letters and a pixel clear of their descent
    constexpr int kMargin = 6;
    const int columnWidth = (geometry.width() - 2 * kMargin) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        radio->setGeometry(kMargin + (i / rows) * columnWidth, kTitleHeight + (i % rows) * 17,
                           columnWidth, 17);
        mButtons.addButton(radio, i);
    }
    moveTabStopToCheckedItem();
    connect(&mButtons, &QButtonGroup::idToggled, this, &RadioGroup::moveTabStopToCheckedItem);
    // A click, the arrow keys' included, presses the button before it checks it.
    connect(&mButtons, &QButtonGroup::idPressed, this, [this] { mIndexBeforeClick = itemIndex(); });
    connect(&mButtons, &QButtonGroup::idClicked, this, [this](int index) {
        if (index != mIndexBeforeClick) emit itemChanged(index);
    });
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = mButtons.button(index)) button->setChecked(true);
}

void RadioGroup::moveTabStopToCheckedItem() {
    // With nothing checked the first item is the stop, so the group can still be reached.
    const QAbstractButton* stop = mButtons.checkedButton();
    if (!stop) stop = mButtons.button(0);
    for (QAbstractButton* button : mButtons.buttons()) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace quorl
