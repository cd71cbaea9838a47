#include "tool/contactsheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "stage/utf8.h"
#include "tool/terminaltext.h"

namespace quorl {
namespace {

constexpr QRgb kText = 0xFFEBEBEB;

QFont fontOfPixels(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    // Light hinting, as desktops set it by default, named here so that a system whose font
    // settings Qt cannot read draws the same.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// Text drawn in `rect`, shortened in the middle (a stage name's end tells as much as its start)
// when it does not fit.
void drawFittedText(QPainter& painter, const QRect& rect, const QString& text, int alignment) {
    const QString shown =
        painter.fontMetrics().elidedText(text, Qt::ElideMiddle, rect.width(), Qt::TextSingleLine);
    painter.setPen(QColor::fromRgb(kText));
    painter.drawText(rect, alignment | Qt::AlignVCenter | Qt::TextSingleLine, shown);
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

ContactSheet::ContactSheet(const SheetLayout& layout)
    // 24 bits per pixel, as the file is written: the sheet is the biggest thing the tool holds.
    : mLayout(layout), mImage(int(layout.width()), int(layout.height()), QImage::Format_RGB888) {
    mImage.fill(QColor::fromRgb(kBackground));
}

void ContactSheet::addStage(int index, std::string_view name, const QImage& picture, bool broken) {
    {
        QPainter painter(&mImage);
        painter.drawImage(mLayout.pictureAt(index), picture);
    }
    if (broken) drawFrame(index);
    drawLabel(index, name);
}

void ContactSheet::addUnreadable(int index, std::string_view name) {
    const QRect tile(mLayout.pictureAt(index), mLayout.picture);
    {
        QPainter painter(&mImage);
        painter.fillRect(tile, QColor::fromRgb(kEmpty));
        painter.setPen(QPen(QColor::fromRgb(kMark), 2));
        painter.drawLine(tile.topLeft(), tile.bottomRight());
        painter.drawLine(tile.bottomLeft(), tile.topRight());
    }
    drawFrame(index);
    drawLabel(index, name);
}

void ContactSheet::setCaption(const QString& caption) {
    QPainter painter(&mImage);
    painter.setFont(fontOfPixels(13));
    drawFittedText(painter, mLayout.captionRect(), caption, Qt::AlignLeft);
}

void ContactSheet::drawFrame(int index) {
    const QRect around = QRect(mLayout.pictureAt(index), mLayout.picture)
                             .adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
    QPainter painter(&mImage);
    // A frame of kFrameWidth pixels inside `around`, none of it over the picture.
    const QColor mark = QColor::fromRgb(kMark);
    painter.fillRect(QRect(around.topLeft(), QSize(around.width(), kFrameWidth)), mark);
    painter.fillRect(
        QRect(around.left(), around.bottom() - kFrameWidth + 1, around.width(), kFrameWidth), mark);
    painter.fillRect(QRect(around.topLeft(), QSize(kFrameWidth, around.height())), mark);
    painter.fillRect(
        QRect(around.right() - kFrameWidth + 1, around.top(), kFrameWidth, around.height()), mark);
}

void ContactSheet::drawLabel(int index, std::string_view name) {
    QPainter painter(&mImage);
    painter.setFont(fontOfPixels(11));
    drawFittedText(painter, mLayout.labelAt(index), labelText(name), Qt::AlignHCenter);
}

}  // namespace quorl
