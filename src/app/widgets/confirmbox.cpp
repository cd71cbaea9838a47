#include "app/widgets/confirmbox.h"

#include <QCoreApplication>
#include <QPushButton>

namespace quorl {

ConfirmBox::ConfirmBox(const QString& question, QWidget* parent) : QMessageBox(parent) {
    setWindowTitle(QCoreApplication::translate("quorl::ConfirmBox", "確認"));
    setText(question);
    setIcon(QMessageBox::Question);
    mYes = addButton(QCoreApplication::translate("quorl::ConfirmBox", "はい(&Y)"),
                     QMessageBox::YesRole);
    QAbstractButton* no = addButton(QCoreApplication::translate("quorl::ConfirmBox", "いいえ(&N)"),
                                    QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton*>(mYes));
    setEscapeButton(no);
}

bool ConfirmBox::ask() {
    // A box closed without a button (title bar, window manager) answers nothing: that is no.
    return reply() == Reply::yes;
}

Reply ConfirmBox::reply() {
    mClosed = false;
    exec();
    if (clickedButton() == mYes) return Reply::yes;
    return mClosed ? Reply::none : Reply::no;
}

void ConfirmBox::closeEvent(QCloseEvent* event) {
    // Only a close from outside arrives here: a button or Escape ends the box without one.
    mClosed = true;
    QMessageBox::closeEvent(event);
}

}  // namespace quorl
