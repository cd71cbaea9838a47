#include "view/builtinimage.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QPainter>

#include "view/rawpicture.h"

namespace quorl {
namespace {

// Every picture built into the program reads whole, the transparent ones with their transparency.
TEST(BuiltInImage, EveryBuiltInPictureReadsAtItsSize) {
    (void)builtInImage(":/partstrip.bmp");  // the first read makes the resources known
    int pictures = 0;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".bmp")) && !path.endsWith(QLatin1String(".argb32"))) {
            continue;
        }
        SCOPED_TRACE(path.toStdString());
        ++pictures;
        const QImage picture = builtInImage(path.toLatin1().constData());
        ASSERT_FALSE(picture.isNull());
        if (path.endsWith(QLatin1String(".argb32"))) {
            EXPECT_TRUE(picture.hasAlphaChannel());
            const int side = path.contains(QLatin1String("appicon"))  ? 64
                             : path.contains(QLatin1String("image4")) ? 32
                                                                      : 16;
            EXPECT_EQ(picture.size(), QSize(side, side));
            // Drawn, not blank: some pixel of the glyph is covered.
            bool covered = false;
            for (int y = 0; y < picture.height() && !covered; ++y) {
                for (int x = 0; x < picture.width() && !covered; ++x) {
                    covered = qAlpha(picture.pixel(x, y)) > 0;
                }
            }
            EXPECT_TRUE(covered);
        }
    }
    // The four tile sheets and the sixteen glyphs, indicators and emblems.
    EXPECT_EQ(pictures, 20);
}

TEST(RawPicture, KeepsEveryPixelAndRefusesBytesThatHoldNone) {
    QImage drawn(5, 3, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter(&drawn).fillRect(1, 0, 3, 2, QColor(200, 10, 90, 128));
    drawn.setPixel(4, 2, qRgba(0, 0, 255, 255));
    const QByteArray bytes = rawPictureBytes(drawn);
    EXPECT_EQ(rawPicture(bytes), drawn);

    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"nothing", QByteArray()},
        {"half a size", bytes.left(2)},
        {"a row short", bytes.left(bytes.size() - 5 * 4)},
        {"a byte too many", bytes + '\0'},
        {"no width", QByteArray("\0\0\3\0", 4)},
        {"no height", QByteArray("\5\0\0\0", 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(rawPicture(row.bytes).isNull());
    }
}

}  // namespace
}  // namespace quorl
