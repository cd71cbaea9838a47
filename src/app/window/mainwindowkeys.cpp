// The keyboard shortcuts of the command buttons, as desktop editors have them.
#include <QShortcut>
#include <utility>

#include "app/window/mainwindow.h"

namespace quorl {

void TMEdit::addShortcuts() {
    const std::pair<QKeySequence, QAbstractButton*> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), Load}, {QKeySequence(Qt::CTRL | Qt::Key_S), Save},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), Undo}, {QKeySequence(Qt::CTRL | Qt::Key_V), ToPaste},
        {QKeySequence(Qt::Key_F5), test},           {QKeySequence(Qt::CTRL | Qt::Key_Q), AllOver},
    };
    for (const auto& [key, button] : keys) {
        // A click obeys the button's own state: a disabled button's key does nothing. The name box
        // keeps its own Ctrl+V and Ctrl+Z while it has the focus.
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QAbstractButton::click);
    }
}

}  // namespace quorl
