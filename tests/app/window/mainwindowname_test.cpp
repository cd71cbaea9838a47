#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "../../support/qtprinters.h"
#include "../../support/scripteddialogs.h"
#include "app/window/mainwindow.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

const QString kFullWidth =
    QString::fromUtf8("作者の名前に全角文字があります。このまま保存しますが、使わないでください。");
const QString kHalfWidthKana =
    QString::fromUtf8("作者の名前に半角カナがあります。このまま保存しますが、使わないでください。");
const QString kBoth = QString::fromUtf8(
    "作者の名前に全角文字と半角カナがあります。このまま保存しますが、使わないでください。");

QString unstorable(const char* character, const char* code) {
    return QString::fromUtf8(
               "作者の名前の「%1」(U+%2) は面のファイルに保存できない文字です。"
               "名前を直してから保存してください。")
        .arg(QString::fromUtf8(character), QString::fromLatin1(code));
}

class AuthorNameWindowTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString() + "/";
    ScriptedDialogs dialogs;
    TMEdit window{folder, folder, dialogs};

    QString path(const char* name) const { return QString::fromStdString(folder + name); }
};

// The name is looked at when the save is asked for: one the file cannot hold is refused before
// the dialog, naming its first such character; one with characters the hint under the box asks
// not to use is said to hold them, and the dialog opens all the same.
TEST_F(AuthorNameWindowTest, IsCheckedWhenTheSaveIsAskedForBeforeTheDialog) {
    struct Row {
        const char* name;
        const char* text;
        QString error;  // empty: none, and the dialog opens
        QString note;   // empty: none
    };
    const Row rows[] = {
        {"plain", "Default Constructor", {}, {}},
        {"a Latin letter with a diaeresis", "Zoë", unstorable("ë", "00EB"), {}},
        {"the euro sign", "5€ stage", unstorable("€", "20AC"), {}},
        {"outside the basic plane, after full-width ones",
         "山田\U0001F600",
         unstorable("\U0001F600", "1F600"),
         {}},
        {"the first of two", "aëb€", unstorable("ë", "00EB"), {}},
        {"full-width letters", "ＡＢＣ", {}, kFullWidth},
        {"kanji", "山田", {}, kFullWidth},
        {"half-width kana", "ﾔﾏﾀﾞ", {}, kHalfWidthKana},
        {"both", "山田ﾀﾛｳ", {}, kBoth},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.errors.clear();
        dialogs.notes.clear();
        dialogs.fileDialogs.clear();
        window.Edit1->setText(QString::fromUtf8(row.text));
        dialogs.files = {std::nullopt};
        QTest::mouseClick(window.Save, Qt::LeftButton);
        EXPECT_EQ(dialogs.errors,
                  row.error.isEmpty() ? std::vector<QString>{} : std::vector<QString>{row.error});
        EXPECT_EQ(dialogs.notes,
                  row.note.isEmpty() ? std::vector<QString>{} : std::vector<QString>{row.note});
        EXPECT_EQ(dialogs.fileDialogs.size(), row.error.isEmpty() ? 1u : 0u);
    }
}

// Said once for each name, however often it is saved; the bytes are written as they are.
TEST_F(AuthorNameWindowTest, ANameThatHoldsThemIsSavedAsItIsAndSaidOnce) {
    window.Edit1->setText(QString::fromUtf8("山田ﾀﾛｳ"));
    dialogs.files = {path("a.LVX"), path("a.LVX")};
    dialogs.answers = {true};
    EXPECT_TRUE(window.SaveStage());
    EXPECT_TRUE(window.SaveStage());
    EXPECT_EQ(dialogs.notes, std::vector<QString>{kBoth});
    EXPECT_EQ(readStageFile(folder + "a.LVX", {}).authorName,
              std::optional<std::string>("\x8E\x52\x93\x63\xC0\xDB\xB3"));

    window.Edit1->setText(QString::fromUtf8("佐藤"));
    dialogs.files = {std::nullopt};
    EXPECT_FALSE(window.SaveStage());
    EXPECT_EQ(dialogs.notes, (std::vector<QString>{kBoth, kFullWidth}));
}

}  // namespace
}  // namespace quorl
