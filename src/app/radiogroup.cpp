#include "app/radiogroup.h"

#include <QProxyStyle>
#include <QRadioButton>

namespace quorl {
namespace {

// The desktop style sets a caption six pixels from its circle, so "Normal" runs to the edge of its
// column and into the circle of the next; the window's classic spacing keeps a gap.
class ClassicRadioSpacing : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return kLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    static constexpr int kLabelSpacing = 2;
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
    auto* spacing = new ClassicRadioSpacing;
    spacing->setParent(this);
    for (QAbstractButton* radio : mButtons.buttons()) radio->setStyle(spacing);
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
