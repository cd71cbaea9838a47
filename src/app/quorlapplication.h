#pragma once

#include <QApplication>

namespace quorl {

class UserDialogs;

// The backstop for errors raised in event handlers outside the window's guarded handlers:
// the error box shows them and the window runs on.
class QuorlApplication : public QApplication {
    Q_OBJECT
  public:
    QuorlApplication(int& argc, char** argv);

    void setErrorReporter(UserDialogs* dialogs) { mDialogs = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    UserDialogs* mDialogs = nullptr;
};

// Japanese text: the window's font names the Windows face; IPA P Gothic stands in for it.
void installFontSubstitutes();

}  // namespace quorl
