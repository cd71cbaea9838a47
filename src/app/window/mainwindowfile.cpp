// Loading and saving the stage through the Load and Save buttons.
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "app/widgets/flushinput.h"
#include "app/widgets/namebox.h"
#include "app/window/fileerror.h"
#include "app/window/mainwindow.h"
#include "edit/recentfolders.h"
#include "edit/session.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

const char* const kLoadTitle =
    QT_TRANSLATE_NOOP("quorl::TMEdit", "MAPを読み込みます。今のデータは無くなります。");
const char* const kSaveTitle = QT_TRANSLATE_NOOP("quorl::TMEdit", "今のMAPを保存します。");
// Follows the file's path.
const char* const kOverwriteQuestion =
    QT_TRANSLATE_NOOP("quorl::TMEdit", "があるんですが、それでもする？");
// The two filter names differ on purpose, by the blank: each dialog keeps the name stage authors
// know it by.
const QString kLoadFilter = QStringLiteral("QuorlMapFile (*.LVX)");
const QString kSaveFilter = QStringLiteral("Quorl MapFile (*.LVX)");

// The folder itself, or where it is gone (a restored session's, say) the nearest one above it that
// is there, else the home folder: a dialog opened in a missing folder only fails on a save.
QString existingFolder(const std::string& folder) {
    QString here = QString::fromStdString(folder);
    if (here.isEmpty()) return here;  // the working folder
    while (!here.isEmpty() && !QFileInfo(here).isDir()) {
        here.chop(1);  // the '/' at the end
        here.truncate(here.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return here.isEmpty() ? QDir::homePath() + QLatin1Char('/') : here;
}

}  // namespace

QString TMEdit::stagePathOffered() const {
    return existingFolder(mState.stageFolder) + QString::fromStdString(mState.fileName);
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
    // A long name's bytes past what the box shows stay in the file, however many there are.
    const LoadedStage loaded = aboutFile(path.toStdString(), [&] {
        return readStageFile(path.toStdString(), mState.cells, kNameBoxBytes);
    });
    // The name box's text becomes bytes only when a save encodes it, so a load that keeps the
    // name leaves the box alone rather than handing its text to the rule.
    StageAttributes shown =
        attributesAfterLoad(loaded, {Center->isChecked(), NEH->itemIndex(), {}});
    Center->setChecked(shown.centred);
    NEH->setItemIndex(shown.difficulty);
    if (loaded.authorName) {
        mLoadedName.emplace(std::move(shown.authorName), loaded.authorNameRest);
        Edit1->setText(mLoadedName->shown());
    }
    takeLoadedStage(mState, loaded, path.toStdString(), shownAttributes());
    rememberStageFolder();
    showStageFile();
    showCurrentPart();
    showChangedStage();
}

void TMEdit::LoadClick() {
    if (!ConfirmDiscard()) return;
    const auto chosen = mDialogs.openFile(stageDialog(tr(kLoadTitle), kLoadFilter));
    if (!chosen) return;
    LoadStageFile(*chosen);
}

bool TMEdit::SaveStage() {
    const AuthorNameToSave name = authorNameToSave();
    const auto chosen = mDialogs.saveFile(stageDialog(tr(kSaveTitle), kSaveFilter));
    if (!chosen) return false;
    if (QFileInfo::exists(*chosen) && !mDialogs.askYesNo(*chosen + tr(kOverwriteQuestion))) {
        return false;
    }
    writeStage(*chosen, name);
    return true;
}

void TMEdit::saveInPlace() {
    if (!stageFileUnchanged(mState)) {
        SaveStage();
        return;
    }
    writeStage(QString::fromStdString(stageFilePath(mState)), authorNameToSave());
}

void TMEdit::writeStage(const QString& path, const AuthorNameToSave& name) {
    const StageAttributes attributes{Center->isChecked(), NEH->itemIndex(), name.bytes};
    const std::string target = path.toStdString();
    const SavedStage saved = aboutFile(
        target, [&] { return writeStageFile(target, mState.cells, attributes, name.rest); });
    // Only a file written becomes the stage's: after a failure the next save offers the old one.
    nameStageFile(mState, target);
    showStageFile();
    // The rest now stands in the saved file too, which the next save copies it from.
    if (saved.authorNameRest) {
        mLoadedName = LoadedAuthorName::afterSave(Edit1->text(), name, *saved.authorNameRest);
    }
    markSaved(mState, saved.file);
    rememberStageFolder();
    FlushInput(this);
}

void TMEdit::SaveClick() {
    SaveStage();
}

}  // namespace quorl
