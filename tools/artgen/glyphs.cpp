#include "glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "shading.h"

namespace quorl::artgen {

namespace {

constexpr int kGlyph = 16;

}  // namespace

QImage transparentPicture(int size, double design, const std::function<void(QPainter&)>& draw) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / design, size / design);
    draw(p);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage glyph(const std::function<void(QPainter&)>& draw) {
    return transparentPicture(kGlyph, kGlyph, draw);
}

void drawNoEntry(QPainter& p) {
    QRadialGradient red(QPointF(6, 5), 9);
    red.setColorAt(0, QColor(255, 110, 100));
    red.setColorAt(1, QColor(200, 10, 10));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(red);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 6.5, 9, 3));
}

void drawClipboard(QPainter& p) {
    p.setPen(QPen(QColor(90, 55, 20), 1));
    p.setBrush(QColor(182, 120, 56));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1, 1);
    p.setPen(QPen(QColor(130, 130, 130), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 7, 9));
    p.setPen(QPen(QColor(90, 110, 170), 1));
    for (double y : {7.5, 9.5, 11.5}) p.drawLine(QPointF(6, y), QPointF(10, y));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(210, 210, 215));
    p.drawRoundedRect(QRectF(5.5, 1.5, 5, 3), 1, 1);
}

void drawFolder(QPainter& p) {
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(13.5, 5);
    back.lineTo(13.5, 13.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(140, 100, 10), 1));
    p.setBrush(QColor(226, 176, 48));
    p.drawPath(back);
    QPolygonF front({QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
    p.setBrush(QColor(252, 218, 96));
    p.drawPolygon(front);
}

namespace {

void drawPage(QPainter& p, const QRectF& r, bool picture) {
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - 2, r.top());
    page.lineTo(r.right(), r.top() + 2);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setPen(Qt::NoPen);
    if (picture) {
        // A tiny landscape marks the page as a picture rather than text.
        p.setBrush(QColor(110, 170, 240));
        p.drawRect(QRectF(r.left() + 1, r.top() + 2, r.width() - 2, 2.5));
        p.setBrush(QColor(60, 170, 60));
        p.drawRect(QRectF(r.left() + 1, r.top() + 4.5, r.width() - 2, r.height() - 5.5));
        p.setBrush(QColor(230, 60, 40));
        p.drawRect(QRectF(r.left() + 2, r.top() + 3.5, 2, 2));
        return;
    }
    p.setPen(QPen(QColor(120, 140, 200), 1));
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 2) {
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
    }
}

void drawDiskette(QPainter& p, const QRectF& r) {
    QPainterPath body;
    body.moveTo(r.topLeft());
    body.lineTo(r.right() - 1.5, r.top());
    body.lineTo(r.right(), r.top() + 1.5);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    p.setPen(QPen(QColor(16, 28, 80), 1));
    p.setBrush(QColor(44, 76, 168));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(208, 208, 214));
    const double w = r.width();
    p.drawRect(QRectF(r.left() + w * 0.25, r.top() + 0.5, w * 0.5, r.height() * 0.33));
    p.setBrush(QColor(44, 76, 168));
    p.drawRect(QRectF(r.left() + w * 0.55, r.top() + 1, 1, r.height() * 0.22));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + 1.5, r.top() + r.height() * 0.55, w - 3, r.height() * 0.45 - 1));
}

}  // namespace

void drawSave(QPainter& p) {
    drawDiskette(p, QRectF(5.5, 5.5, 10, 10));
    drawPage(p, QRectF(0.5, 0.5, 8, 10), false);
}

void drawMakeBmp(QPainter& p) {
    drawPage(p, QRectF(0.5, 0.5, 7, 8), true);
    drawDiskette(p, QRectF(8.5, 7.5, 7, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 20));
    p.drawRect(QRectF(2.5, 9.5, 2, 3.5));
    p.drawRect(QRectF(2.5, 11, 3.5, 2));
    p.drawPolygon(QPolygonF({QPointF(5.5, 9), QPointF(9, 12), QPointF(5.5, 15)}));
}

void drawPlay(QPainter& p) {
    QLinearGradient green(0, 2, 0, 14);
    green.setColorAt(0, QColor(110, 220, 110));
    green.setColorAt(1, QColor(20, 140, 40));
    p.setPen(QPen(QColor(10, 80, 20), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(green);
    p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(13, 8), QPointF(4.5, 13.5)}));
}

void drawArrow(QPainter& p, double degrees, QColor fill, QColor outline) {
    p.translate(8, 8);
    p.rotate(degrees);
    p.translate(-8, -8);
    p.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPolygon(
        QPolygonF({QPointF(8, 1.5), QPointF(14.5, 8), QPointF(10.5, 8), QPointF(10.5, 14.5),
                   QPointF(5.5, 14.5), QPointF(5.5, 8), QPointF(1.5, 8)}));
}

void drawDoor(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 46, 18));
    p.drawRect(QRectF(2, 1, 12, 15));
    p.setPen(QPen(QColor(60, 32, 10), 1));
    p.setBrush(QColor(170, 104, 46));
    p.drawRect(QRectF(3.5, 2.5, 9, 13.5));
    p.setPen(QPen(QColor(120, 70, 28), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5.5, 4.5, 5, 4));
    p.drawRect(QRectF(5.5, 10.5, 5, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(11.2, 9.6), 1, 1);
}

QImage greyed(const QImage& img) {
    QImage out = img;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int level = 128 + qGray(c) / 3;
            out.setPixel(x, y, qRgba(level, level, level, qAlpha(c)));
        }
    }
    return out;
}

}  // namespace quorl::artgen
