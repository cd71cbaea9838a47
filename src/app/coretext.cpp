#include "app/coretext.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "platform/qtpath.h"

namespace quorl {
namespace {

constexpr char kContext[] = "quorl::CoreText";

// Each text as the core says it; "%1" stands for the part that varies (a number, a folder), shown
// as the system writes paths.
const char* const kCoreTexts[] = {
    QT_TRANSLATE_NOOP("quorl::CoreText", "ファイルの末尾以降を読み込みました"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "ファイルが見つかりません"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "ファイルへのアクセスが拒否されました"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "ディスクがいっぱいです"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "I/O エラー (%1)"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "範囲チェックエラー"),
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の"
                      "「…」を消すと、見えている名前だけを保存できます。"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "%1 は、自分だけのフォルダではありません"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "作者の名前が長すぎて、面ファイルの長さの欄に入りません"),
    QT_TRANSLATE_NOOP("quorl::CoreText", "復元用のコピーの欄が長すぎて、長さの欄に入りません"),
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "wine が無いのでゲームを起動できません。wine と wine32:i386 "
                      "パッケージを入れてください。"),
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "wine が無いのでゲームを起動できません。wine パッケージを入れてください。"),
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "32 ビットの wine が無いのでゲームを起動できません。wine32:i386 "
                      "パッケージを入れてください。"),
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。%1 に置くか、"
                      "置いたフォルダを quorl-editor --game-folder DIR で指定してください。"),
    // Beside an editor installed in a folder of the system's.
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。"
                      "ゲームのインストーラーで Wine の %1 に入れるか、"
                      "置いたフォルダを quorl-editor --game-folder DIR で指定してください。"),
    // The same on Windows, where the installer asks for the game's folder.
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。%1 に置くか、"
                      "置いたフォルダをインストーラーの「ゲームのフォルダ」のページ "
                      "(インストーラーをもう一度実行すると出ます) か、quorl-editor.exe "
                      "--game-folder DIR で指定してください。"),
    QT_TRANSLATE_NOOP("quorl::CoreText",
                      "このフォルダには新しいファイルを作れないので、長い作者の名前のステージは、"
                      "読み込んだファイルそのものには保存できません。別のフォルダに保存するか、"
                      "名前の末尾の「…」を消して、見えている名前だけを保存してください。"),
};

}  // namespace

QString shownText(const std::string& coreText) {
    const QString text = QString::fromStdString(coreText);
    for (const char* source : kCoreTexts) {
        const QString pattern = QString::fromUtf8(source);
        const qsizetype mark = pattern.indexOf(QStringLiteral("%1"));
        if (mark < 0) {
            if (text == pattern) return QCoreApplication::translate(kContext, source);
            continue;
        }
        const QString before = pattern.left(mark);
        const QString after = pattern.mid(mark + 2);
        if (text.size() >= before.size() + after.size() && text.startsWith(before) &&
            text.endsWith(after)) {
            const QString part =
                text.mid(before.size(), text.size() - before.size() - after.size());
            return QCoreApplication::translate(kContext, source).arg(shownPath(part));
        }
    }
    return text;
}

}  // namespace quorl
