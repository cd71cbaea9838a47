#include <QCoreApplication>

#include "app/apptitle.h"
#include "app/mainwindow.h"
#include "app/qtuserdialogs.h"
#include "app/quorlapplication.h"
#include "app/singleinstance.h"
#include "app/timerperiod.h"

// The editor ignores its command line, Qt's own options included.
int main(int argc, char** argv) {
    quorl::QuorlApplication app(argc, argv);
    // The name picks the per-user folders. No display name: Qt would append it to every
    // dialog's title.
    QCoreApplication::setApplicationName(QStringLiteral("quorl-editor"));
    quorl::SystemTimerDevice timer;
    quorl::RuntimeState runtime;
    quorl::runtimeStartup(runtime, timer);

    auto instance = quorl::SingleInstanceLock::tryAcquire(quorl::instanceLockFolder());
    if (instance.anotherInstanceRuns) {
        quorl::runtimeExit(runtime, timer);
        return 0;
    }

    quorl::installFontSubstitutes();
    quorl::QtUserDialogs dialogs;
    app.setErrorReporter(&dialogs);
    int result = 0;
    {
        quorl::TMEdit window(runtime.programFolder, dialogs);
        dialogs.setParent(&window);
        window.show();
        result = QCoreApplication::exec();
        app.setErrorReporter(nullptr);
    }
    instance.lock.reset();
    quorl::runtimeExit(runtime, timer);
    return result;
}
