#include "app/quorlapplication.h"

#include <QFont>
#include <QLocale>
#include <QStringList>
#include <exception>

#include "app/coretext.h"
#include "app/userdialogs.h"

namespace quorl {

namespace {

char gFallbackName[] = "quorl-editor";

}  // namespace

QtStartSettings::QtStartSettings(char* programName)
    : mArgv{programName ? programName : gFallbackName, nullptr} {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

QuorlApplication::QuorlApplication(int argc, char** argv)
    : QtStartSettings(argc > 0 ? argv[0] : nullptr),
      QApplication(mArgc, mArgv),
      mLanguage(readsEnglish(QLocale::system().uiLanguages())) {
    // Wayland and the desktop match the window to its desktop entry by this name.
    setDesktopFileName(QStringLiteral("org.quorl.StageEditor"));
}

bool QuorlApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (mDialogs) mDialogs->showError(shownText(error.what()));
    }
    return false;
}

void installFontSubstitutes() {
    // IPA P Gothic first, as on Linux; then the Japanese faces of a Windows without this one.
    const QStringList standIns = {QStringLiteral("IPAPGothic"), QStringLiteral("Yu Gothic UI"),
                                  QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), standIns);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), standIns);
}

}  // namespace quorl
