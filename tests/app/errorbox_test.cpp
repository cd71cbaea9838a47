#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "../support/scripteddialogs.h"
#include "app/quorlapplication.h"
#include "stage/cellgrid.h"
#include "stage/ioerror.h"

namespace quorl {
namespace {

TEST(ErrorBox, WhatAHandlerRaisesIsShownAndTheWindowRunsOn) {
    ScriptedDialogs dialogs;
    static_cast<QuorlApplication*>(qApp)->setErrorReporter(&dialogs);
    QPushButton button(QStringLiteral("x"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (clicks == 1) throw IoError::fromErrno(ENOSPC);
        if (clicks == 2) CellGrid{}.at(19, 0);
    });
    button.show();
    for (int i = 0; i < 3; ++i) QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(clicks, 3);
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
