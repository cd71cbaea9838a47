#pragma once

#include <QAbstractButton>
#include <QObject>

namespace quorl {

// Return and Enter press the focused button, as Space does; Qt's buttons outside a dialog answer
// Space only.
class ReturnPressesButton : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    void watch(QAbstractButton* button) { button->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quorl
