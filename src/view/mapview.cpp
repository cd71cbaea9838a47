#include "view/mapview.h"

#include <cstring>

namespace quorl {

void copyPixels(const QImage& source, int sourceX, int sourceY, QImage& target, int targetX,
                int targetY, int width, int height) {
    const int bytesPerPixel = source.depth() / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(width * bytesPerPixel);
    for (int y = 0; y < height; ++y) {
        const uchar* from = source.constScanLine(sourceY + y) + sourceX * bytesPerPixel;
        uchar* to = target.scanLine(targetY + y) + targetX * bytesPerPixel;
        std::memcpy(to, from, rowBytes);
    }
}

MapView::MapView(const TileArt& art)
    : mArt(art), mImage(kMapViewWidth, kMapViewHeight, art.strip.format()) {
    mImage.fill(Qt::black);
}

namespace {

constexpr int kBytesPerPixel = 3;  // the strip and the map view are 24 bits per pixel
constexpr std::size_t kTileRowBytes = kTileSize * kBytesPerPixel;

// One tile's rows: the fixed length lets the compiler copy each row inline.
void copyTile(const uchar* from, qsizetype fromStride, uchar* to, qsizetype toStride) {
    for (int y = 0; y < kTileSize; ++y) {
        std::memcpy(to + y * toStride, from + y * fromStride, kTileRowBytes);
    }
}

}  // namespace

void MapView::redraw(const CellGrid& cells) {
    uchar* target = mImage.bits();
    const qsizetype targetStride = mImage.bytesPerLine();
    for (int column = 0; column < kFieldColumns; ++column) {
        for (int row = 0; row < kFieldRows; ++row) {
            const int code = cells.at(column, row);
            const PixelRect to = fieldCellRect(column, row);
            copyTile(tileSource(code % 10, code / 10), sourceStride(code % 10, code / 10),
                     target + to.top * targetStride + to.left * kBytesPerPixel, targetStride);
        }
    }
}

void MapView::drawTile(int column, int row, int tileColumn, int tileRow) {
    const PixelRect to = fieldCellRect(column, row);
    copyTile(tileSource(tileColumn, tileRow), sourceStride(tileColumn, tileRow),
             mImage.bits() + to.top * mImage.bytesPerLine() + to.left * kBytesPerPixel,
             mImage.bytesPerLine());
}

const uchar* MapView::tileSource(int tileColumn, int tileRow) const {
    if (!hasOwnTile(tileColumn, tileRow)) return mArt.unknownTile.constBits();
    const PixelRect from = stripTileRect(tileColumn, tileRow);
    return mArt.strip.constBits() + from.top * mArt.strip.bytesPerLine() +
           from.left * kBytesPerPixel;
}

qsizetype MapView::sourceStride(int tileColumn, int tileRow) const {
    return hasOwnTile(tileColumn, tileRow) ? mArt.strip.bytesPerLine()
                                           : mArt.unknownTile.bytesPerLine();
}

}  // namespace quorl
