// Starts the editor's application as the program does and prints, a line each, the Load button's
// caption and the Cancel button of Qt's own button box, in the language it chose.
#include <QDialogButtonBox>
#include <QPushButton>
#include <iostream>

#include "../support/scripteddialogs.h"
#include "app/quorlapplication.h"
#include "app/window/mainwindow.h"

int main(int argc, char** argv) {
    quorl::QuorlApplication app(argc, argv);
    quorl::ScriptedDialogs dialogs;
    quorl::TMEdit window("/nonexistent/", dialogs);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    std::cout << window.findChild<QPushButton*>(QStringLiteral("Load"))->text().toStdString()
              << '\n'
              << buttons.button(QDialogButtonBox::Cancel)->text().toStdString() << '\n';
    return 0;
}
