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

void MapView::redraw(const CellGrid& cells) {
    for (int column = 0; column < kFieldColumns; ++column) {
        for (int row = 0; row < kFieldRows; ++row) {
            const int code = cells.at(column, row);
            drawTile(column, row, code % 10, code / 10);
        }
    }
}

void MapView::drawTile(int column, int row, int tileColumn, int tileRow) {
    const PixelRect to = fieldCellRect(column, row);
    if (hasOwnTile(tileColumn, tileRow)) {
        const PixelRect from = stripTileRect(tileColumn, tileRow);
        copyPixels(mArt.strip, from.left, from.top, mImage, to.left, to.top, kTileSize, kTileSize);
    } else {
        copyPixels(mArt.unknownTile, 0, 0, mImage, to.left, to.top, kTileSize, kTileSize);
    }
}

}  // namespace quorl
