#include "app/notice.h"

#include <QLocale>
#include <QTranslator>

#include "app/apptitle.h"
#include "app/interfacelanguage.h"

namespace quorl {
namespace {

// The window's English texts; read without an application, which a notice may come before.
const QTranslator& englishTexts() {
    static QTranslator* const english = [] {
        auto* translator = new QTranslator;
        (void)translator->load(QStringLiteral(":/translations/quorl-editor_en.qm"));
        return translator;
    }();
    return *english;
}

// In one pass, so that an argument's own "%1" stays as it is.
QString withArguments(const QString& text, const QStringList& arguments) {
    switch (arguments.size()) {
        case 0:
            return text;
        case 1:
            return text.arg(arguments[0]);
        default:
            return text.arg(arguments[0], arguments[1]);
    }
}

bool speaksEnglish() {
    return readsEnglish(QLocale::system().uiLanguages());
}

}  // namespace

Notice noticeOf(const char* text, const QStringList& arguments) {
    const QString english = englishTexts().translate("quorl::Notice", text);
    const QString japanese = QString::fromUtf8(text);
    const QString line = withArguments(english.isEmpty() ? japanese : english, arguments);
    return {line, speaksEnglish() ? line : withArguments(japanese, arguments)};
}

void tellUser(const Notice& notice, MessageKind kind) {
    const QString line =
        kind == MessageKind::problem ? QStringLiteral("quorl-editor: ") + notice.line : notice.line;
    const QString japaneseTitle = QString::fromUtf8(kApplicationTitle);
    const QString englishTitle = englishTexts().translate("quorl::TMEdit", kApplicationTitle);
    const QString title = speaksEnglish() && !englishTitle.isEmpty() ? englishTitle : japaneseTitle;
    tellUser(line.toStdString(), notice.shown.toStdString(), title.toStdString(), kind);
}

}  // namespace quorl
