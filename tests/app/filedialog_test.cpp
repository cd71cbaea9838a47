#include <gtest/gtest.h>

#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "../support/qtprinters.h"
#include "app/qtuserdialogs.h"

namespace quorl {
namespace {

QStringList listedNames(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!model || !list) return {};
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    loaded.wait(5000);
    QStringList names;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) {
        names << list->model()->index(row, 0, root).data().toString();
    }
    names.sort();
    return names;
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
    EXPECT_EQ(listedNames(dialog), (QStringList{"B.LVX", "a.lvx", "c.Lvx"}));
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

}  // namespace
}  // namespace quorl
