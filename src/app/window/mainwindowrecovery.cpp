// The recovery copy of an unsaved session: offered at the start after a kill, kept while the
// stage is modified.
#include <QDateTime>
#include <QFileInfo>
#include <cerrno>

#include "app/coretext.h"
#include "app/window/mainwindow.h"
#include "edit/session.h"
#include "platform/ioerror.h"

namespace quorl {
namespace {

const char* const kRecoveryQuestion =
    QT_TRANSLATE_NOOP("quorl::TMEdit", "保存されていない面が残っています。復元しますか？");
const char* const kRecoveryLost = QT_TRANSLATE_NOOP(
    "quorl::TMEdit",
    "保存されていない変更を、異常終了に備えて残せなくなりました（%1）。早めに保存してください。");

// The instance lock does not see every editor of the user's: one started with another runtime
// folder, or on another machine that shares the home folder. The first to hold this lock keeps
// the one copy; the others keep none, so that none overwrites or removes another's.
// Throws IoError where the folder cannot hold the copy.
InstanceLockAttempt claimRecoveryFolder(const std::string& folder, const RecoveryStore& store) {
    store.makeFolder();
    InstanceLockAttempt attempt = SingleInstanceLock::tryAcquire(folder, "unsaved-session.lock");
    // The lock file could not be made: errno is still open()'s.
    if (!attempt.lock && !attempt.anotherInstanceRuns) throw IoError::fromErrno(errno);
    return attempt;
}

// The stage the copy holds, by its file name, and when it was last changed: the copy is written a
// moment after each change.
QString aboutCopy(const RecoveryCopy& copy, const RecoveryStore& store) {
    const QDateTime changed = QFileInfo(QString::fromStdString(store.path())).lastModified();
    return QString::fromStdString(copy.fileName) + TMEdit::tr("　最後の変更: ") +
           changed.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

}  // namespace

void TMEdit::keepRecoveryCopies(const std::string& folder, std::chrono::milliseconds writeDelay) {
    if (folder.empty()) return;
    RecoveryStore store(folder);
    std::optional<SingleInstanceLock> claim;
    try {
        claim = claimRecoveryFolder(folder, store).lock;
    } catch (const IoError& error) {
        tellRecoveryLost(error.what());
        return;
    }
    if (!claim) return;
    // A run that put the question off kept its own session beside the copy: its turn comes once
    // that copy is answered.
    const RecoveryStore later(folder, RecoveryStore::kLaterCopyName);
    if (!store.exists()) later.moveTo(store);
    const RecoveryStore::Reading left = store.read();
    bool restored = false;
    if (left.found == RecoveryStore::Found::damaged) store.setAside();
    if (left.found == RecoveryStore::Found::copy) {
        switch (
            mDialogs.askYesNoOrLaterAbout(tr(kRecoveryQuestion), aboutCopy(*left.copy, store))) {
            case Reply::yes:
                takeRecoveryCopy(*left.copy);
                restored = true;
                break;
            case Reply::no:
                store.remove();
                break;
            case Reply::none:
                // Asked again at the next start. This run keeps its own session beside it, where
                // no earlier run's waits there already.
                if (later.exists()) return;
                store = later;
                break;
        }
    }
    mRecoveryClaim = std::move(claim);
    mRecovery = std::make_unique<RecoveryKeeper>(
        std::move(store), [this] { return recoveryCopy(); },
        [this](const std::string& reason) { tellRecoveryLost(reason); }, writeDelay, this);
    if (restored) mRecovery->adopt(sessionMark());
}

void TMEdit::tellRecoveryLost(const std::string& reason) {
    mDialogs.showError(tr(kRecoveryLost).arg(shownText(reason)));
}

SessionMark TMEdit::sessionMark() const {
    return {mState.cells,       Center->isChecked(), NEH->itemIndex(),    Edit1->text(),
            mState.stageFolder, mState.fileName,     mState.hasStageFile, mState.modified};
}

RecoveryCopy TMEdit::recoveryCopy() const {
    RecoveryCopy copy{
        mState.cells, Center->isChecked(), NEH->itemIndex(), Edit1->text().toStdString(),
        std::nullopt, mState.stageFolder,  mState.fileName,  mState.hasStageFile,
        std::nullopt};
    if (mLoadedName) {
        copy.loadedName = mLoadedName->bytes();
        copy.loadedNameRest = mLoadedName->rest();
    }
    return copy;
}

void TMEdit::takeRecoveryCopy(const RecoveryCopy& copy) {
    Center->setChecked(copy.centred);
    NEH->setItemIndex(copy.difficulty);
    if (copy.loadedName) {
        mLoadedName.emplace(*copy.loadedName, copy.loadedNameRest);
    } else {
        mLoadedName.reset();
    }
    Edit1->setText(QString::fromStdString(copy.nameBoxText));
    takeRecoveredStage(mState, copy, shownAttributes());
    showStageFile();
    showCurrentPart();
    showChangedStage();
}

}  // namespace quorl
