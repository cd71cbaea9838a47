#include "app/widgets/radiogroup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

namespace quorl {
namespace {

QStyleOptionGroupBox groupOption(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return option;
}

QRect partOf(const QStyle& style, const QGroupBox& box, QStyle::SubControl part) {
    const QStyleOptionGroupBox option = groupOption(box);
    return style.subControlRect(QStyle::CC_GroupBox, &option, part, &box);
}

QImage drawnBy(const QStyle& style, const QGroupBox& box) {
    const QStyleOptionGroupBox option = groupOption(box);
    QImage picture(box.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    style.drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &box);
    return picture;
}

// The classic look is the groups' own: their caption sits in the frame's top line a little in from
// its start, and their items keep the classic spacing; a group box or a radio item outside a
// RadioGroup keeps the desktop style's spacing, caption and frame. Given a second time, the look
// is not given over itself.
TEST(ClassicGroupLook, IsTheGroupsAloneAndGivenOnce) {
    installClassicGroupLook();
    const QStyle* style = QApplication::style();
    installClassicGroupLook();
    ASSERT_EQ(QApplication::style(), style);
    const auto* proxy = qobject_cast<const QProxyStyle*>(style);
    ASSERT_NE(proxy, nullptr);
    const QStyle& desktop = *proxy->baseStyle();

    QWidget window;
    const RadioGroup group(QStringLiteral("Level"),
                           {QStringLiteral("Easy"), QStringLiteral("Hard")}, 2, {0, 0, 200, 60},
                           &window);
    QGroupBox plainGroup(QStringLiteral("Level"), &window);
    plainGroup.setGeometry(0, 80, 200, 60);
    const QRadioButton plainItem(QStringLiteral("Easy"), &window);

    EXPECT_EQ(style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, group.item(0)), 2);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &plainItem),
              desktop.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &plainItem));

    const QRect caption = partOf(*style, group, QStyle::SC_GroupBoxLabel);
    const QRect frame = partOf(*style, group, QStyle::SC_GroupBoxFrame);
    EXPECT_EQ(frame.top(), caption.center().y());
    EXPECT_GT(caption.left(), frame.left());
    EXPECT_NE(drawnBy(*style, group), drawnBy(desktop, group));

    struct Row {
        const char* name;
        QStyle::SubControl part;
    };
    const Row parts[] = {{"caption", QStyle::SC_GroupBoxLabel},
                         {"frame", QStyle::SC_GroupBoxFrame}};
    for (const Row& row : parts) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(partOf(*style, plainGroup, row.part), partOf(desktop, plainGroup, row.part));
    }
    EXPECT_EQ(drawnBy(*style, plainGroup), drawnBy(desktop, plainGroup));
}

}  // namespace
}  // namespace quorl
