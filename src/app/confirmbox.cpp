#include "app/confirmbox.h"

#include <QCloseEvent>
#include <QPushButton>

namespace quorl {

ConfirmBox::ConfirmBox(const QString& question, QWidget* parent) : QMessageBox(parent) {
    setWindowTitle(QStringLiteral("確認"));
    setText(question);
    setIcon(QMessageBox::Question);
    mYes = addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    mNo = addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton*>(mYes));
    setEscapeButton(mNo);
}

bool ConfirmBox::ask() {
    mClosedByTitleBar = false;
    exec();
    return mClosedByTitleBar || clickedButton() != mNo;
}

void ConfirmBox::closeEvent(QCloseEvent* event) {
    // QMessageBox reports a title-bar close as its escape button; remember that it was not.
    mClosedByTitleBar = true;
    QMessageBox::closeEvent(event);
}

}  // namespace quorl
