#include "app/recoverykeeper.h"

#include <exception>
#include <utility>

namespace quorl {

RecoveryKeeper::RecoveryKeeper(RecoveryStore store, std::function<RecoveryCopy()> takeCopy,
                               std::chrono::milliseconds writeDelay, QObject* parent)
    : QObject(parent), mStore(std::move(store)), mTakeCopy(std::move(takeCopy)) {
    mTimer.setSingleShot(true);
    mTimer.setInterval(writeDelay);
    connect(&mTimer, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
}

void RecoveryKeeper::watch(const SessionMark& now) {
    if (now == mSeen) return;
    mSeen = now;
    if (now.modified) {
        // Each change puts the write off again, so a drag writes once, after it.
        mTimer.start();
    } else {
        removeCopy();
    }
}

void RecoveryKeeper::adopt(const SessionMark& now) {
    mSeen = now;
    mWritten = true;
}

void RecoveryKeeper::closing() {
    removeCopy();
}

void RecoveryKeeper::writeCopy() {
    try {
        mStore.write(mTakeCopy());
        mWritten = true;
    } catch (const std::exception&) {
        // The copy is a safety net beside the user's own saves: a failed write keeps the last
        // copy and is not worth a box in the middle of editing; the next change tries again.
    }
}

void RecoveryKeeper::removeCopy() {
    mTimer.stop();
    if (!mWritten) return;
    mStore.remove();
    mWritten = false;
}

}  // namespace quorl
