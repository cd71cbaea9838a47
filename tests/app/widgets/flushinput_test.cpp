#include "app/widgets/flushinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quorl {
namespace {

// Keeps the type of every event it is given, so a test can see what got through.
class RecordingWidget : public QWidget {
  public:
    explicit RecordingWidget(QWidget* parent = nullptr) : QWidget(parent) {
        // Moves without a button held reach only tracking widgets.
        setMouseTracking(true);
    }

    std::vector<QEvent::Type> received;

  protected:
    bool event(QEvent* event) override {
        received.push_back(event->type());
        const bool handled = QWidget::event(event);
        // Taking input here keeps it from travelling on to the parent widget.
        if (event->isInputEvent()) {
            event->accept();
            return true;
        }
        return handled;
    }
};

constexpr QEvent::Type kNotInput = QEvent::User;
const std::vector<QEvent::Type> kInputTypes = {QEvent::MouseButtonPress,
                                               QEvent::MouseButtonRelease,
                                               QEvent::MouseButtonDblClick,
                                               QEvent::MouseMove,
                                               QEvent::Wheel,
                                               QEvent::KeyPress,
                                               QEvent::KeyRelease};

void postInput(QObject* receiver, QPointF at = QPointF(5, 5)) {
    for (QEvent::Type type : kInputTypes) {
        QEvent* event = nullptr;
        switch (type) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                event = new QKeyEvent(type, Qt::Key_A, Qt::NoModifier, "a");
                break;
            case QEvent::Wheel:
                event = new QWheelEvent(at, at, QPoint(), QPoint(0, 120), Qt::NoButton,
                                        Qt::NoModifier, Qt::NoScrollPhase, false);
                break;
            case QEvent::MouseMove:
                event = new QMouseEvent(type, at + QPointF(1, 1), at + QPointF(1, 1), Qt::NoButton,
                                        Qt::NoButton, Qt::NoModifier);
                break;
            default:
                event = new QMouseEvent(
                    type, at, at, Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
                break;
        }
        QCoreApplication::postEvent(receiver, event);
    }
}

// Only the input types, in the order they arrived.
std::vector<QEvent::Type> inputReceived(const RecordingWidget& widget) {
    std::vector<QEvent::Type> input;
    for (QEvent::Type type : widget.received) {
        for (QEvent::Type wanted : kInputTypes) {
            if (type == wanted) {
                input.push_back(type);
            }
        }
    }
    return input;
}

bool receivedType(const RecordingWidget& widget, QEvent::Type type) {
    for (QEvent::Type got : widget.received) {
        if (got == type) {
            return true;
        }
    }
    return false;
}

class FlushInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mMain = std::make_unique<RecordingWidget>();
        mMain->resize(200, 200);
        mChild = new RecordingWidget(mMain.get());
        mChild->setGeometry(10, 10, 50, 50);
        mGrandchild = new RecordingWidget(mChild);
        mGrandchild->setGeometry(5, 5, 20, 20);
        // A dialog is a window of its own even with the main window as parent.
        mDialog = new RecordingWidget(mMain.get());
        mDialog->setWindowFlag(Qt::Dialog);
        mOther = std::make_unique<RecordingWidget>();
        mOther->resize(100, 100);
        mMain->show();
        mDialog->show();
        mOther->show();
        QCoreApplication::processEvents();
        for (RecordingWidget* widget : all()) {
            widget->received.clear();
        }
    }

    std::vector<RecordingWidget*> all() {
        return {mMain.get(), mChild, mGrandchild, mDialog, mOther.get()};
    }

    std::unique_ptr<RecordingWidget> mMain;
    RecordingWidget* mChild = nullptr;
    RecordingWidget* mGrandchild = nullptr;
    RecordingWidget* mDialog = nullptr;
    std::unique_ptr<RecordingWidget> mOther;
};

TEST_F(FlushInputTest, DiscardsPendingInputOfTheControlsWindowOnly) {
    for (RecordingWidget* widget : all()) {
        postInput(widget);
        QCoreApplication::postEvent(widget, new QEvent(kNotInput));
    }

    FlushInput(mChild);
    QCoreApplication::processEvents();

    for (RecordingWidget* flushed : {mMain.get(), mChild, mGrandchild}) {
        EXPECT_TRUE(inputReceived(*flushed).empty());
        EXPECT_TRUE(receivedType(*flushed, kNotInput));
    }
    for (RecordingWidget* kept : {mDialog, mOther.get()}) {
        EXPECT_EQ(inputReceived(*kept), kInputTypes);
        EXPECT_TRUE(receivedType(*kept, kNotInput));
    }
}

TEST_F(FlushInputTest, InputPostedAfterTheCallArrives) {
    postInput(mChild);
    FlushInput(mMain.get());
    postInput(mChild);
    postInput(mMain.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(inputReceived(*mChild), kInputTypes);
    EXPECT_EQ(inputReceived(*mMain), kInputTypes);
}

// Input from the window system enters through the window's handle, which hands mouse events to
// the widget under the pointer and keys to the focused one.
TEST_F(FlushInputTest, DiscardsInputQueuedForTheWindowHandle) {
    mChild->setFocus();
    for (bool flush : {false, true}) {
        mChild->received.clear();
        postInput(mMain->windowHandle(), QPointF(50, 50));
        if (flush) {
            FlushInput(mMain.get());
        }
        QCoreApplication::processEvents();
        if (flush) {
            EXPECT_TRUE(inputReceived(*mChild).empty());
        } else {
            EXPECT_EQ(inputReceived(*mChild), kInputTypes);
        }
    }
}

// Runs a callback when the flush delivers its posted event, to feed input in while it runs.
class DuringFlush : public QObject {
  public:
    explicit DuringFlush(std::function<void()> run) : mRun(std::move(run)) {}

  protected:
    bool event(QEvent* event) override {
        if (event->type() != kNotInput) {
            return QObject::event(event);
        }
        mRun();
        return true;
    }

  private:
    std::function<void()> mRun;
};

TEST_F(FlushInputTest, WindowSystemInputDuringTheFlushNeitherArrivesNorMovesTheFocus) {
    mGrandchild->setFocusPolicy(Qt::StrongFocus);
    mGrandchild->setFocus();
    mChild->setFocusPolicy(Qt::ClickFocus);
    QWindow* handle = mMain->windowHandle();
    auto clickAndType = [handle] {
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QTest::keyClick(handle, Qt::Key_A);
    };
    DuringFlush during(clickAndType);
    QCoreApplication::postEvent(&during, new QEvent(kNotInput));
    FlushInput(mMain.get());
    EXPECT_EQ(mMain->focusWidget(), mGrandchild);
    EXPECT_TRUE(inputReceived(*mChild).empty());
    EXPECT_TRUE(inputReceived(*mGrandchild).empty());

    clickAndType();
    EXPECT_EQ(mMain->focusWidget(), mChild);
    EXPECT_TRUE(receivedType(*mChild, QEvent::MouseButtonPress));
    EXPECT_TRUE(receivedType(*mChild, QEvent::KeyPress));
}

}  // namespace
}  // namespace quorl
