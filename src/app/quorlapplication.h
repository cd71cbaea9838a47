#pragma once

#include <QApplication>

#include "app/interfacelanguage.h"

namespace quorl {

class UserDialogs;

// Settled before Qt starts. Qt is given the program's name alone: the editor reads its own
// options itself, and Qt's own (-geometry, -reverse, -style ...) must change nothing. Screens scale
// by whole numbers only, so that every pixel of a tile stays one square of screen pixels.
struct QtStartSettings {
    explicit QtStartSettings(char* programName);

    int mArgc = 1;
    char* mArgv[2];
};

// The editor's application: named after its desktop entry, in the user's interface language where
// that is English and in Japanese otherwise, Qt's own dialogs and buttons too, and the backstop for
// errors raised in event handlers outside the window's guarded handlers: the error box shows them
// and the window runs on. No Q_OBJECT: moc wants QObject as the first base, and the settings must
// come first.
class QuorlApplication : private QtStartSettings, public QApplication {
  public:
    // Only the program's name is taken from the command line; the rest is ignored.
    QuorlApplication(int argc, char** argv);

    void setErrorReporter(UserDialogs* dialogs) { mDialogs = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    InterfaceLanguage mLanguage;
    UserDialogs* mDialogs = nullptr;
};

// Japanese text: the window's font names the Windows face; where it is missing IPA P Gothic
// stands in for it, or a Japanese face that Windows has.
void installFontSubstitutes();
// The face the window's font names: the Windows face where it is installed, else the first
// installed stand-in.
QString windowFontFamily();

}  // namespace quorl
