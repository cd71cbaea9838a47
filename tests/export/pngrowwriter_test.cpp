#include "export/pngrowwriter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ioerror.h"

namespace quorl {
namespace {

// Every pixel differs from its neighbours in all three channels, so a swapped channel, a row out
// of place or a shifted column shows.
QImage patterned(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
        }
    }
    return picture;
}

// The file written of `picture` in bands of the heights given, top to bottom.
QByteArray writtenInBands(const QImage& picture, const std::vector<int>& bands,
                          PngCompression& compression) {
    QByteArray file;
    const SavePut put = [&file](std::span<const std::uint8_t> piece) {
        file.append(reinterpret_cast<const char*>(piece.data()), qsizetype(piece.size()));
    };
    PngRowWriter png(put, picture.width(), picture.height(), compression);
    int top = 0;
    for (int height : bands) {
        png.write(picture.copy(0, top, picture.width(), height));
        top += height;
    }
    png.finish();
    return file;
}

TEST(PngRowWriter, BandsOfAnyHeightMakeThePictureTheyHold) {
    struct Row {
        const char* name;
        std::vector<int> bands;  // their heights, top to bottom
    };
    const Row rows[] = {
        {"one band", {700}},
        {"uneven bands", {1, 350, 7, 342}},
        {"a band a row", std::vector<int>(700, 1)},
    };
    // Of several megabytes, so that it is compressed in several pieces.
    const QImage picture = patterned(1001, 700);
    // One for all the pictures, as a sheet's pages share it.
    PngCompression compression;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray file = writtenInBands(picture, row.bands, compression);
        EXPECT_EQ(QImage::fromData(file, "PNG").convertToFormat(QImage::Format_RGB32), picture);
    }
}

// Pixels that zlib cannot shrink, each channel of each pixel its own, so that a piece's compressed
// bytes take all the room it was given and a byte out of place shows.
QImage noise(int width, int height, std::uint32_t seed) {
    QImage picture(width, height, QImage::Format_RGB32);
    std::uint32_t state = seed;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = 0xff000000u | (state >> 8);
        }
    }
    return picture;
}

// Pictures of many more pieces than are compressed at once, one after another, as a sheet's pages
// are: each piece's buffers and signal are used over and over, by the same picture and the next,
// while other pieces are on their way. The last picture is wider, so its pieces are larger than
// those the buffers were first made for.
TEST(PngRowWriter, ManyPiecesOverSeveralPicturesComeOutInTheirPlaces) {
    struct Row {
        const char* name;
        QImage picture;
    };
    const Row rows[] = {
        {"a first page", noise(1024, 1600, 1)},
        {"a second page", noise(1024, 1600, 2)},
        {"a short last page", noise(1024, 130, 3)},
        {"a wider picture", noise(4000, 400, 4)},
    };
    PngCompression compression;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // In bands of a sheet's row, which do not end where a piece does.
        std::vector<int> bands(std::size_t(row.picture.height() / 86), 86);
        if (row.picture.height() % 86 != 0) bands.push_back(row.picture.height() % 86);
        const QByteArray file = writtenInBands(row.picture, bands, compression);
        EXPECT_EQ(QImage::fromData(file, "PNG").convertToFormat(QImage::Format_RGB32), row.picture);
    }
}

TEST(PngRowWriter, AFailedPutComesOutOfTheCallThatMadeItAndNothingMoreIsPut) {
    // The signature and the header, the first 33 bytes, go out when the writer is made.
    constexpr std::size_t kHeaderBytes = 33;
    std::size_t taken = 0;
    int refused = 0;
    const SavePut put = [&](std::span<const std::uint8_t> piece) {
        if (taken + piece.size() > kHeaderBytes) {
            ++refused;
            throw IoError::diskFull();
        }
        taken += piece.size();
    };
    const QImage picture = patterned(400, 400);
    PngCompression compression;
    PngRowWriter png(put, picture.width(), picture.height(), compression);
    EXPECT_EQ(taken, kHeaderBytes);
    std::string failure;
    try {
        png.write(picture);
        png.finish();
    } catch (const IoError& error) {
        failure = error.what();
    }
    EXPECT_EQ(failure, IoError::diskFull().what());
    EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace quorl
