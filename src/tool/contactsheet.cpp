#include "tool/contactsheet.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "stage/utf8.h"
#include "tool/picturefit.h"
#include "tool/terminaltext.h"

namespace quorl {
namespace {

constexpr QRgb kText = 0xFFEBEBEB;
constexpr int kLabelPixels = 11;
// A label that has to keep more than its tile's width, to be told from another, is drawn
// narrower, down to this; past it the rest is cut.
constexpr int kSmallestLabelPixels = 7;

QFont fontOfPixels(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    // Light hinting, as desktops set it by default, named here so that a system whose font
    // settings Qt cannot read draws the same.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void drawText(QPainter& painter, const QRect& rect, const QString& text, int alignment) {
    painter.setPen(QColor::fromRgb(kText));
    painter.drawText(rect, alignment | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace

QString labelText(std::string_view name) {
    QString text;
    while (!name.empty()) {
        const std::size_t length = utf8SequenceLength(name);
        const auto byte = static_cast<unsigned char>(name.front());
        if (length == 0 || isControlByte(byte) || byte == '\\') {
            std::string escape;
            appendByteEscape(escape, byte);
            text += QString::fromLatin1(escape);
            name.remove_prefix(1);
        } else {
            text += QString::fromUtf8(name.data(), static_cast<qsizetype>(length));
            name.remove_prefix(length);
        }
    }
    return text;
}

QFont sheetLabelFont() {
    return fontOfPixels(kLabelPixels);
}

ContactSheetRow::ContactSheetRow(const SheetLayout& layout, int maxSide)
    : mLayout(layout),
      mMaxSide(maxSide),
      mImage(int(layout.width()), layout.rowHeight(), QImage::Format_RGB32),
      mLabelFont(sheetLabelFont()) {
    clear();
}

void ContactSheetRow::clear() {
    mImage.fill(QColor::fromRgb(kBackground));
}

void ContactSheetRow::addStage(int column, const QString& label, const QImage& picture,
                               bool broken) {
    drawFittedPicture(mImage, mLayout.pictureInRow(column), picture, mMaxSide);
    QPainter painter(&mImage);
    if (broken) drawFrame(painter, column);
    drawLabel(painter, column, label);
}

void ContactSheetRow::addUnreadable(int column, const QString& label) {
    const QRect tile(mLayout.pictureInRow(column), mLayout.picture);
    QPainter painter(&mImage);
    painter.fillRect(tile, QColor::fromRgb(kEmpty));
    painter.setPen(QPen(QColor::fromRgb(kMark), 2));
    painter.drawLine(tile.topLeft(), tile.bottomRight());
    painter.drawLine(tile.bottomLeft(), tile.topRight());
    drawFrame(painter, column);
    drawLabel(painter, column, label);
}

void ContactSheetRow::drawFrame(QPainter& painter, int column) {
    const QRect around = QRect(mLayout.pictureInRow(column), mLayout.picture)
                             .adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
    // A frame of kFrameWidth pixels inside `around`, none of it over the picture.
    const QColor mark = QColor::fromRgb(kMark);
    painter.fillRect(QRect(around.topLeft(), QSize(around.width(), kFrameWidth)), mark);
    painter.fillRect(
        QRect(around.left(), around.bottom() - kFrameWidth + 1, around.width(), kFrameWidth), mark);
    painter.fillRect(QRect(around.topLeft(), QSize(kFrameWidth, around.height())), mark);
    painter.fillRect(
        QRect(around.right() - kFrameWidth + 1, around.top(), kFrameWidth, around.height()), mark);
}

void ContactSheetRow::drawLabel(QPainter& painter, int column, const QString& label) {
    const QRect rect = mLayout.labelInRow(column);
    QFont font = mLabelFont;
    const int needed = QFontMetrics(font).horizontalAdvance(label);
    if (needed > rect.width()) {
        font.setPixelSize(std::max(kSmallestLabelPixels, kLabelPixels * rect.width() / needed));
    }
    painter.setFont(font);
    drawText(painter, rect, label, Qt::AlignHCenter);
}

QImage sheetBand(const SheetLayout& layout, int height) {
    QImage band(int(layout.width()), height, QImage::Format_RGB32);
    band.fill(QColor::fromRgb(ContactSheetRow::kBackground));
    return band;
}

QImage captionBand(const SheetLayout& layout, const QString& caption) {
    QImage band = sheetBand(layout, layout.captionBandHeight());
    QPainter painter(&band);
    painter.setFont(fontOfPixels(13));
    const QRect rect = layout.captionRect();
    drawText(painter, rect,
             painter.fontMetrics().elidedText(caption, Qt::ElideMiddle, rect.width(),
                                              Qt::TextSingleLine),
             Qt::AlignLeft);
    return band;
}

}  // namespace quorl
