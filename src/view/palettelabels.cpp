#include "view/palettelabels.h"

#include <QFontMetrics>
#include <QPainter>

#include "view/tilegeometry.h"

namespace quorl {
namespace {

// The art darkens a label's band to about a fifth of the picture beneath, and writes in light
// grey.
const QColor kBandShade(0, 0, 0, 200);
const QColor kLabelColour(0xC9, 0xC3, 0xC6);
constexpr int kLargestLabelPixels = 9;
constexpr int kSmallestLabelPixels = 6;

// The tile as the palette would show it without a label: the strip's picture at palette size.
QImage unlabelledTile(const TileArt& art, int column, int row) {
    const PixelRect source = stripTileRect(column, row);
    return art.strip.copy(source.left, source.top, kTileSize, kTileSize)
        .scaled(kPaletteTileSize, kPaletteTileSize, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation);
}

// A column of the band's own on either side keeps the label off its neighbours.
constexpr int kLabelRoom = kPaletteTileSize - 2;

// The label at the largest size up to kLargestLabelPixels that fits the band's width, cut short
// with "…" where even the smallest does not.
QString fitLabel(QFont& font, const QString& label) {
    for (int pixels = kLargestLabelPixels; pixels >= kSmallestLabelPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(label) <= kLabelRoom) return label;
    }
    return QFontMetrics(font).elidedText(label, Qt::ElideRight, kLabelRoom);
}

}  // namespace

QImage paletteLabelledIn(const TileArt& art, const std::array<QString, 4>& labels, QFont font) {
    QImage palette = art.palette.copy();
    QPainter painter(&palette);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int column = kLabelledPaletteCodes[i] % 10;
        const int row = kLabelledPaletteCodes[i] / 10;
        const PixelRect tile = paletteTileRect(column, row);
        const QRect band(tile.left, tile.top + kPaletteLabelTop, kPaletteTileSize,
                         kPaletteLabelHeight);
        painter.drawImage(band.topLeft(), unlabelledTile(art, column, row),
                          QRect(0, kPaletteLabelTop, kPaletteTileSize, kPaletteLabelHeight));
        painter.fillRect(band, kBandShade);
        const QString label = fitLabel(font, labels[i]);
        painter.setFont(font);
        painter.setPen(kLabelColour);
        painter.drawText(band.adjusted(1, 0, -1, 0), Qt::AlignCenter, label);
    }
    return palette;
}

}  // namespace quorl
