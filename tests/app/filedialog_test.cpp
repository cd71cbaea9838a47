#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "../support/qtprinters.h"
#include "app/qtuserdialogs.h"

namespace quorl {
namespace {

QStringList namesIn(const QListView& list) {
    QStringList names;
    const QModelIndex root = list.rootIndex();
    for (int row = 0; row < list.model()->rowCount(root); ++row) {
        names << list.model()->index(row, 0, root).data().toString();
    }
    names.sort();
    return names;
}

// The dialog lists a folder in the background; waits until the listing holds what is expected
// (or the time is up) and returns it.
QStringList listedNames(QFileDialog& dialog, const QStringList& expected) {
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!list) return {};
    dialog.show();
    // A listing that never settles shows up in the caller's comparison.
    static_cast<void>(QTest::qWaitFor([&] { return namesIn(*list) == expected; }, 10000));
    return namesIn(*list);
}

TEST(FileDialog, ListsStageFilesWhateverTheCaseOfTheirExtension) {
    QTemporaryDir dir;
    for (const char* name : {"a.lvx", "B.LVX", "c.Lvx", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog;
    configureFileDialog(dialog,
                        {QStringLiteral("t"),
                         {QStringLiteral("QuorlMapFile (*.LVX)")},
                         QStringLiteral("LVX"),
                         dir.filePath(QStringLiteral("Default.LVX"))},
                        QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(dialog.defaultSuffix(), "LVX");
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    const QStringList expected = {"B.LVX", "a.lvx", "c.Lvx"};
    EXPECT_EQ(listedNames(dialog, expected), expected);
}

TEST(FileDialog, SaveDialogLeavesTheOverwriteQuestionToTheEditor) {
    QFileDialog dialog;
    configureFileDialog(dialog,
                        {QStringLiteral("t"),
                         {QStringLiteral("Quorl MapFile (*.LVX)")},
                         QStringLiteral("LVX"),
                         QStringLiteral("/tmp/Default.LVX")},
                        QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), "t");
}

TEST(FileDialog, ItsHistoryListsTheFoldersLastUsed) {
    QTemporaryDir a, b;
    QFileDialog dialog;
    const QStringList folders = {a.path(), b.path()};
    configureFileDialog(dialog,
                        {QStringLiteral("t"),
                         {QStringLiteral("Quorl MapFile (*.LVX)")},
                         QStringLiteral("LVX"),
                         a.path() + "/Default.LVX",
                         {},
                         folders},
                        QFileDialog::AcceptOpen);
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(dialog.history().contains(folder));
    }
}

TEST(FileDialog, ReplayPickOpensInTheStageFolderWithTheReplayFilterActive) {
    QTemporaryDir dir;
    for (const char* name : {"a.LVX", "a.DID", "b.did"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString replays = QStringLiteral("Quorl DIDFile (*.DID)");
    QFileDialog dialog;
    configureFileDialog(dialog,
                        {QStringLiteral("t"),
                         {QStringLiteral("Quorl MapFile (*.LVX)"), replays},
                         QStringLiteral("DID"),
                         dir.filePath(QStringLiteral("*.DID")),
                         replays},
                        QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
    // The list shows each filter by its name alone.
    EXPECT_EQ(dialog.selectedNameFilter(), "Quorl DIDFile");
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), "Quorl MapFile");
    EXPECT_EQ(types->itemText(1), "Quorl DIDFile");
    const QStringList expected = {"a.DID", "b.did"};
    EXPECT_EQ(listedNames(dialog, expected), expected);
}

}  // namespace
}  // namespace quorl
