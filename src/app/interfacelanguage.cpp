#include "app/interfacelanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <algorithm>

namespace quorl {
namespace {

bool gEnglish = false;

}  // namespace

bool readsEnglish(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return false;
    // "en", "en-US", "en_GB.UTF-8": the language is what comes before the first separator.
    const QString first = uiLanguages.constFirst();
    // Found by hand: a regular expression would load its library at every start for this.
    const auto end = std::find_if(first.cbegin(), first.cend(),
                                  [](QChar c) { return QStringView(u"-_.@").contains(c); });
    return QStringView(first.cbegin(), end).compare(u"en", Qt::CaseInsensitive) == 0;
}

bool windowSpeaksEnglish() {
    return gEnglish;
}

InterfaceLanguage::InterfaceLanguage(bool english) : mEnglish(english) {
    gEnglish = false;
    if (english) {
        // Qt's own texts are English already, and sizes and dates follow the user's locale.
        QLocale::setDefault(QLocale::system());
        if (mOwn.load(QStringLiteral(":/translations/quorl-editor_en.qm"))) {
            QCoreApplication::installTranslator(&mOwn);
            gEnglish = true;
        }
        return;
    }
    // The window speaks Japanese, so the file dialogs and the boxes' standard buttons do too.
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    if (mQt.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&mQt);
    }
}

InterfaceLanguage::~InterfaceLanguage() {
    gEnglish = false;
    QCoreApplication::removeTranslator(&mOwn);
    QCoreApplication::removeTranslator(&mQt);
}

}  // namespace quorl
