#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorl {

// The built-in pictures are kept as their pixels in the format they are drawn in, so that a start
// takes them where they lie in the program's file, neither decoded nor copied: a width and a
// height of two bytes each, then the rows of 32-bit pixels, all in little-endian byte order, the
// order QImage keeps them in here. Pictures with transparency are premultiplied ARGB
// (QImage::Format_ARGB32_Premultiplied, files ending in ".argb32"), opaque ones the screen's RGB
// with the top byte 0xFF (QImage::Format_RGB32, ".rgb32").
static_assert(std::endian::native == std::endian::little);

inline QByteArray rawPictureBytes(const QImage& picture, QImage::Format format) {
    const QImage pixels = picture.convertToFormat(format);
    const std::uint16_t size[2] = {static_cast<std::uint16_t>(pixels.width()),
                                   static_cast<std::uint16_t>(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    }
    return bytes;
}

// The picture in `format` (one of the two above) over the bytes themselves, which must outlive it
// and every copy of it; a null picture where the bytes do not hold one.
inline QImage rawPicture(QByteArrayView bytes, QImage::Format format) {
    std::uint16_t size[2] = {};
    if (bytes.size() < qsizetype(sizeof size)) return {};
    std::memcpy(size, bytes.data(), sizeof size);
    const int width = size[0];
    const int height = size[1];
    if (width == 0 || height == 0 || bytes.size() != qsizetype(sizeof size) + width * height * 4) {
        return {};
    }
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.data() + sizeof size);
    const QImage over(pixels, width, height, width * 4, format);
    // QImage reads its rows as 32-bit words; pixels off such a boundary are copied to one.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0) return over.copy();
    return over;
}

}  // namespace quorl
