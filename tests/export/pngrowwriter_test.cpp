#include "export/pngrowwriter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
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
        QByteArray file;
        const SavePut put = [&file](std::span<const std::uint8_t> piece) {
            file.append(reinterpret_cast<const char*>(piece.data()), qsizetype(piece.size()));
        };
        PngRowWriter png(put, picture.width(), picture.height(), compression);
        int top = 0;
        for (int height : row.bands) {
            png.write(picture.copy(0, top, picture.width(), height));
            top += height;
        }
        png.finish();
        EXPECT_EQ(QImage::fromData(file, "PNG").convertToFormat(QImage::Format_RGB32), picture);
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
