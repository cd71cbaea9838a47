#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <algorithm>

namespace quorl {

// Where everything stands on a contact sheet: a caption band across the top, then the tiles row
// by row, each a stage's picture with its name on a band below it.
struct SheetLayout {
    static constexpr int kGap = 8;             // around and between the tiles
    static constexpr int kCaptionHeight = 24;  // above the first row, its gap included
    static constexpr int kLabelSpace = 4;      // between a picture and its name
    static constexpr int kLabelHeight = 14;
    // Room for the longest caption, so that a sheet of few or small stages still shows its counts.
    static constexpr int kLeastWidth = 480;

    int tiles = 0;
    int columns = 1;  // as many as the tiles fill, at least one
    QSize picture;    // one stage's picture, as scaled

    qint64 rows() const { return (tiles + columns - 1) / columns; }
    // In 64 bits, so that a sheet too big to make can be told before anything is made.
    qint64 width() const {
        return std::max<qint64>(kLeastWidth, kGap + qint64(columns) * (picture.width() + kGap));
    }
    qint64 height() const { return kCaptionHeight + rows() * rowPitch(); }
    qint64 pixels() const { return width() * height(); }

    // Only for a sheet whose pixels fit in an int.
    QPoint pictureAt(int index) const {
        return {kGap + index % columns * (picture.width() + kGap),
                kCaptionHeight + index / columns * int(rowPitch())};
    }
    QRect labelAt(int index) const {
        const QPoint at = pictureAt(index);
        return {at.x(), at.y() + picture.height() + kLabelSpace, picture.width(), kLabelHeight};
    }
    // Clear of the gap above the first row, where a tile's frame may stand.
    QRect captionRect() const { return {kGap, 0, int(width()) - 2 * kGap, kCaptionHeight - kGap}; }

  private:
    qint64 rowPitch() const { return picture.height() + kLabelSpace + kLabelHeight + kGap; }
};

// The layout of `tiles` stage pictures scaled to fit maxSide, at most `columns` to a row.
SheetLayout sheetLayout(int tiles, int columns, int maxSide);

}  // namespace quorl
