#include "app/widgets/modalclosewatch.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace quorl {
namespace {

TEST(ModalCloseWatch, OnlyAModalWindowClosingCounts) {
    int closed = 0;
    const ModalCloseWatch watch([&closed] { ++closed; });
    QWidget window;
    window.show();
    struct Row {
        const char* name;
        std::function<QWidget*()> make;  // shown, then hidden
        int counts;
    };
    QDialog modal(&window);
    modal.setModal(true);
    QWidget tip(&window, Qt::ToolTip);  // as a hint over the map comes and goes
    QDialog plain(&window);
    auto* inside = new QLabel(QStringLiteral("text"), &modal);
    const Row rows[] = {
        {"a modal dialog", [&] { return &modal; }, 1},
        {"a hint", [&] { return &tip; }, 0},
        {"a dialog that is not modal", [&] { return &plain; }, 0},
        {"a control inside a modal dialog",
         [&] {
             modal.show();
             return inside;
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = row.make();
        widget->show();
        closed = 0;
        widget->hide();
        EXPECT_EQ(closed, row.counts);
    }
}

}  // namespace
}  // namespace quorl
