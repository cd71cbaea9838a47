#include "app/widgets/radiogroup.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>
#include <algorithm>

namespace quorl {
namespace {

// The window's classic look, where the desktop style differs. The desktop style sets a caption six
// pixels from its circle, so "Normal" runs to the edge of its column and into the circle of the
// next; the classic spacing keeps a gap. The group's frame is an etched line, drawn here: the
// desktop style paints its frame from a picture that it loads without naming the format, which
// has Qt load every image plugin to ask which one reads it.
class ClassicGroupStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return kLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Below the caption, where the desktop style puts its frame.
        const int captionHeight = std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                           option->fontMetrics.height());
        qDrawShadeRect(painter, option->rect.adjusted(0, captionHeight + kCaptionGap, 0, 0),
                       option->palette, true, 1);
    }

  private:
    static constexpr int kLabelSpacing = 2;
    static constexpr int kCaptionGap = 3;
};

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       const QRect& geometry, QWidget* parent)
    : QGroupBox(caption, parent) {
    setGeometry(geometry);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    constexpr int kTitleHeight = 14;
    constexpr int kMargin = 6;
    const int columnWidth = (geometry.width() - 2 * kMargin) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        radio->setGeometry(kMargin + (i / rows) * columnWidth, kTitleHeight + (i % rows) * 17,
                           columnWidth, 17);
        mButtons.addButton(radio, i);
    }
    // Made after the items, so that it goes after them.
    auto* classic = new ClassicGroupStyle;
    classic->setParent(this);
    setStyle(classic);
    for (QAbstractButton* radio : mButtons.buttons()) radio->setStyle(classic);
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
