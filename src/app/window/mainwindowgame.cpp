// Playing the stage in the game, playing another stage file or a replay.
#include <QScopeGuard>
#include <array>
#include <cstdio>

#include "app/coretext.h"
#include "app/notice.h"
#include "app/widgets/flushinput.h"
#include "app/window/mainwindow.h"
#include "edit/session.h"
#include "game/gamecheck.h"
#include "game/gamefolder.h"
#include "game/gamelaunch.h"
#include "game/gamesystem.h"
#include "platform/fileisthere.h"
#include "platform/findfile.h"
#include "platform/qtpath.h"

namespace quorl {
namespace {

const char* const kOpenDialog2Title =
    QT_TRANSLATE_NOOP("quorl::TMEdit", "MAPを読み込みます。今のデータは無くなります。");
const char* const kPlayAnotherTitle =
    QT_TRANSLATE_NOOP("quorl::TMEdit", "MAPを指定して実行します。今のデータはそのままです。");
const char* const kReplayTitle = QT_TRANSLATE_NOOP(
    "quorl::TMEdit", "MAPを指定してリプレイします。DIDファイルが無い場合はなにもしません。");
const QString kStageFilter = QStringLiteral("Quorl MapFile (*.LVX)");
const QString kReplayFilter = QStringLiteral("Quorl DIDFile (*.DID)");

}  // namespace

void TMEdit::createGameDialogs() {
    OpenDialog2 = {tr(kOpenDialog2Title), {kStageFilter}, QStringLiteral("LVX"), {}};
    OpenDialog3 = {
        tr(kReplayTitle), {kStageFilter, kReplayFilter}, QStringLiteral("DID"), {}, kReplayFilter};
}

GameLocation TMEdit::lookForTheGame() {
    mPlayHints = {test->toolTip(), BitBtn2->toolTip(), BitBtn3->toolTip()};
    GameLocation location =
        takeGameLocation(locateGame(mNamedGameFolder, mProgramFolder, gameSystemRoot()));
    mInstalledGameWanted = mNamedGameFolder.empty() && !location.game;
    return location;
}

GameLocation TMEdit::takeGameLocation(GameLocation location, const QString& found) {
    const auto& game = location.game;
    mGameExecutable = game && game->playable() ? game->executable : "";
    // Where the game was found, when it was looked for, and why a game that is missing, or here
    // but cannot start, does not play: said where the user looks and once in the log.
    QStringList said;
    if (!found.isEmpty()) said << found;
    if (!game || !game->playable()) {
        said << shownText(game ? startProblemText(game->problem, game->format)
                               : gameMissingText(location.folder, location.named));
    }
    const std::array<QPushButton*, 3> buttons = {test, BitBtn2, BitBtn3};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QString hint = mPlayHints[qsizetype(i)];
        for (const QString& line : said) hint += '\n' + line;
        buttons[i]->setToolTip(hint);
    }
    for (const QString& line : said) std::fprintf(stderr, "%s\n", line.toStdString().c_str());
    return location;
}

void TMEdit::lookForTheInstalledGame(const std::string& systemRoot,
                                     const std::function<bool(const std::string&)>& remember) {
    if (!mInstalledGameWanted) return;
    mInstalledGameWanted = false;
    const auto folder = findInstalledGame(systemRoot);
    if (!folder) return;
    // The hints said at start-up where to put the game: they say now where it is.
    const GameLocation location = takeGameLocation(
        locateGame(*folder, mProgramFolder, systemRoot),
        tr("ゲームを Wine の中で見つけました：") + shownPath(QString::fromStdString(*folder)));
    takeFoundGame(mState, location.folder, !mGameExecutable.empty());
    updateCommandButtons();
    if (!remember(*folder)) {
        tellUser(
            noticeOf(QT_TRANSLATE_NOOP(
                         "quorl::Notice",
                         "設定を書き込めませんでした。ゲームのフォルダ %1 は記録されていません"),
                     {shownPath(QString::fromStdString(*folder))}));
    }
}

void TMEdit::startGameCommand(const GameCommand& command) {
    startGame(command, *mStarter);
}

void TMEdit::testClick() {
    // A cancelled or declined save still plays: the game gets the file as it stands on disk.
    SaveStage();
    startGameCommand(testPlayCommand(mGameExecutable, mState.stageFolder, mState.fileName));
}

void TMEdit::BitBtn2Click() {
    OpenDialog2.title = tr(kPlayAnotherTitle);
    const auto restoreTitle = qScopeGuard([this] { OpenDialog2.title = tr(kOpenDialog2Title); });
    OpenDialog2.presetPath = QString::fromStdString(mState.stageFolder + "*.LVX");
    OpenDialog2.history = folderHistory();
    const auto picked = mDialogs.openFile(OpenDialog2);
    if (!picked) return;
    startGameCommand(playAnotherCommand(mGameExecutable, picked->toStdString()));
    FlushInput(this);
}

void TMEdit::BitBtn3Click() {
    OpenDialog3.presetPath = QString::fromStdString(mState.stageFolder + "*.DID");
    OpenDialog3.history = folderHistory();
    const auto picked = mDialogs.openFile(OpenDialog3);
    if (!picked) return;
    // Either file of the pair may be picked: both paths come from the picked one.
    const std::string path = picked->toStdString();
    const std::string replayPath = companionFile(path, ".DID");
    if (!FileIsThere(replayPath)) return;
    startGameCommand(replayCommand(mGameExecutable, companionFile(path, ".LVX"), replayPath));
    FlushInput(this);
}

}  // namespace quorl
