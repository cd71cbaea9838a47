#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

#include "edit/recoverycopy.h"
#include "edit/recoverystore.h"

namespace quorl {

// The session as the recovery watches it: what the copy holds but the loaded name's bytes, which
// change only with a load, and whether the stage is modified. Cheap to take and to compare at
// every idle pass.
struct SessionMark {
    CellGrid cells;
    bool centred = false;
    int difficulty = 2;
    QString nameBoxText;
    std::string stageFolder;
    std::string fileName;
    bool hasStageFile = false;
    bool modified = false;

    bool operator==(const SessionMark&) const = default;
};

// Keeps the recovery copy of an unsaved session: written with the safe writer two seconds after
// the last change seen while the stage is modified, removed when it no longer is and when the
// editor closes. Nothing runs while nothing changes: the one timer is started by a change only.
class RecoveryKeeper : public QObject {
  public:
    static constexpr std::chrono::milliseconds kWriteDelay{2000};

    // tellLost hears the reason when a copy cannot be written: once, and again only after a
    // later copy was written.
    RecoveryKeeper(RecoveryStore store, std::function<RecoveryCopy()> takeCopy,
                   std::function<void(const std::string& reason)> tellLost,
                   std::chrono::milliseconds writeDelay, QObject* parent);

    // The session at an idle pass.
    void watch(const SessionMark& now);
    // The session now is the one the copy on disk holds: a restored one.
    void adopt(const SessionMark& now);
    // The editor closes: its session needs no copy any more.
    void closing();

    bool writePending() const { return mTimer.isActive(); }

  private:
    void writeCopy();
    void removeCopy();

    RecoveryStore mStore;
    std::function<RecoveryCopy()> mTakeCopy;
    std::function<void(const std::string&)> mTellLost;
    QTimer mTimer;
    SessionMark mSeen;
    bool mWritten = false;
    bool mLossTold = false;
};

}  // namespace quorl
