// The keyboard shortcuts, as desktop editors have them: those of the command buttons, the in-place
// save and the history's steps.
#include <QShortcut>
#include <utility>

#include "app/window/mainwindow.h"

namespace quorl {

void TMEdit::addShortcuts() {
    const std::pair<QKeySequence, QAbstractButton*> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), Load},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Save},
        {QKeySequence(Qt::CTRL | Qt::Key_V), ToPaste},
        {QKeySequence(Qt::Key_F5), test},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), AllOver},
    };
    for (const auto& [key, button] : keys) {
        // A click obeys the button's own state: a disabled button's key does nothing. Here and
        // below, the name box keeps its own paste, undo and redo keys while it has the focus.
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QAbstractButton::click);
    }
    const std::pair<QKeySequence, void (TMEdit::*)()> commands[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_S), &TMEdit::saveInPlace},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &TMEdit::stepBack},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &TMEdit::stepForward},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TMEdit::stepForward},
    };
    for (const auto& [key, command] : commands) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, guarded(command));
    }
}

}  // namespace quorl
