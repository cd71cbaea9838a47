#include "app/quorlapplication.h"

#include <QFont>
#include <exception>

#include "app/userdialogs.h"

namespace quorl {

QuorlApplication::QuorlApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QuorlApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (mDialogs) mDialogs->showError(QString::fromUtf8(error.what()));
    }
    return false;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
}

}  // namespace quorl
