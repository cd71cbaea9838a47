#include "view/mapview.h"

#include <algorithm>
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
    : mArt(art),
      mImage(kMapViewWidth, kMapViewHeight, art.strip.format()),
      mBytesPerPixel(art.strip.depth() / 8) {
    mImage.fill(Qt::black);
}

namespace {

// One tile's rows: the fixed length lets the compiler copy each row inline.
template <int kBytesPerPixel>
void copyTileRows(const uchar* from, qsizetype fromStride, uchar* to, qsizetype toStride) {
    for (int y = 0; y < kTileSize; ++y) {
        std::memcpy(to + y * toStride, from + y * fromStride, kTileSize * kBytesPerPixel);
    }
}

void copyTile(int bytesPerPixel, const uchar* from, qsizetype fromStride, uchar* to,
              qsizetype toStride) {
    if (bytesPerPixel == 4) return copyTileRows<4>(from, fromStride, to, toStride);
    copyTileRows<3>(from, fromStride, to, toStride);
}

}  // namespace

void MapView::redraw(const CellGrid& cells) {
    uchar* target = mImage.bits();
    for (int column = 0; column < kFieldColumns; ++column) {
        for (int row = 0; row < kFieldRows; ++row) {
            drawCell(target, column, row, cells.at(column, row));
        }
    }
}

PixelRect MapView::redrawChanged(const CellGrid& shown, const CellGrid& cells) {
    uchar* target = mImage.bits();
    PixelRect changed{kMapViewWidth, kMapViewHeight, 0, 0};
    for (int column = 0; column < kFieldColumns; ++column) {
        for (int row = 0; row < kFieldRows; ++row) {
            const int code = cells.at(column, row);
            if (code == shown.at(column, row)) continue;
            drawCell(target, column, row, code);
            const PixelRect cell = fieldCellRect(column, row);
            changed = {std::min(changed.left, cell.left), std::min(changed.top, cell.top),
                       std::max(changed.right, cell.right), std::max(changed.bottom, cell.bottom)};
        }
    }
    return changed.left < changed.right ? changed : PixelRect{0, 0, 0, 0};
}

void MapView::drawCell(uchar* target, int column, int row, int code) const {
    const qsizetype targetStride = mImage.bytesPerLine();
    const PixelRect to = fieldCellRect(column, row);
    copyTile(mBytesPerPixel, tileSource(code % 10, code / 10), sourceStride(code % 10, code / 10),
             target + to.top * targetStride + to.left * mBytesPerPixel, targetStride);
}

void MapView::drawTile(int column, int row, int tileColumn, int tileRow) {
    const PixelRect to = fieldCellRect(column, row);
    copyTile(mBytesPerPixel, tileSource(tileColumn, tileRow), sourceStride(tileColumn, tileRow),
             mImage.bits() + to.top * mImage.bytesPerLine() + to.left * mBytesPerPixel,
             mImage.bytesPerLine());
}

const uchar* MapView::tileSource(int tileColumn, int tileRow) const {
    if (!hasOwnTile(tileColumn, tileRow)) return mArt.unknownTile.constBits();
    const PixelRect from = stripTileRect(tileColumn, tileRow);
    return mArt.strip.constBits() + from.top * mArt.strip.bytesPerLine() +
           from.left * mBytesPerPixel;
}

qsizetype MapView::sourceStride(int tileColumn, int tileRow) const {
    return hasOwnTile(tileColumn, tileRow) ? mArt.strip.bytesPerLine()
                                           : mArt.unknownTile.bytesPerLine();
}

}  // namespace quorl
