#include "app/widgets/firstpaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace quorl {
namespace {

// Watches its widget for the first paint; it belongs to the widget and goes once the work is done.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget* widget, std::function<void()> work)
        : QObject(widget), mWork(std::move(work)) {
        widget->installEventFilter(this);
    }

    void run() {
        if (!mWork) return;
        const std::function<void()> work = std::move(mWork);
        mWork = nullptr;
        deleteLater();
        work();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint itself is delivered first; the work waits for the turn of the event loop after.
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FirstPaintWatch::run, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void()> mWork;
};

}  // namespace

void runAfterFirstPaint(QWidget* widget, std::function<void()> work,
                        std::chrono::milliseconds patience) {
    auto* watch = new FirstPaintWatch(widget, std::move(work));
    QTimer::singleShot(patience, watch, &FirstPaintWatch::run);
}

}  // namespace quorl
