// Texts painted from kept pictures look as Qt's own label paints them, whatever showed before.
#include "app/widgets/textpicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include "../../support/imagecompare.h"
#include "app/widgets/elidedlabel.h"

namespace quorl {
namespace {

bool hasInk(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixel(x, y) != pixels.pixel(0, 0)) return true;
        }
    }
    return false;
}

const QString kTwoRules = QString::fromUtf8("出口がありません。カギが2個あります。");
const QString kAllThere = QString::fromUtf8("入口・出口・カギは一つずつです。");

TEST(TextPictureLabel, PaintsAsQtsLabelWhateverShowedBefore) {
    TextPictureLabel label;
    QLabel plain;
    for (QLabel* each : {static_cast<QLabel*>(&label), &plain}) {
        each->setTextFormat(Qt::PlainText);
        each->setWordWrap(true);
        each->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        each->setFixedSize(120, 60);
        // Shown, as in the pane: grabbing a hidden widget sends it a resize each time.
        each->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(each));
    }
    const QPalette red = [] {
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::red);
        return palette;
    }();
    struct Row {
        const char* name;
        QString text;
        QSize size;
        QPalette palette;
    };
    const Row rows[] = {
        {"a verdict", kTwoRules, {120, 60}, {}},
        {"another", kAllThere, {120, 60}, {}},
        {"the first again", kTwoRules, {120, 60}, {}},
        {"nothing", {}, {120, 60}, {}},
        {"the first, wider, on fewer lines", kTwoRules, {300, 60}, {}},
        {"the first in another colour", kTwoRules, {300, 60}, red},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (QLabel* each : {static_cast<QLabel*>(&label), &plain}) {
            each->setText(row.text);
            each->setFixedSize(row.size);
            each->setPalette(row.palette);
        }
        const QImage shown = label.grab().toImage();
        EXPECT_TRUE(looksAlike(shown, plain.grab().toImage()));
        EXPECT_EQ(hasInk(shown), !row.text.isEmpty());
    }
}

TEST(ElidedLabel, PaintsItsShownTextWhateverShowedBefore) {
    ElidedLabel label;
    label.setFixedSize(80, label.sizeHint().height());
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    plain.setFixedSize(label.size());
    for (QWidget* each : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&plain)}) {
        each->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(each));
    }
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"a difficulty", "Hard"},
        {"another", "Tiny"},
        {"the first again", "Hard"},
        {"a name wider than the label", QString(40, 'W')},
        // Painted opaque: the text before must not stay.
        {"nothing", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        label.setText(row.text);
        plain.setText(label.shownText());
        const QImage shown = label.grab().toImage();
        EXPECT_TRUE(looksAlike(shown, plain.grab().toImage()));
        EXPECT_EQ(hasInk(shown), !row.text.isEmpty());
    }
}

}  // namespace
}  // namespace quorl
