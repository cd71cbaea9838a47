#include "partsheets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStringEncoder>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "parttiles.h"
#include "stage/partcodes.h"

namespace quorl::artgen {

namespace {

QFont labelFont() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(10);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The face found is asked for its own names: fontconfig gives the family in the user's language
    // ("IPA Pゴシック" under Japanese), but the name table holds the English one in every locale.
    const QByteArray names = QRawFont::fromFont(font).fontTable("name");
    const QByteArray family = QStringEncoder(QStringConverter::Utf16BE).encode(font.family());
    if (!names.contains(family)) {
        throw std::runtime_error("font IPAPGothic not found (install fonts-ipafont-gothic)");
    }
    return font;
}

QString paletteLabel(int code) {
    switch (code) {
        case part::kEntrance:
            return QStringLiteral("入り口");
        case part::kNormalWall:
            return QStringLiteral("通常壁");
        case part::kExitWall:
            return QStringLiteral("出口壁");
        case part::kKeyWall:
            return QStringLiteral("カギ壁");
        default:
            return {};
    }
}

// White text on a darkened band along the bottom of the tile reads on every tile colour. The
// text is filled as glyph outlines by the painter's own antialiasing, so the user's fontconfig
// choices (hinting, antialiasing, subpixel order) never reach the committed pictures. A label
// wider than the tile less a margin on each side is narrowed, not made lower: the labels of tiles
// side by side stay apart and keep the height they are read at.
void drawLabel(QImage& tile, const QString& text, const QFont& font) {
    constexpr qreal kSideMargin = 3;
    const QRawFont raw = QRawFont::fromFont(font);
    for (const QChar ch : text) {
        if (!raw.supportsCharacter(ch)) {
            throw std::runtime_error("label font lacks a character of " + text.toStdString());
        }
    }
    QPainter p(&tile);
    const QRect band(0, tile.height() - 11, tile.width(), 11);
    p.fillRect(band, QColor(0, 0, 0, 200));
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    const qreal narrowing = std::min(1.0, (band.width() - 2 * kSideMargin) / advance);
    // Centred on whole pixels, as text drawing places it.
    const QPointF origin(
        std::round(band.left() + (band.width() - advance * narrowing) / 2),
        std::round(band.top() + (band.height() - metrics.height()) / 2 + metrics.ascent()));
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, text);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(QTransform::fromTranslate(origin.x(), origin.y()).scale(narrowing, 1).map(outline),
               Qt::white);
}

}  // namespace

QImage partSheet(int tileSize, bool labelled) {
    QImage sheet(kTilesAcross * tileSize, kTilesDown * tileSize, QImage::Format_RGB32);
    const QFont font = labelFont();
    QPainter p(&sheet);
    for (int code = 0; code < kTileCount; ++code) {
        QImage tile = partTile(code, tileSize);
        if (labelled && !paletteLabel(code).isEmpty()) drawLabel(tile, paletteLabel(code), font);
        p.drawImage((code % kTilesAcross) * tileSize, (code / kTilesAcross) * tileSize, tile);
    }
    return sheet;
}

}  // namespace quorl::artgen
