#include "app/widgets/confirmbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/dialogs/qtuserdialogs.h"

namespace quorl {
namespace {

// Runs the box and acts on it once it is shown, as the user would.
bool answer(const std::function<void(ConfirmBox&)>& act) {
    ConfirmBox box(QStringLiteral("question"), nullptr);
    QTimer::singleShot(0, [&] { act(box); });
    return box.ask();
}

Reply replyTo(const std::function<void(ConfirmBox&)>& act) {
    ConfirmBox box(QStringLiteral("question"), nullptr);
    QTimer::singleShot(0, [&] { act(box); });
    return box.reply();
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

// The reply tells the title bar's close apart for the questions a close leaves open.
TEST(ConfirmBox, OnlyYesLetsTheOperationGoOn) {
    struct Case {
        const char* what;
        std::function<void(ConfirmBox&)> act;
        bool goOn;
        Reply reply;
    };
    const Case cases[] = {
        {"yes button", [](ConfirmBox& b) { buttonWithText(b, "はい(&Y)")->click(); }, true,
         Reply::yes},
        {"no button", [](ConfirmBox& b) { buttonWithText(b, "いいえ(&N)")->click(); }, false,
         Reply::no},
        {"Escape", [](ConfirmBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false, Reply::no},
        {"Enter takes the default", [](ConfirmBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
         true, Reply::yes},
        // What the window manager sends for the title bar's close button.
        {"title-bar close",
         [](ConfirmBox& b) {
             QCloseEvent close;
             QApplication::sendEvent(&b, &close);
         },
         false, Reply::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answer(c.act), c.goOn);
        EXPECT_EQ(replyTo(c.act), c.reply);
    }
}

// The program's boxes, the question and the error, put what they are about in a line of their own
// under their unchanged text.
TEST(ConfirmBox, TheProgramsBoxesSayWhatTheyAreAboutUnderTheirText) {
    struct Row {
        const char* name;
        std::function<void(QtUserDialogs&)> run;
    };
    const Row rows[] = {
        {"question", [](QtUserDialogs& d) { d.askYesNoOrLaterAbout("question", "about"); }},
        {"error", [](QtUserDialogs& d) { d.showErrorAbout("question", "about"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString text, informative;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            informative = box->informativeText();
            box->buttons().constFirst()->click();
        });
        QtUserDialogs dialogs;
        row.run(dialogs);
        EXPECT_EQ(text, "question");
        EXPECT_EQ(informative, "about");
    }
}

}  // namespace
}  // namespace quorl
