#include "view/builtinimage.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QPainter>
#include <QResource>

#include "view/rawpicture.h"
#include "view/tileart.h"

namespace quorl {
namespace {

// Every picture built into the program reads whole: the transparent ones with their
// transparency, the opaque tile sheets without, each where it lies in the program (the resource's
// own bytes, past the size), not a copy.
TEST(BuiltInImage, EveryBuiltInPictureReadsAtItsSizeWhereItLies) {
    (void)builtInImage(":/partstrip.rgb32");  // the first read makes the resources known
    int transparent = 0;
    int opaque = 0;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const bool hasAlpha = path.endsWith(QLatin1String(".argb32"));
        if (!hasAlpha && !path.endsWith(QLatin1String(".rgb32"))) continue;
        SCOPED_TRACE(path.toStdString());
        ++(hasAlpha ? transparent : opaque);
        const QImage picture = builtInImage(path.toLatin1().constData());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.constBits(), QResource(path).data() + 4);
        if (!hasAlpha) {
            EXPECT_EQ(picture.format(), QImage::Format_RGB32);
            continue;
        }
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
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
    // The four tile sheets, and the sixteen glyphs, indicators and emblems.
    EXPECT_EQ(opaque, 4);
    EXPECT_EQ(transparent, 16);
}

// The screen's tile sheets stay where they lie in the program, with no copy of their own.
TEST(BuiltInImage, TheScreensTileSheetsAreTheResourcesOwnBytes) {
    const TileArt& art = TileArt::sharedForScreen();
    EXPECT_EQ(art.strip.constBits(), QResource(QStringLiteral(":/partstrip.rgb32")).data() + 4);
    EXPECT_EQ(art.palette.constBits(), QResource(QStringLiteral(":/partpalette.rgb32")).data() + 4);
}

// Both formats come back pixel for pixel, over the bytes given where they lie on a 32-bit
// boundary, and copied to one where they do not.
TEST(RawPicture, KeepsEveryPixelOverTheBytesThemselves) {
    QImage drawn(5, 3, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter(&drawn).fillRect(1, 0, 3, 2, QColor(200, 10, 90, 128));
    drawn.setPixel(4, 2, qRgba(0, 0, 255, 255));
    QImage opaque(4, 2, QImage::Format_RGB32);
    opaque.fill(QColor(10, 20, 30));
    opaque.setPixel(3, 1, qRgb(250, 0, 5));

    struct Row {
        const char* name;
        QImage picture;
        QImage::Format format;
    };
    const Row rows[] = {
        {"transparent", drawn, QImage::Format_ARGB32_Premultiplied},
        {"opaque", opaque, QImage::Format_RGB32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray bytes = rawPictureBytes(row.picture, row.format);
        const QImage read = rawPicture(bytes, row.format);
        EXPECT_EQ(read.format(), row.format);
        EXPECT_EQ(read, row.picture);
        EXPECT_EQ(read.constBits(), reinterpret_cast<const uchar*>(bytes.constData()) + 4);

        const QByteArray shifted = QByteArray(1, '\0') + bytes;
        const QImage moved = rawPicture(QByteArrayView(shifted).sliced(1), row.format);
        EXPECT_EQ(moved, row.picture);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(moved.constBits()) % 4, 0u);
    }
}

TEST(RawPicture, RefusesBytesThatHoldNone) {
    QImage drawn(5, 3, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::red);
    const QByteArray bytes = rawPictureBytes(drawn, QImage::Format_ARGB32_Premultiplied);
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
        EXPECT_TRUE(rawPicture(row.bytes, QImage::Format_ARGB32_Premultiplied).isNull());
    }
}

}  // namespace
}  // namespace quorl
