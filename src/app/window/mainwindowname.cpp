// The author name as a save writes it, checked before the save asks for a file.
#include <stdexcept>

#include "app/widgets/namebox.h"
#include "app/window/mainwindow.h"
#include "platform/cp932.h"

namespace quorl {
namespace {

// The hint under the name box asks for neither; the save writes them all the same.
const char* const kFullWidthNote = QT_TRANSLATE_NOOP(
    "quorl::TMEdit", "作者の名前に全角文字があります。このまま保存しますが、使わないでください。");
const char* const kHalfWidthKanaNote = QT_TRANSLATE_NOOP(
    "quorl::TMEdit", "作者の名前に半角カナがあります。このまま保存しますが、使わないでください。");
const char* const kFullWidthAndHalfWidthKanaNote =
    QT_TRANSLATE_NOOP("quorl::TMEdit",
                      "作者の名前に全角文字と半角カナがあります。このまま保存しますが、"
                      "使わないでください。");

}  // namespace

AuthorNameToSave TMEdit::authorNameToSave() {
    const QString text = Edit1->text();
    // A name read from a file keeps its bytes, or the rest it does not show, as namebox.h says.
    // A typed name is saved as one loaded empty: its text, encoded.
    static const LoadedAuthorName typed{std::string()};
    const auto name = (mLoadedName ? *mLoadedName : typed).bytesToSave(text);
    if (!name) {
        const QString character = firstCharacterWithoutCp932Form(text);
        const QString code = QString::number(character.toUcs4().value(0), 16).toUpper();
        throw std::runtime_error(
            tr("作者の名前の「%1」(U+%2) は面のファイルに保存できない文字です。"
               "名前を直してから保存してください。")
                .arg(character, code.rightJustified(4, QLatin1Char('0')))
                .toStdString());
    }
    const Cp932Widths widths = cp932Widths(name->bytes);
    if ((widths.fullWidth || widths.halfWidthKana) && text != mNotedName) {
        mNotedName = text;
        mDialogs.showNote(widths.halfWidthKana ? widths.fullWidth
                                                     ? tr(kFullWidthAndHalfWidthKanaNote)
                                                     : tr(kHalfWidthKanaNote)
                                               : tr(kFullWidthNote));
    }
    return *name;
}

}  // namespace quorl
