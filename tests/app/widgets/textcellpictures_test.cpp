// A tree's cells painted from kept pictures show, pixel for pixel, what the tree's own delegate
// paints there, whatever was painted before.
#include "app/widgets/textcellpictures.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <functional>

namespace quorl {
namespace {

constexpr int kTypeColumn = 1;

// A list of files as the stage dialogs show them, the types' texts repeating.
class TypeList : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* const rows[][3] = {
            {"a.LVX", "面ファイル", "1 KB"},
            {"b.DID", "リプレイファイル", "2 KB"},
            {"sub", "Folder", ""},
            {"c.LVX", "面ファイル", "3 KB"},
            {"notes.TXT", "TXT ファイル", "4 KB"},
            {"d.LVX", "面ファイル", "5 KB"},
        };
        for (const auto& row : rows) {
            QList<QStandardItem*> cells;
            for (const char* text : row) cells << new QStandardItem(QString::fromUtf8(text));
            mModel.appendRow(cells);
        }
        mView.setModel(&mModel);
        mView.setRootIsDecorated(false);
        mView.header()->resizeSection(kTypeColumn, 140);
        mView.resize(360, 200);
        mView.setItemDelegateForColumn(kTypeColumn, mKept);
        mView.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mView));
    }

    // The tree at this device pixel ratio, its type column painted by its own delegate or from the
    // kept pictures.
    QImage painted(qreal ratio, bool kept) {
        mView.setItemDelegateForColumn(kTypeColumn, kept ? mKept : nullptr);
        QImage image(mView.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        mView.render(&image);
        mView.setItemDelegateForColumn(kTypeColumn, mKept);
        return image;
    }

    QStandardItemModel mModel;
    QTreeView mView;
    TextCellPictures* mKept = new TextCellPictures(mView);
};

TEST_F(TypeList, PaintsEachCellAsTheTreesOwnDelegateWhateverWasPaintedBefore) {
    const auto select = [this](int row) {
        mView.setCurrentIndex(mModel.index(row, 0));
        mView.selectionModel()->select(
            mModel.index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing selected", [] {}},
        {"a stage selected beside stages that are not", [&] { select(0); }},
        {"another stage selected", [&] { select(3); }},
        {"with focus", [&] { mView.setFocus(); }},
        {"alternate rows", [&] { mView.setAlternatingRowColors(true); }},
        {"a narrower column, the texts cut short",
         [&] { mView.header()->resizeSection(kTypeColumn, 60); }},
        {"a wider column again", [&] { mView.header()->resizeSection(kTypeColumn, 140); }},
        {"right to left", [&] { mView.setLayoutDirection(Qt::RightToLeft); }},
        {"another palette",
         [&] {
             QPalette palette = mView.palette();
             palette.setColor(QPalette::Highlight, Qt::darkGreen);
             palette.setColor(QPalette::Text, Qt::darkBlue);
             mView.setPalette(palette);
         }},
        {"a bigger font",
         [&] {
             QFont font = mView.font();
             font.setPointSizeF(font.pointSizeF() * 1.5);
             mView.setFont(font);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(ratio);
            const QImage own = painted(ratio, false);
            EXPECT_TRUE(painted(ratio, true) == own);
            // A second time, from the pictures kept.
            EXPECT_TRUE(painted(ratio, true) == own);
        }
    }
}

// Counts the type cells the style draws.
class CountingStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element == CE_ItemViewItem && cell && cell->index.column() == kTypeColumn) ++drawn;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable int drawn = 0;
};

TEST_F(TypeList, DrawsEachTextOnceAndCopiesItAfter) {
    auto* style = new CountingStyle;
    style->setParent(&mView);
    mView.setStyle(style);
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        style->drawn = 0;
        static_cast<void>(painted(ratio, true));
        // Six rows, four texts, and the last row's stage once more: it has no sibling below.
        EXPECT_EQ(style->drawn, 5);
        static_cast<void>(painted(ratio, true));
        EXPECT_EQ(style->drawn, 5);
    }
}

}  // namespace
}  // namespace quorl
