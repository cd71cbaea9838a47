#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "../support/qtprinters.h"
#include "assetwriter.h"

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

// The generator promises the same bytes on every run, so the committed assets are its output.
TEST(ArtGenerator, WritesTheCommittedAssetsByteForByte) {
    QTemporaryDir generated;
    ASSERT_TRUE(generated.isValid());
    artgen::writeAssets(generated.path());
    const QString committed = QStringLiteral(QUORL_ASSETS_DIR);
    const QStringList files = filesUnder(generated.path());
    ASSERT_EQ(files, filesUnder(committed));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray written = contentOf(generated.path() + QLatin1Char('/') + file);
        EXPECT_FALSE(written.isEmpty());
        EXPECT_TRUE(written == contentOf(committed + QLatin1Char('/') + file));
    }
}

}  // namespace
}  // namespace quorl
