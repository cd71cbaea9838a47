#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace quorl {

// A captioned group of radio items laid out in columns, filled column by column. The group is one
// stop in the Tab chain, at its checked item; the arrow keys move between the items. Its look is
// the application's (installClassicGroupLook).
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, const QRect& geometry,
               QWidget* parent);

    int itemIndex() const { return mButtons.checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* item(int index) const { return mButtons.button(index); }
    int itemCount() const { return static_cast<int>(mButtons.buttons().size()); }

  signals:
    // The user chose another item, by mouse or keyboard; setItemIndex and a click on the item
    // already chosen do not count.
    void itemChanged(int index);

  private:
    void moveTabStopToCheckedItem();

    QButtonGroup mButtons;
    int mIndexBeforeClick = -1;
};

// Gives the application's style the groups' classic look, leaving every other widget's as it was:
// one style for all, set before the first group is made, so that no widget has a style of its own
// and none is polished twice. Nothing happens where it has been given already.
void installClassicGroupLook();

}  // namespace quorl
