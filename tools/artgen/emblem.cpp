#include "emblem.h"

#include <QPainter>
#include <QPainterPath>

#include "partobjects.h"
#include "parttiles.h"

namespace quorl::artgen {

QImage emblem(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double unit = size / 32.0;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(unit, unit, size - 2 * unit, size - 2 * unit), 5 * unit,
                           5 * unit);
    p.setClipPath(outline);
    const QImage floor = floorTile(size / 2);
    for (int i = 0; i < 4; ++i) p.drawImage((i % 2) * size / 2, (i / 2) * size / 2, floor);
    p.setClipping(false);
    p.scale(unit, unit);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 70, 70), 4.4));
    p.drawRoundedRect(QRectF(2.6, 2.6, 26.8, 26.8), 4, 4);
    p.setPen(QPen(QColor(150, 150, 146), 2.6));
    p.drawRoundedRect(QRectF(2.6, 2.6, 26.8, 26.8), 4, 4);
    p.setPen(QPen(QColor(210, 210, 205), 0.8));
    p.drawRoundedRect(QRectF(1.8, 1.8, 28.4, 28.4), 4.6, 4.6);

    p.save();
    p.translate(4.6, 4.2);
    p.scale(0.95, 0.95);
    drawFace(p);
    p.restore();
    p.translate(15.2, 17.6);
    p.scale(0.66, 0.66);
    drawKey(p);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quorl::artgen
