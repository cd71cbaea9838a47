#include "platform/singleinstance.h"

#include <windows.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/qtpath.h"
#include "platform/windows/widetext.h"

namespace quorl {

InstanceLockAttempt SingleInstanceLock::tryAcquire(const std::string&, const std::string& name) {
    // A named mutex in the logon session's own namespace, as the original editor had: it is there
    // while any process holds it open, and the system closes it when the process ends.
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, toWide("Local\\" + name).c_str());
    if (mutex == nullptr) return {};
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return {std::nullopt, true};
    }
    return {SingleInstanceLock(reinterpret_cast<std::intptr_t>(mutex)), false};
}

void SingleInstanceLock::release() {
    if (mHandle != kNone) {
        ::CloseHandle(reinterpret_cast<HANDLE>(mHandle));
        mHandle = kNone;
    }
}

std::string instanceLockFolder() {
    // The mutex needs no folder; the hand-over's pipe is named after this one, the user's own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return pathFromQt(folder);
}

}  // namespace quorl
