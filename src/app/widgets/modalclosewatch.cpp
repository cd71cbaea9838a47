#include "app/widgets/modalclosewatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace quorl {

ModalCloseWatch::ModalCloseWatch(std::function<void()> closed) : mClosed(std::move(closed)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ModalCloseWatch::eventFilter(QObject* watched, QEvent* event) {
    // A dialog is still modal when it is hidden: exec() gives up the modality only after.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isModal()) mClosed();
    }
    return false;
}

}  // namespace quorl
