// Stages opened from outside the window: the command line, a drop from the file manager, and a
// second start handing over.
#include <QApplication>
#include <QDropEvent>
#include <algorithm>
#include <utility>

#include "app/window/mainwindow.h"
#include "app/window/stagedrop.h"

namespace quorl {

bool TMEdit::busy() const {
    // A handler runs only from the event loop, so one still running has a dialog open.
    return mHandlersRunning > 0 || QApplication::activeModalWidget() != nullptr;
}

bool TMEdit::openStageFile(const QString& path) {
    return queueStage(path, true);
}

bool TMEdit::queueStage(const QString& path, bool confirmed) {
    if (busy() && !mWaitingStages.empty()) return false;
    mWaitingStages.push_back({path, confirmed});
    postWaitingStage();
    return true;
}

bool TMEdit::nextStageReady() const {
    return !mWaitingStages.empty() && mWaitingStages.front().confirmed && !busy();
}

void TMEdit::postWaitingStage() {
    // Posted rather than opened here: this may run inside a drop, a socket's signal or the event
    // loop's own idle signal, and opening may ask the user first.
    if (!nextStageReady() || mWaitingPosted) return;
    mWaitingPosted = true;
    QMetaObject::invokeMethod(this, &TMEdit::openWaitingStage, Qt::QueuedConnection);
}

void TMEdit::openWaitingStage() {
    mWaitingPosted = false;
    if (!nextStageReady()) return;
    const QString path = std::exchange(mWaitingStages.front().path, {});
    mWaitingStages.pop_front();
    bringToFront();
    runHandler([&] {
        if (ConfirmDiscard()) LoadStageFile(path);
    });
    postWaitingStage();
}

namespace {

HandoverReply refusedAsClosing(const std::string& file) {
    return {HandoverReply::Answer::Refused,
            "the running editor is closing; " + file + " was not opened"};
}

}  // namespace

HandoverReply TMEdit::takeHandover(const HandoverRequest& request) {
    if (request.file && mClosing) return refusedAsClosing(*request.file);
    bringToFront();
    if (!request.file) return {};
    // Held in its place in the queue, and opened once the second start has confirmed the
    // answer: one that gave up meanwhile has told the user it was not opened.
    const QString path = QString::fromStdString(*request.file);
    if (queueStage(path, false)) return {};
    return {HandoverReply::Answer::Refused, "the running editor has a dialog open and opens " +
                                                mWaitingStages.front().path.toStdString() +
                                                " when it closes; " + request.file.value() +
                                                " was not opened"};
}

HandoverReply TMEdit::settleHandover(const HandoverRequest& request, bool confirmed) {
    const std::string file = request.file.value_or(std::string());
    const QString path = QString::fromStdString(file);
    const auto held =
        std::find_if(mWaitingStages.begin(), mWaitingStages.end(),
                     [&](const WaitingStage& s) { return !s.confirmed && s.path == path; });
    if (held == mWaitingStages.end()) {
        return {HandoverReply::Answer::Refused, file + " was not opened"};
    }
    // The close's question is open, or the window has gone: the file would go with it.
    const bool opens = confirmed && !mClosing;
    if (opens) {
        held->confirmed = true;
    } else {
        mWaitingStages.erase(held);
    }
    postWaitingStage();
    // Where the second start went without confirming, nobody hears the answer.
    return opens ? HandoverReply{} : refusedAsClosing(file);
}

void TMEdit::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

bool TMEdit::takeStageDrop(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const auto file = droppedStageFile(drop->mimeData());
    if (!file) return false;
    drop->acceptProposedAction();
    if (type == QEvent::Drop) openStageFile(*file);
    return true;
}

bool TMEdit::event(QEvent* event) {
    return takeStageDrop(event) || QWidget::event(event);
}

bool TMEdit::eventFilter(QObject* watched, QEvent* event) {
    return (watched == Edit1 && takeStageDrop(event)) || QWidget::eventFilter(watched, event);
}

}  // namespace quorl
