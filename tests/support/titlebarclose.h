#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "app/dialogs/qtuserdialogs.h"
#include "scripteddialogs.h"

namespace quorl {

// The program's own question box, closed by its title bar as soon as it shows; the file dialogs
// stay scripted.
class TitleBarClose : public ScriptedDialogs {
  public:
    bool askYesNo(const QString& question) override {
        return askYesNoOrLater(question) == Reply::yes;
    }
    Reply askYesNoOrLater(const QString& question) override {
        questions.push_back(question);
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QCloseEvent close;
                QApplication::sendEvent(box, &close);
            }
        });
        return QtUserDialogs().askYesNoOrLater(question);
    }
};

}  // namespace quorl
