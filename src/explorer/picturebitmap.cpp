#include "explorer/picturebitmap.h"

#include <cstring>

namespace quorl {

HBITMAP bitmapOfPicture(const QImage& picture) {
    // 0xffRRGGBB words are the bitmap's blue, green, red, unused bytes in memory order.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = rgb.width();
    info.bmiHeader.biHeight = -rgb.height();  // top-down, as the picture's rows are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(static_cast<unsigned char*>(bits) + rowBytes * static_cast<std::size_t>(y),
                    rgb.constScanLine(y), rowBytes);
    }
    return bitmap;
}

}  // namespace quorl
