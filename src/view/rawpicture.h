#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorl {

// The built-in pictures with transparency are kept as their pixels, so that a start copies them
// instead of decoding a PNG for each: a width and a height of two bytes each, then the rows of
// premultiplied 32-bit ARGB, all in little-endian byte order, the order QImage keeps them in here.
static_assert(std::endian::native == std::endian::little);

inline QByteArray rawPictureBytes(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint16_t size[2] = {static_cast<std::uint16_t>(pixels.width()),
                                   static_cast<std::uint16_t>(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    }
    return bytes;
}

// A null picture where the bytes do not hold one.
inline QImage rawPicture(QByteArrayView bytes) {
    std::uint16_t size[2] = {};
    if (bytes.size() < qsizetype(sizeof size)) return {};
    std::memcpy(size, bytes.data(), sizeof size);
    const int width = size[0];
    const int height = size[1];
    if (width == 0 || height == 0 || bytes.size() != qsizetype(sizeof size) + width * height * 4) {
        return {};
    }
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    const char* row = bytes.data() + sizeof size;
    for (int y = 0; y < height; ++y, row += width * 4) {
        std::memcpy(picture.scanLine(y), row, std::size_t(width) * 4);
    }
    return picture;
}

}  // namespace quorl
