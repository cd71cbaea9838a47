// What `cmake --install` put into the scratch prefix (install_test.sh), read as a desktop reads
// it: the stage file type, the menu entry and the thumbnailer.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "../support/qtprinters.h"
#include "../tool/stagefixtures.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

const QString kPrefix = QStringLiteral(QUORL_INSTALL_PREFIX);
const QString kStageType = QStringLiteral("application/x-quorl-stage");
const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString installed(const QString& path) {
    return kPrefix + QLatin1Char('/') + path;
}

// The keys of one group of a desktop-entry style file, localised keys (Name[ja]) included.
QMap<QString, QString> entryGroup(const QString& path, const QString& group) {
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    QTextStream in(&file);
    QString current;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('['))) {
            current = line.mid(1, line.size() - 2);
        } else if (current == group && line.contains(QLatin1Char('='))) {
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    return keys;
}

void expectThemeIcon(const QString& kind, const QString& name) {
    for (const int size : kIconSizes) {
        const QString path = installed(
            QStringLiteral("share/icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(kind, name));
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(QImageReader(path).size(), QSize(size, size));
    }
}

// The database is the installed one alone (XDG_DATA_DIRS is the prefix's share/).
TEST(Installed, StageFilesAreOfTheStageTypeInAnyCaseWithTheirIconAndComments) {
    struct Row {
        const char* name;
        const char* file;
        bool stage;
    };
    const Row rows[] = {
        {"upper case, as the game names them", "STAGE01.LVX", true},
        {"lower case", "pack/a.lvx", true},
        {"mixed case", "Stage.LvX", true},
        {"the replay beside it", "STAGE01.DID", false},
        {"lvx only inside the name", "lvx.txt", false},
    };
    const QMimeDatabase mimes;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString type =
            mimes.mimeTypeForFile(QString::fromLatin1(row.file), QMimeDatabase::MatchExtension)
                .name();
        EXPECT_EQ(type == kStageType, row.stage) << type.toStdString();
    }

    const QMimeType stage = mimes.mimeTypeForName(kStageType);
    ASSERT_TRUE(stage.isValid());
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(stage.comment(), QStringLiteral("Quorl の面データ"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(stage.comment(), QStringLiteral("Quorl stage"));
    QLocale::setDefault(QLocale::system());
    expectThemeIcon(QStringLiteral("mimetypes"), stage.iconName());
}

TEST(Installed, TheMenuEntryStartsTheInstalledEditorOnStageFilesWithItsIcon) {
    const auto entry =
        entryGroup(installed(QStringLiteral("share/applications/org.quorl.StageEditor.desktop")),
                   QStringLiteral("Desktop Entry"));
    // "Open with" hands the entry one file, which the editor loads at start-up.
    const QString exec = entry.value(QStringLiteral("Exec"));
    EXPECT_EQ(exec, QStringLiteral("quorl-editor %f"));
    const QString program = exec.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(QStandardPaths::findExecutable(program, {installed(QStringLiteral("bin"))}),
              installed(QStringLiteral("bin/quorl-editor")));
    EXPECT_EQ(entry.value(QStringLiteral("MimeType")), kStageType + QLatin1Char(';'));
    expectThemeIcon(QStringLiteral("apps"), entry.value(QStringLiteral("Icon")));

    // The software centre finds the entry by the metainfo's launchable.
    QFile metainfo(installed(QStringLiteral("share/metainfo/org.quorl.StageEditor.metainfo.xml")));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(metainfo.readAll().contains(
        "<launchable type=\"desktop-id\">org.quorl.StageEditor.desktop</launchable>"));
}

// A file manager substitutes the stage's path, an output name without an extension and the size
// of its thumbnails (128 normal, 256 large, up to 1024) into the entry's command.
TEST(Installed, TheThumbnailerWritesAPngThatFitsTheSizeAsked) {
    const auto entry = entryGroup(
        installed(QStringLiteral("share/thumbnailers/org.quorl.StageEditor.thumbnailer")),
        QStringLiteral("Thumbnailer Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("MimeType")), kStageType + QLatin1Char(';'));
    QStringList command = entry.value(QStringLiteral("Exec")).split(QLatin1Char(' '));
    ASSERT_FALSE(command.isEmpty());
    const QString program =
        QStandardPaths::findExecutable(command.takeFirst(), {installed(QStringLiteral("bin"))});
    ASSERT_FALSE(program.isEmpty());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString stage = folder.filePath(QStringLiteral("STAGE01.LVX"));
    writeBytes(stage.toStdString(), stageFile(cellsWith({{0, 0, part::kEntrance}})));
    for (const int size : {32, 128, 256, 1024}) {
        SCOPED_TRACE(size);
        const QString output = folder.filePath(QStringLiteral("thumbnail-%1").arg(size));
        QStringList arguments;
        for (QString argument : command) {
            argument.replace(QStringLiteral("%i"), stage);
            argument.replace(QStringLiteral("%o"), output);
            argument.replace(QStringLiteral("%s"), QString::number(size));
            arguments << argument;
        }
        QProcess thumbnailer;
        thumbnailer.start(program, arguments);
        ASSERT_TRUE(thumbnailer.waitForFinished(30000));
        EXPECT_EQ(thumbnailer.exitCode(), 0) << thumbnailer.readAllStandardError().toStdString();
        QImageReader picture(output);
        EXPECT_EQ(picture.format(), "png");
        const QSize got = picture.size();
        EXPECT_EQ(std::max(got.width(), got.height()), std::min(size, 360));
    }
}

}  // namespace
}  // namespace quorl
