#include <QCoreApplication>

#include "app/apptitle.h"
#include "app/mainwindow.h"
#include "app/platform/runtime.h"
#include "app/platform/statefolder.h"
#include "app/qtuserdialogs.h"
#include "app/quorlapplication.h"
#include "stage/filesizesignal.h"

namespace {

int runEditor(int argc, char** argv, const quorl::RuntimeState& runtime) {
    quorl::QuorlApplication app(argc, argv);
    quorl::installFontSubstitutes();
    quorl::QtUserDialogs dialogs;
    app.setErrorReporter(&dialogs);
    quorl::TMEdit window(runtime.programFolder, dialogs);
    dialogs.setParent(&window);
    window.show();
    window.keepRecoveryCopies(quorl::editorStateFolder());
    const int result = QCoreApplication::exec();
    app.setErrorReporter(nullptr);
    return result;
}

}  // namespace

// The editor ignores its command line, Qt's own options included.
int main(int argc, char** argv) {
    quorl::ignoreFileSizeSignal();
    // The name picks the per-user folders, the lock's fallback folder among them, so it is set
    // before Qt starts. No display name: Qt would append it to every dialog's title.
    QCoreApplication::setApplicationName(QStringLiteral("quorl-editor"));
    quorl::SystemTimerDevice timer;
    return quorl::runSingleInstance(
        timer, [&](const quorl::RuntimeState& runtime) { return runEditor(argc, argv, runtime); });
}
