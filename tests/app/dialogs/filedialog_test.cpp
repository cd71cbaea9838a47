#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>

#include "../../support/qtprinters.h"
#include "app/dialogs/qtuserdialogs.h"
#include "app/dialogs/stagepreview.h"
#include "app/widgets/textcellpictures.h"

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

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

// The detail view of a configured dialog, shown and listing count entries.
QTreeView* listedDetails(QFileDialog& dialog, int count) {
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !QTest::qWaitForWindowExposed(&dialog) ||
        !QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == count; })) {
        return nullptr;
    }
    return view;
}

void configureStageAndReplayDialog(QFileDialog& dialog, const QString& preset) {
    configureFileDialog(dialog,
                        {QStringLiteral("t"),
                         {QStringLiteral("Quorl (*.LVX *.DID)")},
                         QStringLiteral("LVX"),
                         preset},
                        QFileDialog::AcceptOpen);
}

TEST(FileDialog, NamesStageAndReplayTypesInJapaneseFromTheNameAndShowsEveryColumnWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Contents that a guess by contents would call something else.
    for (const char* name : {"a.LVX", "b.lvx", "c.DID", "d.Did"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    QFileDialog dialog;
    configureStageAndReplayDialog(dialog, dir.filePath(QStringLiteral("a.LVX")));
    QTreeView* view = listedDetails(dialog, 5);
    ASSERT_NE(view, nullptr);
    struct Row {
        const char* name;
        const char* file;
        QString type;
    };
    const Row rows[] = {
        {"stage", "a.LVX", QString::fromUtf8("面ファイル")},
        {"stage, lower case", "b.lvx", QString::fromUtf8("面ファイル")},
        {"replay", "c.DID", QString::fromUtf8("リプレイファイル")},
        {"replay, mixed case", "d.Did", QString::fromUtf8("リプレイファイル")},
        {"folder", "sub", QFileDialog::tr("Folder")},
    };
    const QAbstractItemModel& model = *view->model();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QModelIndexList found =
            model.match(model.index(0, 0, view->rootIndex()), Qt::DisplayRole,
                        QString::fromLatin1(row.file), 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.front().siblingAtColumn(2).data().toString(), row.type);
    }
    // Every column shows whole at the opening size, the date's included.
    const QHeaderView& header = *view->header();
    EXPECT_LE(header.length(), view->viewport()->width());
    const QString date = model.index(0, 3, view->rootIndex()).data().toString();
    EXPECT_GE(header.sectionSize(3), view->fontMetrics().horizontalAdvance(date));
}

// The detail view paints its types from kept pictures, as Qt's own delegate paints them.
TEST(FileDialog, TheTypesPaintFromKeptPicturesAsQtPaintsThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    for (const char* name : {"a.LVX", "b.LVX", "c.DID", "d.LVX"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog;
    configureStageAndReplayDialog(dialog, dir.filePath(QStringLiteral("b.LVX")));
    QTreeView* view = listedDetails(dialog, 5);
    ASSERT_NE(view, nullptr);
    QAbstractItemDelegate* kept = view->itemDelegateForColumn(2);
    ASSERT_NE(dynamic_cast<TextCellPictures*>(kept), nullptr);
    const auto painted = [&](qreal ratio, QAbstractItemDelegate* types) {
        view->setItemDelegateForColumn(2, types);
        QImage image(view->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        view->render(&image);
        view->setItemDelegateForColumn(2, kept);
        return image;
    };
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage own = painted(ratio, nullptr);
        EXPECT_TRUE(painted(ratio, kept) == own);
        EXPECT_TRUE(painted(ratio, kept) == own);
    }
}

// The size and date texts are kept between repaints; a file replaced while it is listed shows its
// new size once the list has seen the change.
TEST(FileDialog, AFileReplacedWhileListedShowsItsNewSize) {
    QTemporaryDir dir;
    const auto writeStage = [&](const char* name, qsizetype size) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size;
    };
    ASSERT_TRUE(writeStage("a.LVX", 9));
    QFileDialog dialog;
    configureStageAndReplayDialog(dialog, dir.filePath(QStringLiteral("a.LVX")));
    QTreeView* view = listedDetails(dialog, 1);
    ASSERT_NE(view, nullptr);
    const auto sizeShown = [&] {
        view->viewport()->repaint();
        return view->model()->index(0, 1, view->rootIndex()).data().toString();
    };
    EXPECT_EQ(sizeShown(), QLocale().formattedDataSize(9));
    // As the editor saves: a new file renamed over the old one in one step.
    ASSERT_TRUE(writeStage("a.new", 5000));
    std::filesystem::rename(dir.filePath(QStringLiteral("a.new")).toStdString(),
                            dir.filePath(QStringLiteral("a.LVX")).toStdString());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return sizeShown() == QLocale().formattedDataSize(5000); }, 10000))
        << sizeShown().toStdString();
}

// What a view takes from the model to paint a cell: all its roles at once.
class CellAsPainted : public QStyledItemDelegate {
  public:
    QStyleOptionViewItem of(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option;
    }
};

// The list paints the texts the application's language writes, not the system's, and every other
// role as the file list gives it.
TEST(FileDialog, TheListPaintsEachCellAsTheModelGivesIt) {
    const QLocale before;
    // A language that writes sizes and dates unlike the system's.
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(QLocale::system().formattedDataSize(5000) == german.formattedDataSize(5000)
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : german);
    const QLocale language;
    QTemporaryDir dir;
    QFile stage(dir.filePath(QStringLiteral("a.LVX")));
    ASSERT_TRUE(stage.open(QIODevice::WriteOnly));
    ASSERT_EQ(stage.write(QByteArray(5000, 'x')), 5000);
    stage.close();
    {
        QFileDialog dialog;
        configureStageAndReplayDialog(dialog, stage.fileName());
        QTreeView* view = listedDetails(dialog, 1);
        ASSERT_NE(view, nullptr);
        const CellAsPainted painted;
        const QModelIndex row = view->model()->index(0, 0, view->rootIndex());
        const struct {
            const char* name;
            int column;
            QString text;
        } cells[] = {
            {"name", 0, QStringLiteral("a.LVX")},
            {"size", 1, language.formattedDataSize(5000)},
            {"type", 2, QString::fromUtf8("面ファイル")},
            {"date", 3,
             language.toString(QFileInfo(stage.fileName()).lastModified(), QLocale::ShortFormat)},
        };
        for (const auto& cell : cells) {
            SCOPED_TRACE(cell.name);
            const QModelIndex index = row.siblingAtColumn(cell.column);
            const QStyleOptionViewItem option = painted.of(index);
            EXPECT_EQ(option.text, cell.text);
            EXPECT_EQ(index.data().toString(), cell.text);
            const QVariant alignment = index.data(Qt::TextAlignmentRole);
            EXPECT_EQ(option.displayAlignment, alignment.isValid()
                                                   ? alignment.value<Qt::Alignment>()
                                                   : QStyleOptionViewItem().displayAlignment);
            EXPECT_EQ(option.icon.isNull(), index.data(Qt::DecorationRole).isNull());
        }
        EXPECT_FALSE(painted.of(row).icon.isNull());
        EXPECT_TRUE(painted.of(row.siblingAtColumn(1)).displayAlignment & Qt::AlignRight);
    }
    QLocale::setDefault(before);
}

#ifdef __linux__
// The names of the files in folder that were opened while work ran.
QStringList filesOpenedDuring(const QString& folder, const std::function<void()>& work) {
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher < 0) return {QStringLiteral("(no inotify)")};
    inotify_add_watch(watcher, folder.toLocal8Bit().constData(), IN_OPEN);
    work();
    QStringList names;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = ::read(watcher, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && !(event->mask & IN_ISDIR))
                names << QString::fromLocal8Bit(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);
    names.removeDuplicates();
    return names;
}

TEST(FileDialog, ListingAPackReadsNoFileButTheOnePreviewed) {
    QTemporaryDir dir;
    for (int i = 0; i < 40; ++i) {
        for (const char* extension : {".LVX", ".DID"}) {
            QFile file(dir.filePath(QStringLiteral("s%1").arg(i) + QString::fromLatin1(extension)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(307, '\0'));
        }
    }
    bool listed = false;
    const QStringList opened = filesOpenedDuring(dir.path(), [&] {
        QFileDialog dialog;
        configureStageAndReplayDialog(dialog, dir.filePath(QStringLiteral("s7.LVX")));
        addStagePreview(dialog);
        listed = listedDetails(dialog, 80) != nullptr;
        QTest::qWait(100);  // the background lister's last words
    });
    EXPECT_TRUE(listed);
    EXPECT_EQ(opened, QStringList{QStringLiteral("s7.LVX")});
}
#endif

}  // namespace
}  // namespace quorl
