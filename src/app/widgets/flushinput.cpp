#include "app/widgets/flushinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace quorl {

namespace {

bool isInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

// Swallows input for one window while it exists; other windows, such as a dialog that is still
// open, keep theirs. Leaving the scope removes it, also when a handler throws.
class InputSwallower : public QObject {
  public:
    explicit InputSwallower(QWidget* window) : mWindow(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputSwallower() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        return isInputEvent(event->type()) && isForWindow(receiver);
    }

  private:
    bool isForWindow(QObject* receiver) const {
        if (mWindow == nullptr) {
            return false;
        }
        // Window-system input reaches the window's handle first; stopping it there also keeps a
        // stray click from moving the focus before the widget would see it.
        if (receiver->isWindowType()) {
            return receiver == mWindow->windowHandle();
        }
        if (!receiver->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(receiver);
        return widget == mWindow || mWindow->isAncestorOf(widget);
    }

    QPointer<QWidget> mWindow;
};

}  // namespace

void FlushInput(QWidget* control) {
    const InputSwallower swallower(control->window());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace quorl
