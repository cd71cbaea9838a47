#include <gtest/gtest.h>

#include <QTest>

#include "../support/scripteddialogs.h"
#include "app/quorlapplication.h"
#include "platform/ioerror.h"
#include "stage/cellgrid.h"

namespace quorl {
namespace {

// Raises from its own event handler, the way a paint or close handler might.
class ThrowingWidget : public QWidget {
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        ++presses;
        if (presses == 1) throw IoError::fromErrno(ENOSPC);
        if (presses == 2) CellGrid{}.at(19, 0);
    }
};

TEST(ErrorBox, WhatAnEventHandlerRaisesIsShownAndTheProgramRunsOn) {
    ScriptedDialogs dialogs;
    static_cast<QuorlApplication*>(qApp)->setErrorReporter(&dialogs);
    ThrowingWidget widget;
    widget.resize(50, 50);
    widget.show();
    for (int i = 0; i < 3; ++i) QTest::mousePress(&widget, Qt::LeftButton);

    EXPECT_EQ(widget.presses, 3);
    ASSERT_EQ(dialogs.errors.size(), 2u);
    EXPECT_EQ(dialogs.errors[0], QString::fromUtf8("ディスクがいっぱいです"));
    EXPECT_EQ(dialogs.errors[1], QString::fromUtf8("範囲チェックエラー"));
    static_cast<QuorlApplication*>(qApp)->setErrorReporter(nullptr);
}

}  // namespace
}  // namespace quorl

int main(int argc, char** argv) {
    quorl::QuorlApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
