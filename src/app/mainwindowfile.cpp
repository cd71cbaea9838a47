// Loading and saving the stage through the Load and Save buttons.
#include <QFileInfo>
#include <stdexcept>
#include <utility>

#include "app/fileerror.h"
#include "app/flushinput.h"
#include "app/mainwindow.h"
#include "app/namebox.h"
#include "edit/recentfolders.h"
#include "edit/session.h"
#include "platform/atomicwrite.h"
#include "platform/cp932.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

const QString kLoadTitle = QStringLiteral("MAPを読み込みます。今のデータは無くなります。");
const QString kSaveTitle = QStringLiteral("今のMAPを保存します。");
const QString kOverwriteQuestion = QStringLiteral("があるんですが、それでもする？");
// The two filter names differ on purpose, by the blank: each dialog keeps the name stage authors
// know it by.
const QString kLoadFilter = QStringLiteral("QuorlMapFile (*.LVX)");
const QString kSaveFilter = QStringLiteral("Quorl MapFile (*.LVX)");

}  // namespace

QString TMEdit::stagePathOffered() const {
    return QString::fromStdString(stageFilePath(mState));
}

FileDialogRequest TMEdit::stageDialog(const QString& title, const QString& filter) const {
    return {title, {filter}, QStringLiteral("LVX"), stagePathOffered(), {}, folderHistory()};
}

QStringList TMEdit::folderHistory() const {
    QStringList history;
    for (const std::string& folder : mFolderHistory.folders) {
        history << QString::fromStdString(folder);
    }
    return history;
}

void TMEdit::rememberStageFolder() {
    putFirst(mFolderHistory.folders, mState.stageFolder);
    mFolderHistory.keep(mFolderHistory.folders);
}

void TMEdit::LoadStageFile(const QString& path) {
    repaint();
    // Decoding first and applying after means a failed load leaves everything as it was.
    const LoadedStage loaded = aboutFile(
        path.toStdString(), [&] { return readStageFile(path.toStdString(), mState.cells); });
    // The name box's text becomes bytes only when a save encodes it, so a load that keeps the
    // name leaves the box alone rather than handing its text to the rule.
    StageAttributes shown =
        attributesAfterLoad(loaded, {Center->isChecked(), NEH->itemIndex(), {}});
    Center->setChecked(shown.centred);
    NEH->setItemIndex(shown.difficulty);
    if (loaded.authorName) {
        mLoadedName.emplace(std::move(shown.authorName));
        Edit1->setText(mLoadedName->shown());
    }
    takeLoadedStage(mState, loaded, path.toStdString());
    rememberStageFolder();
    showStageFile();
    showCurrentPart();
    showChangedStage();
}

void TMEdit::LoadClick() {
    if (!ConfirmDiscard()) return;
    const auto chosen = mDialogs.openFile(stageDialog(kLoadTitle, kLoadFilter));
    if (!chosen) return;
    LoadStageFile(*chosen);
}

std::string TMEdit::authorNameBytes() const {
    const QString text = Edit1->text();
    // A name read from a file keeps its bytes, or the rest it does not show, as namebox.h says.
    const auto encoded =
        mLoadedName ? mLoadedName->bytesToSave(text) : encodeCp932(text.toStdString());
    if (!encoded) {
        throw std::runtime_error(
            "作者の名前に、保存できない文字があります。名前を直してから保存してください。");
    }
    return *encoded;
}

bool TMEdit::SaveStage() {
    const auto chosen = mDialogs.saveFile(stageDialog(kSaveTitle, kSaveFilter));
    if (!chosen) return false;
    const StageAttributes attributes{Center->isChecked(), NEH->itemIndex(), authorNameBytes()};
    if (QFileInfo::exists(*chosen) && !mDialogs.askYesNo(*chosen + kOverwriteQuestion)) {
        return false;
    }
    nameStageFile(mState, chosen->toStdString());
    showStageFile();
    const std::string target = stageFilePath(mState);
    aboutFile(target,
              [&] { writeFileAtomically(target, serializeStage(mState.cells, attributes)); });
    markSaved(mState);
    rememberStageFolder();
    FlushInput(this);
    return true;
}

void TMEdit::SaveClick() {
    SaveStage();
}

}  // namespace quorl
