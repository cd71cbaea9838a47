// Playing the stage in the game, playing another stage file or a replay, and writing the stage's
// picture beside its stage file.
#include <QScopeGuard>
#include <iostream>

#include "app/flushinput.h"
#include "app/mainwindow.h"
#include "app/platform/fileisthere.h"
#include "app/platform/findfile.h"
#include "edit/commandbuttons.h"
#include "export/bitmapexport.h"
#include "game/drivetable.h"
#include "game/gamecheck.h"
#include "game/gamelaunch.h"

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

void TMEdit::lookForTheGame() {
    const auto game = findGame(mProgramFolder, winePrefix());
    const bool startable = game && game->playable();
    mGameExecutable = startable ? game->executable : "";
    mState.gameAvailable = startable;
    if (!game || startable) return;
    // A game that is here but cannot start says why, where the user looks and once in the log.
    const std::string why = startProblemText(game->problem, game->format);
    for (QPushButton* button : {test, BitBtn2, BitBtn3}) {
        button->setToolTip(button->toolTip() + '\n' + QString::fromStdString(why));
    }
    std::cerr << why << std::endl;
}

void TMEdit::updateCommandButtons() {
    const CommandAvailability available = commandAvailability(mState);
    test->setEnabled(available.testPlay);
    BitBtn1->setEnabled(available.exportBitmap);
    BitBtn2->setEnabled(available.playAnother);
    BitBtn3->setEnabled(available.replay);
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
    const auto picked = mDialogs.openFile(OpenDialog2);
    if (!picked) return;
    startGameCommand(playAnotherCommand(mGameExecutable, picked->toStdString()));
    FlushInput(this);
}

void TMEdit::BitBtn3Click() {
    OpenDialog3.presetPath = QString::fromStdString(mState.stageFolder + "*.DID");
    const auto picked = mDialogs.openFile(OpenDialog3);
    if (!picked) return;
    // Either file of the pair may be picked: both paths come from the picked one.
    const std::string path = picked->toStdString();
    const std::string replayPath = companionFile(path, ".DID");
    if (!FileIsThere(replayPath)) return;
    startGameCommand(replayCommand(mGameExecutable, companionFile(path, ".LVX"), replayPath));
    FlushInput(this);
}

QImage TMEdit::stagePicture() const {
    // Drawn afresh from the cell grid: the map view may hold a block frame, and the blocks' clean
    // picture is as old as the paste's arming, while loads, undo and the whole-stage commands
    // change the stage under it.
    MapView fresh(mArt);
    fresh.redraw(mState.cells);
    return fresh.image();
}

void TMEdit::BitBtn1Click() {
    // An earlier picture whose extension has another case is replaced, not joined by a second file.
    writeBitmapFile(stagePicture(),
                    companionFile(bitmapPathFor(mState.stageFolder + mState.fileName), ".BMP"));
}

}  // namespace quorl
