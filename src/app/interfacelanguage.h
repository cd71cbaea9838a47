#pragma once

#include <QStringList>
#include <QTranslator>

namespace quorl {

// The window speaks English to a user whose first interface language is English, and Japanese,
// as the game's players know it, to everyone else (the C and POSIX locales included).
bool readsEnglish(const QStringList& uiLanguages);

// Whether the language installed now is English.
bool windowSpeaksEnglish();

// The window's own texts and Qt's (standard buttons, the file dialogs) in one language, installed
// into the application for as long as this lives.
class InterfaceLanguage {
  public:
    explicit InterfaceLanguage(bool english);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    bool english() const { return mEnglish; }

  private:
    bool mEnglish;
    QTranslator mOwn;
    QTranslator mQt;
};

}  // namespace quorl
