#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <cstdio>

#include "app/apptitle.h"
#include "app/commandline.h"
#include "app/coretext.h"
#include "app/dialogs/qtuserdialogs.h"
#include "app/notice.h"
#include "app/quorlapplication.h"
#include "app/widgets/firstpaint.h"
#include "app/window/mainwindow.h"
#include "game/gamecheck.h"
#include "game/gamesystem.h"
#include "platform/filesizesignal.h"
#include "platform/gamefoldersetting.h"
#include "platform/handoverclient.h"
#include "platform/handoverserver.h"
#include "platform/programarguments.h"
#include "platform/qtpath.h"
#include "platform/runtime.h"
#include "platform/statefolder.h"

namespace {

// A second start ends within a second, whatever the running editor does.

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (const std::string& argument : quorl::programArguments(argc, argv)) {
        arguments << quorl::qtPath(argument);
    }
    return arguments;
}

// The running editor works in a folder of its own, so it is given the file's absolute path.
std::string absolutePath(const QString& file) {
    return QFileInfo(file).absoluteFilePath().toStdString();
}

int rememberFolder(const QString& given) {
    std::string folder;
    if (!given.isEmpty()) {
        // The editor starts from any folder, where a relative one would name another.
        if (QDir::isRelativePath(given)) {
            quorl::tellUser(quorl::noticeOf(
                QT_TRANSLATE_NOOP("quorl::Notice",
                                  "%1: 絶対パスではありません。ゲームのフォルダのパスを初めから"
                                  "書いてください。何も記録しませんでした"),
                {quorl::shownPath(given)}));
            return 2;
        }
        const QFileInfo info(given);
        if (!info.isDir()) {
            quorl::tellUser(quorl::noticeOf(
                QT_TRANSLATE_NOOP("quorl::Notice",
                                  "%1: フォルダではありません。何も記録しませんでした"),
                {quorl::shownPath(given)}));
            return 2;
        }
        folder = QDir::cleanPath(info.absoluteFilePath()).toStdString();
        if (folder.back() != '/') folder += '/';
    }
    if (!quorl::rememberGameFolder(folder)) {
        quorl::tellUser(quorl::noticeOf(QT_TRANSLATE_NOOP(
            "quorl::Notice", "設定を書き込めませんでした。何も記録しませんでした")));
        return 2;
    }
    if (folder.empty()) {
        quorl::tellUser(
            quorl::noticeOf(QT_TRANSLATE_NOOP("quorl::Notice", "ゲームのフォルダを忘れました。")),
            quorl::MessageKind::news);
        return 0;
    }
    quorl::tellUser(quorl::noticeOf(QT_TRANSLATE_NOOP("quorl::Notice", "ゲームのフォルダ: %1"),
                                    {quorl::shownPath(QString::fromStdString(folder))}),
                    quorl::MessageKind::news);
    const auto game = quorl::findGame(folder, quorl::gameSystemRoot());
    if (!game) {
        quorl::tellUser(quorl::noticeOf(QT_TRANSLATE_NOOP(
            "quorl::Notice", "そこにはまだゲームがありません（QUORL.EXE と KBGM32.DLL）")));
    } else if (!game->playable()) {
        const std::string problem = quorl::startProblemText(game->problem, game->format);
        quorl::tellUser({QString::fromStdString(problem), quorl::shownText(problem)});
    }
    return 0;
}

int handOverToRunningEditor(const std::optional<QString>& file, const std::string& socket) {
    quorl::HandoverRequest request;
    if (file) request.file = absolutePath(*file);
    const quorl::HandoverResult result = quorl::handOver(socket, request, quorl::kHandoverPatience);
    const char* text = nullptr;
    switch (result.outcome) {
        case quorl::HandoverOutcome::Taken:
            return 0;
        case quorl::HandoverOutcome::Refused:
            quorl::tellUser(
                {QString::fromStdString(result.message), QString::fromStdString(result.message)});
            return 1;
        case quorl::HandoverOutcome::Busy:
            text = QT_TRANSLATE_NOOP(
                "quorl::Notice", "動いているエディタは他の起動で手一杯でした。%1 は開いていません");
            break;
        case quorl::HandoverOutcome::BrokenOff:
            text = QT_TRANSLATE_NOOP(
                "quorl::Notice",
                "動いているエディタが受け渡しを途中でやめました。%1 は開いていません");
            break;
        case quorl::HandoverOutcome::NoAnswer:
            text = QT_TRANSLATE_NOOP("quorl::Notice",
                                     "動いているエディタが応えませんでした。%1 は開いていません");
            break;
    }
    // Without a file there is nothing to lose: the second start ends quietly, as it always has.
    if (!file) return 0;
    quorl::tellUser(quorl::noticeOf(text, {quorl::shownPath(*file)}));
    return 1;
}

int runEditor(int argc, char** argv, const quorl::RuntimeState& runtime, const std::string& socket,
              const std::optional<QString>& file) {
    // A scale for each screen at which the fixed window fits it, settled before Qt starts.
    quorl::fitScreenScales(quorl::kMainWindowSize);
    quorl::QuorlApplication app(argc, argv);
    quorl::installFontSubstitutes();
    quorl::QtUserDialogs dialogs;
    app.setErrorReporter(&dialogs);
    quorl::TMEdit window(runtime.programFolder, quorl::rememberedGameFolder(), dialogs,
                         {quorl::rememberedStageFolders(), quorl::rememberStageFolders});
    dialogs.setParent(&window);
    quorl::HandoverServer handover(
        [&window](const quorl::HandoverRequest& request) { return window.takeHandover(request); },
        [&window](const quorl::HandoverRequest& request, bool confirmed) {
            return window.settleHandover(request, confirmed);
        });
    window.show();
    // What the window needs not to show itself waits for its first paint: listening for other
    // starts (a second start meanwhile tries again until the socket is there), and the look for
    // the game where it installs, which may hold many folders.
    quorl::runAfterFirstPaint(
        &window,
        [&window, &handover, &socket] {
            if (!socket.empty()) {
                const QString problem = handover.listen(socket);
                if (!problem.isEmpty()) {
                    quorl::tellUser(quorl::noticeOf(
                        QT_TRANSLATE_NOOP(
                            "quorl::Notice",
                            "%1 で次の起動を待てません（%2）。次に起動したエディタから"
                            "このエディタにファイルを渡せません"),
                        {QFile::decodeName(QByteArray::fromStdString(socket)), problem}));
                }
            }
            window.lookForTheInstalledGame(quorl::gameSystemRoot(), quorl::rememberGameFolder);
        },
        std::chrono::milliseconds(500));
    window.keepRecoveryCopies(quorl::editorStateFolder());
    if (file) window.openStageFile(QString::fromStdString(absolutePath(*file)));
    const int result = QCoreApplication::exec();
    app.setErrorReporter(nullptr);
    return result;
}

}  // namespace

// Nothing of the command line reaches Qt: its own options are ignored like any unknown one.
int main(int argc, char** argv) {
    quorl::ignoreFileSizeSignal();
    // The name picks the per-user folders, the lock's fallback folder among them, so it is set
    // before Qt starts. No display name: Qt would append it to every dialog's title.
    QCoreApplication::setApplicationName(QStringLiteral("quorl-editor"));
    const quorl::EditorOptions options = quorl::parseEditorOptions(argumentsOf(argc, argv));
    for (const quorl::Notice& ignored : options.ignored) quorl::tellUser(ignored);
    if (options.help) {
        std::fputs(quorl::editorHelpText().toStdString().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(quorl::editorVersionText().toStdString().c_str(), stdout);
        return 0;
    }
    if (options.mistake) {
        const quorl::Notice help = quorl::noticeOf(QT_TRANSLATE_NOOP(
            "quorl::Notice", "'quorl-editor --help' で使い方を確かめてください。"));
        quorl::tellUser(
            {options.mistake->line + '\n' + help.line, options.mistake->shown + '\n' + help.shown});
        return 2;
    }
    if (options.gameFolder) {
        if (options.file) {
            quorl::tellUser(quorl::noticeOf(
                QT_TRANSLATE_NOOP(
                    "quorl::Notice",
                    "'%1' を無視しました。--game-folder はフォルダを記録するだけです"),
                {quorl::shownPath(*options.file)}));
        }
        return rememberFolder(*options.gameFolder);
    }
    quorl::SystemTimerDevice timer;
    return quorl::runSingleInstance(
        timer,
        [&](const quorl::RuntimeState& runtime, const std::string& socket) {
            return runEditor(argc, argv, runtime, socket, options.file);
        },
        [&](const std::string& socket) { return handOverToRunningEditor(options.file, socket); });
}
