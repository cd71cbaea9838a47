#include "app/widgets/firstpaint.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace quorl {
namespace {

// Writes down each paint of the widget it watches, beside what the work writes.
class PaintLog : public QObject {
  public:
    explicit PaintLog(std::vector<std::string>& log) : mLog(log) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) mLog.push_back("paint");
        return false;
    }

  private:
    std::vector<std::string>& mLog;
};

TEST(FirstPaint, TheWorkRunsOnceAfterTheFirstPaintAndNotBefore) {
    std::vector<std::string> log;
    QWidget window;
    window.resize(120, 80);
    PaintLog paints(log);
    window.installEventFilter(&paints);
    runAfterFirstPaint(
        &window, [&log] { log.push_back("work"); }, std::chrono::minutes(1));

    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty()) << "nothing shown, nothing painted: the work waits";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    window.repaint();
    QTest::qWait(50);

    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "paint");
    EXPECT_EQ(log[1], "work");
    EXPECT_EQ(std::count(log.begin(), log.end(), "work"), 1);
}

TEST(FirstPaint, AWindowThatIsNeverPaintedGetsTheWorkAfterThePatience) {
    QWidget window;
    int runs = 0;
    runAfterFirstPaint(
        &window, [&runs] { ++runs; }, std::chrono::milliseconds(20));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
    QTest::qWait(200);
    EXPECT_EQ(runs, 1);
    // A paint after the patience brings no second run.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace quorl
