#include "fileicon.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "emblem.h"

namespace quorl::artgen {

QImage stageFileIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 32.0;
    // Designed on a 32-unit square; the outline stays at least a pixel wide at 16 pixels.
    const double fold = 7;
    const QRectF sheet(5.5, 1.5, 21, 29);
    QPainterPath outline;
    outline.moveTo(sheet.left(), sheet.top());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.right(), sheet.bottom());
    outline.lineTo(sheet.left(), sheet.bottom());
    outline.closeSubpath();
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();

    p.save();
    p.scale(unit, unit);
    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0, QColor(252, 252, 248));
    paper.setColorAt(1, QColor(222, 222, 214));
    const QPen edge(QColor(96, 96, 96), std::max(1.0, 0.6 * unit) / unit);
    p.setPen(edge);
    p.setBrush(paper);
    p.drawPath(outline);
    p.setBrush(QColor(196, 196, 188));
    p.drawPath(corner);
    p.restore();

    // The emblem drawn at its own pixel size, so that its tiles stay crisp.
    const int emblemSize = static_cast<int>(std::lround(18 * unit));
    p.drawImage(QPointF(std::round(7 * unit), std::round(11 * unit)), emblem(emblemSize));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quorl::artgen
