// Playing the stage in the game, playing another stage file or a replay, and writing the stage's
// picture beside its stage file.
#include <QScopeGuard>

#include "app/flushinput.h"
#include "app/mainwindow.h"
#include "app/platform/fileisthere.h"
#include "edit/commandbuttons.h"
#include "export/bitmapexport.h"
#include "game/gamelaunch.h"
#include "stage/fileextension.h"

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
    const std::string replayPath = changeExtension(path, ".DID");
    if (!FileIsThere(replayPath)) return;
    startGameCommand(replayCommand(mGameExecutable, changeExtension(path, ".LVX"), replayPath));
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
    writeBitmapFile(stagePicture(), bitmapPathFor(mState.stageFolder + mState.fileName));
}

}  // namespace quorl
