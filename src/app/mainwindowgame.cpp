// Playing the stage in the game, playing another stage file or a replay.
#include <QScopeGuard>
#include <iostream>

#include "app/flushinput.h"
#include "app/mainwindow.h"
#include "game/gamecheck.h"
#include "game/gamefolder.h"
#include "game/gamelaunch.h"
#include "game/gamesystem.h"
#include "platform/fileisthere.h"
#include "platform/findfile.h"

namespace quorl {
namespace {

const QString kOpenDialog2Title = QStringLiteral("MAPを読み込みます。今のデータは無くなります。");
const QString kPlayAnotherTitle =
    QStringLiteral("MAPを指定して実行します。今のデータはそのままです。");
const QString kReplayTitle =
    QStringLiteral("MAPを指定してリプレイします。DIDファイルが無い場合はなにもしません。");
const QString kStageFilter = QStringLiteral("Quorl MapFile (*.LVX)");
const QString kReplayFilter = QStringLiteral("Quorl DIDFile (*.DID)");

}  // namespace

void TMEdit::createGameDialogs() {
    OpenDialog2 = {kOpenDialog2Title, {kStageFilter}, QStringLiteral("LVX"), {}};
    OpenDialog3 = {
        kReplayTitle, {kStageFilter, kReplayFilter}, QStringLiteral("DID"), {}, kReplayFilter};
}

GameLocation TMEdit::lookForTheGame() {
    GameLocation location = locateGame(mNamedGameFolder, mProgramFolder, gameSystemRoot());
    const auto& game = location.game;
    mGameExecutable = game && game->playable() ? game->executable : "";
    if (game && game->playable()) return location;
    // A game that is missing, or here but cannot start, says why where the user looks and once in
    // the log.
    const std::string why =
        game ? startProblemText(game->problem, game->format) : gameMissingText(location.folder);
    for (QPushButton* button : {test, BitBtn2, BitBtn3}) {
        button->setToolTip(button->toolTip() + '\n' + QString::fromStdString(why));
    }
    std::cerr << why << std::endl;
    return location;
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
    OpenDialog2.title = kPlayAnotherTitle;
    const auto restoreTitle = qScopeGuard([this] { OpenDialog2.title = kOpenDialog2Title; });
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
