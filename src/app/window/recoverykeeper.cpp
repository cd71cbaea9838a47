#include "app/window/recoverykeeper.h"

#include <exception>
#include <utility>

namespace quorl {

RecoveryKeeper::RecoveryKeeper(RecoveryStore store, std::function<RecoveryCopy()> takeCopy,
                               std::function<void(const std::string& reason)> tellLost,
                               std::chrono::milliseconds writeDelay, QObject* parent)
    : QObject(parent),
      mStore(std::move(store)),
      mTakeCopy(std::move(takeCopy)),
      mTellLost(std::move(tellLost)) {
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
        mLossTold = false;
    } catch (const std::exception& error) {
        // The last copy stays and the next change tries again. The user is told once, not at
        // every stroke, until a copy has been written again and the next one fails.
        if (mLossTold) return;
        mLossTold = true;
        mTellLost(error.what());
    }
}

void RecoveryKeeper::removeCopy() {
    mTimer.stop();
    if (!mWritten) return;
    mStore.remove();
    mWritten = false;
}

}  // namespace quorl
