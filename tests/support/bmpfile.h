#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorl {

// A BMP file read field by field from its bytes, so a test sees the layout itself and not what a
// tolerant reader makes of it.
class BmpFile {
  public:
    explicit BmpFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        mBytes.assign(std::istreambuf_iterator<char>(in), {});
    }

    std::size_t size() const { return mBytes.size(); }
    bool hasHeaders() const { return mBytes.size() >= 54 && mBytes[0] == 'B' && mBytes[1] == 'M'; }
    std::uint32_t fileSize() const { return u32(2); }
    std::uint32_t pixelOffset() const { return u32(10); }
    std::uint32_t infoSize() const { return u32(14); }
    std::int32_t width() const { return static_cast<std::int32_t>(u32(18)); }
    std::int32_t height() const { return static_cast<std::int32_t>(u32(22)); }  // > 0: bottom-up
    std::uint16_t planes() const { return u16(26); }
    std::uint16_t bitsPerPixel() const { return u16(28); }
    std::uint32_t compression() const { return u32(30); }
    std::int32_t pixelsPerMetreAcross() const { return static_cast<std::int32_t>(u32(38)); }
    std::int32_t pixelsPerMetreDown() const { return static_cast<std::int32_t>(u32(42)); }

    // Pixel (x, y) counted from the top, read as a bottom-up 24-bit file stores it.
    QRgb pixel(int x, int y) const {
        const std::size_t stride = (static_cast<std::size_t>(width()) * 3 + 3) / 4 * 4;
        const std::size_t at =
            pixelOffset() + static_cast<std::size_t>(height() - 1 - y) * stride + x * 3u;
        if (at + 2 >= mBytes.size()) return 0;
        return qRgb(mBytes[at + 2], mBytes[at + 1], mBytes[at]);
    }

    // The first pixel, counted from the top, where the file differs from the picture; (-1, -1)
    // when every pixel matches.
    QPoint firstDifference(const QImage& picture) const {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (pixel(x, y) != (picture.pixel(x, y) | 0xFF000000u)) return {x, y};
            }
        }
        return {-1, -1};
    }

  private:
    std::uint32_t u32(std::size_t at) const {
        if (at + 4 > mBytes.size()) return 0;
        return mBytes[at] | mBytes[at + 1] << 8 | mBytes[at + 2] << 16 |
               static_cast<std::uint32_t>(mBytes[at + 3]) << 24;
    }
    std::uint16_t u16(std::size_t at) const {
        if (at + 2 > mBytes.size()) return 0;
        return static_cast<std::uint16_t>(mBytes[at] | mBytes[at + 1] << 8);
    }

    std::vector<std::uint8_t> mBytes;
};

}  // namespace quorl
