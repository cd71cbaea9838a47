#include "app/quorlapplication.h"

#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <exception>

#include "app/coretext.h"
#include "app/dialogs/userdialogs.h"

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

namespace {

// IPA P Gothic first, as on Linux; then the Japanese faces of a Windows without this one.
QStringList standIns() {
    return {QStringLiteral("IPAPGothic"), QStringLiteral("Yu Gothic UI"),
            QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic")};
}

}  // namespace

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), standIns());
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), standIns());
}

QString windowFontFamily() {
    // Asked for a face it does not have, Qt looks for fallback faces of that name, at every size
    // and for every script, before it tries the stand-ins: the window names an installed face.
    const QString windows = QStringLiteral("ＭＳ Ｐゴシック");
    for (const QString& family : QStringList{windows, QStringLiteral("MS PGothic")} + standIns()) {
        if (QFontDatabase::hasFamily(family)) return family;
    }
    return windows;
}

}  // namespace quorl
