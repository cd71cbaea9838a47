#include "app/confirmbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace quorl {
namespace {

// Runs the box and acts on it once it is shown, as the user would.
bool answer(const std::function<void(ConfirmBox&)>& act) {
    ConfirmBox box(QStringLiteral("question"), nullptr);
    QTimer::singleShot(0, [&] { act(box); });
    return box.ask();
}

QAbstractButton* buttonWithText(ConfirmBox& box, const char* text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == QString::fromUtf8(text)) return button;
    }
    return nullptr;
}

TEST(ConfirmBox, HasTheTitleButtonsAndDefault) {
    ConfirmBox box(QStringLiteral("q"), nullptr);
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("確認"));
    ASSERT_NE(buttonWithText(box, "はい(&Y)"), nullptr);
    ASSERT_NE(buttonWithText(box, "いいえ(&N)"), nullptr);
    EXPECT_EQ(box.defaultButton(), buttonWithText(box, "はい(&Y)"));
    EXPECT_EQ(box.escapeButton(), buttonWithText(box, "いいえ(&N)"));
}

TEST(ConfirmBox, OnlyYesLetsTheOperationGoOn) {
    struct Case {
        const char* what;
        std::function<void(ConfirmBox&)> act;
        bool goOn;
    };
    const Case cases[] = {
        {"yes button", [](ConfirmBox& b) { buttonWithText(b, "はい(&Y)")->click(); }, true},
        {"no button", [](ConfirmBox& b) { buttonWithText(b, "いいえ(&N)")->click(); }, false},
        {"Escape", [](ConfirmBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
        {"Enter takes the default", [](ConfirmBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
         true},
        // What the window manager sends for the title bar's close button.
        {"title-bar close",
         [](ConfirmBox& b) {
             QCloseEvent close;
             QApplication::sendEvent(&b, &close);
         },
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(answer(c.act), c.goOn) << c.what;
}

}  // namespace
}  // namespace quorl
