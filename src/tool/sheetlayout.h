#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <algorithm>

namespace quorl {

// Where everything stands on a contact sheet: a caption band across the top, then the tiles row
// by row, each a stage's picture with its name on a band below it. A sheet taller than
// kMostPageHeight goes on over further pages, whole rows of tiles each, without the caption.
struct SheetLayout {
    static constexpr int kGap = 8;             // around and between the tiles
    static constexpr int kCaptionHeight = 24;  // above the first row, its gap included
    static constexpr int kLabelSpace = 4;      // between a picture and its name
    static constexpr int kLabelHeight = 14;
    // Room for the longest caption, so that a sheet of few or small stages still shows its counts.
    static constexpr int kLeastWidth = 480;
    // The tallest picture many viewers and forums take.
    static constexpr int kMostPageHeight = 16384;

    int tiles = 0;
    int columns = 1;  // as many as the tiles fill, at least one
    QSize picture;    // one stage's picture, as scaled

    qint64 rows() const { return (tiles + columns - 1) / columns; }
    // In 64 bits, so that a row too big to make can be told before anything is made.
    qint64 width() const {
        return std::max<qint64>(kLeastWidth, kGap + qint64(columns) * (picture.width() + kGap));
    }
    // One row of tiles as it is drawn: the gap above its pictures, where their frames stand, the
    // pictures and their names.
    int rowHeight() const { return kGap + picture.height() + kLabelSpace + kLabelHeight; }
    qint64 rowPixels() const { return width() * rowHeight(); }

    // The first page holds the caption band above its rows; every page ends on a gap.
    int captionBandHeight() const { return kCaptionHeight - kGap; }
    int rowsOnFirstPage() const { return rowsBelow(captionBandHeight()); }
    int rowsOnLaterPage() const { return rowsBelow(0); }
    int pages() const {
        const qint64 later = std::max<qint64>(0, rows() - rowsOnFirstPage());
        return 1 + int((later + rowsOnLaterPage() - 1) / rowsOnLaterPage());
    }
    // Page numbers count from 1; rows and tiles from 0.
    int firstRowOf(int page) const {
        return page == 1 ? 0 : rowsOnFirstPage() + (page - 2) * rowsOnLaterPage();
    }
    int rowsOn(int page) const {
        const qint64 left = rows() - firstRowOf(page);
        return int(std::min<qint64>(left, page == 1 ? rowsOnFirstPage() : rowsOnLaterPage()));
    }
    int pageHeight(int page) const {
        return (page == 1 ? captionBandHeight() : 0) + rowsOn(page) * rowHeight() + kGap;
    }
    int pageOf(int index) const {
        const int row = index / columns;
        return row < rowsOnFirstPage() ? 1 : 2 + (row - rowsOnFirstPage()) / rowsOnLaterPage();
    }

    // In a row of tiles.
    QPoint pictureInRow(int column) const {
        return {kGap + column * (picture.width() + kGap), kGap};
    }
    QRect labelInRow(int column) const {
        const QPoint at = pictureInRow(column);
        return {at.x(), at.y() + picture.height() + kLabelSpace, picture.width(), kLabelHeight};
    }
    // On its page; only for a row whose pixels fit in an int.
    QPoint pictureAt(int index) const {
        const int page = pageOf(index);
        const int top = (page == 1 ? captionBandHeight() : 0) +
                        (index / columns - firstRowOf(page)) * rowHeight();
        return pictureInRow(index % columns) + QPoint(0, top);
    }
    QRect labelAt(int index) const {
        return labelInRow(index % columns).translated(0, pictureAt(index).y() - kGap);
    }
    // Clear of the gap above the first row, where a tile's frame may stand.
    QRect captionRect() const { return {kGap, 0, int(width()) - 2 * kGap, captionBandHeight()}; }

  private:
    int rowsBelow(int top) const {
        return std::max(1, (kMostPageHeight - top - kGap) / rowHeight());
    }
};

// The layout of `tiles` stage pictures scaled to fit maxSide, at most `columns` to a row.
SheetLayout sheetLayout(int tiles, int columns, int maxSide);

}  // namespace quorl
