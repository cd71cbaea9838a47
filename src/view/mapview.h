#pragma once

#include <QImage>

#include "stage/cellgrid.h"
#include "view/tileart.h"
#include "view/tilegeometry.h"

namespace quorl {

// The map view's picture: the 18 x 12 field at 20 x 20 pixels a cell, drawn from the part strip.
class MapView {
  public:
    // The picture takes the artwork's pixel format, 24 or 32 bits per pixel.
    explicit MapView(const TileArt& art);

    // Copies every field cell's tile from the strip; every pixel is overwritten.
    void redraw(const CellGrid& cells);
    // Copies only the tiles of the field cells whose code differs between shown, the cells the
    // picture holds, and cells; the area they cover (empty where none differs).
    PixelRect redrawChanged(const CellGrid& shown, const CellGrid& cells);
    // Copies the strip tile at (tileColumn, tileRow) onto field cell (column, row).
    void drawTile(int column, int row, int tileColumn, int tileRow);

    const QImage& image() const { return mImage; }
    const TileArt& art() const { return mArt; }
    QImage& image() { return mImage; }

  private:
    // Copies the tile of code onto field cell (column, row) of the picture's pixels at target.
    void drawCell(uchar* target, int column, int row, int code) const;
    const uchar* tileSource(int tileColumn, int tileRow) const;
    qsizetype sourceStride(int tileColumn, int tileRow) const;

    const TileArt& mArt;
    QImage mImage;
    int mBytesPerPixel;
};

// Plain source copy of a w x h block between two images of the same pixel format.
void copyPixels(const QImage& source, int sourceX, int sourceY, QImage& target, int targetX,
                int targetY, int width, int height);

}  // namespace quorl
