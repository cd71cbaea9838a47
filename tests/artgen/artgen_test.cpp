#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "../support/qtprinters.h"
#include "assetwriter.h"
#include "partsheets.h"
#include "parttiles.h"
#include "view/tileart.h"

namespace quorl {
namespace {

// Every file under `root`, as paths relative to it, sorted.
QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void expectTheCommittedFilesIn(const QString& folder, const QString& committed) {
    const QStringList files = filesUnder(folder);
    ASSERT_EQ(files, filesUnder(committed));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray written = contentOf(folder + QLatin1Char('/') + file);
        EXPECT_FALSE(written.isEmpty());
        EXPECT_TRUE(written == contentOf(committed + QLatin1Char('/') + file));
    }
}

void expectTheCommittedAssetsIn(const QString& folder) {
    expectTheCommittedFilesIn(folder, QStringLiteral(QUORL_ASSETS_DIR));
}

// The generator promises the same bytes on every run, so the committed assets are its output.
TEST(ArtGenerator, WritesTheCommittedAssetsByteForByte) {
    QTemporaryDir generated;
    ASSERT_TRUE(generated.isValid());
    artgen::writeAssets(generated.path());
    expectTheCommittedAssetsIn(generated.path());
}

// The editor takes each tile sheet as the generator draws it: in the screen's format and the
// export's, every pixel and channel in its place.
TEST(ArtGenerator, TheEditorsTileSheetsAreThePixelsItDraws) {
    const TileArt& screen = TileArt::sharedForScreen();
    const TileArt& exported = TileArt::shared();
    struct Row {
        const char* name;
        const QImage& onScreen;
        const QImage& inExport;
        QImage drawn;
    };
    const Row rows[] = {
        {"strip", screen.strip, exported.strip, artgen::partSheet(20, false)},
        {"palette", screen.palette, exported.palette, artgen::partSheet(30, true)},
        {"unknown tile", screen.unknownTile, exported.unknownTile, artgen::unknownTile(20)},
        {"unknown palette tile", screen.unknownPaletteTile, exported.unknownPaletteTile,
         artgen::unknownTile(30)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.onScreen.format(), QImage::Format_RGB32);
        EXPECT_EQ(row.onScreen, row.drawn.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(row.inExport.format(), QImage::Format_RGB888);
        EXPECT_EQ(row.inExport, row.drawn.convertToFormat(QImage::Format_RGB888));
    }
}

// The desktop's icons too, each at the size its theme folder names.
TEST(ArtGenerator, WritesTheCommittedDesktopIconsAtTheirThemeSizes) {
    QTemporaryDir generated;
    ASSERT_TRUE(generated.isValid());
    artgen::writeDesktopIcons(generated.path());
    expectTheCommittedFilesIn(generated.path(), QStringLiteral(QUORL_ICONS_DIR));
    const QStringList files = filesUnder(generated.path());
    EXPECT_EQ(files.size(), 14);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString size = file.section(QLatin1Char('/'), 1, 1);
        const QImage icon(generated.filePath(file));
        EXPECT_EQ(QStringLiteral("%1x%2").arg(icon.width()).arg(icon.height()), size);
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

// Desktop font settings that change how text is rasterised must not reach the labels.
TEST(ArtGenerator, WritesTheSameBytesWhateverTheUsersFontConfiguration) {
    struct Row {
        const char* name;
        const char* edits;
    };
    const Row rows[] = {
        {"full hinting",
         "<edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
         "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit>"},
        {"no antialiasing, rgb subpixels",
         "<edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>"
         "<edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".config/fontconfig")));
        QFile conf(home.filePath(QStringLiteral(".config/fontconfig/fonts.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(
            QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig><match target=\"font\">") +
            row.edits + "</match></fontconfig>\n");
        conf.close();

        // fontconfig reads its configuration once per process, so the generator runs on its own.
        QProcess generator;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        generator.setProcessEnvironment(env);
        const QString out = home.filePath(QStringLiteral("assets"));
        const QString icons = home.filePath(QStringLiteral("icons"));
        generator.start(QStringLiteral(QUORL_ARTGEN), {out, icons});
        ASSERT_TRUE(generator.waitForFinished(60000));
        ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
        expectTheCommittedAssetsIn(out);
        expectTheCommittedFilesIn(icons, QStringLiteral(QUORL_ICONS_DIR));
    }
}

}  // namespace
}  // namespace quorl
