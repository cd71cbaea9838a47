#include "app/confirmbox.h"

#include <QPushButton>

namespace quorl {

ConfirmBox::ConfirmBox(const QString& question, QWidget* parent) : QMessageBox(parent) {
    setWindowTitle(QStringLiteral("確認"));
    setText(question);
    setIcon(QMessageBox::Question);
    mYes = addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QAbstractButton* no = addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton*>(mYes));
    setEscapeButton(no);
}

bool ConfirmBox::ask() {
    exec();
    // A box closed without a button (title bar, window manager) answers nothing: that is no.
    return clickedButton() == mYes;
}

}  // namespace quorl
