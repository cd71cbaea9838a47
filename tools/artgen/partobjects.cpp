#include "partobjects.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "shading.h"

namespace quorl::artgen {

void drawFace(QPainter& p) {
    const QPointF centre(10, 10.8);
    QRadialGradient skin(QPointF(8.2, 9), 8.5);
    skin.setColorAt(0, QColor(255, 226, 190));
    skin.setColorAt(1, QColor(226, 160, 110));
    p.setPen(QPen(QColor(90, 50, 20), 0.8));
    p.setBrush(skin);
    p.drawEllipse(centre, 7.6, 7.4);

    // Hair: the top of the head with a fringe cut in two curves.
    QPainterPath hair;
    hair.moveTo(2.6, 10.2);
    hair.cubicTo(2.0, 1.6, 18.0, 1.6, 17.4, 10.2);
    hair.cubicTo(15.4, 6.4, 12.2, 6.2, 10.0, 7.8);
    hair.cubicTo(8.0, 6.0, 4.4, 6.6, 2.6, 10.2);
    p.setBrush(QColor(110, 60, 25));
    p.drawPath(hair);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(7.4, 11.0), 1.1, 1.5);
    p.drawEllipse(QPointF(12.6, 11.0), 1.1, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7.8, 10.5), 0.45, 0.45);
    p.drawEllipse(QPointF(13.0, 10.5), 0.45, 0.45);
    p.setBrush(QColor(255, 130, 130, 150));
    p.drawEllipse(QPointF(5.4, 13.4), 1.4, 0.9);
    p.drawEllipse(QPointF(14.6, 13.4), 1.4, 0.9);

    QPainterPath mouth;
    mouth.moveTo(7.6, 14.2);
    mouth.quadTo(10, 16.8, 12.4, 14.2);
    p.setPen(QPen(QColor(170, 30, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void drawKey(QPainter& p) {
    QPainterPath key;
    key.addEllipse(QPointF(5.6, 10), 4.4, 4.4);
    key.addRect(9.0, 8.6, 9.6, 2.8);
    key.addRect(12.4, 11.0, 1.8, 3.4);
    key.addRect(15.6, 11.0, 2.2, 4.2);
    key = key.simplified();
    QPainterPath hole;
    hole.addEllipse(QPointF(5.0, 10), 1.8, 1.8);
    key = key.subtracted(hole);

    QLinearGradient gold(0, 5.6, 0, 15.2);
    gold.setColorAt(0, QColor(255, 240, 140));
    gold.setColorAt(0.5, QColor(236, 186, 30));
    gold.setColorAt(1, QColor(170, 112, 10));
    p.setPen(QPen(QColor(96, 60, 0), 0.8));
    p.setBrush(gold);
    p.drawPath(key);
}

void drawBarrel(QPainter& p, QColor colour) {
    QPainterPath body;
    body.moveTo(5.6, 2.4);
    body.lineTo(14.4, 2.4);
    body.quadTo(17.6, 10, 14.4, 17.6);
    body.lineTo(5.6, 17.6);
    body.quadTo(2.4, 10, 5.6, 2.4);

    QLinearGradient shade(3.2, 0, 16.8, 0);
    shade.setColorAt(0, colour.darker(230));
    shade.setColorAt(0.32, colour.lighter(135));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1, colour.darker(260));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(body);

    p.save();
    p.setClipPath(body);
    QLinearGradient hoopShade(3.2, 0, 16.8, 0);
    hoopShade.setColorAt(0, QColor(40, 40, 40));
    hoopShade.setColorAt(0.32, QColor(200, 200, 200));
    hoopShade.setColorAt(1, QColor(30, 30, 30));
    p.setBrush(hoopShade);
    p.drawRect(QRectF(0, 4.6, 20, 1.6));
    p.drawRect(QRectF(0, 13.8, 20, 1.6));
    p.setPen(QPen(colour.darker(200), 0.5));
    p.drawLine(QPointF(8.2, 2.4), QPointF(7.6, 17.6));
    p.drawLine(QPointF(11.8, 2.4), QPointF(12.4, 17.6));
    p.restore();

    p.setPen(QPen(colour.darker(300), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setBrush(colour.lighter(120));
    p.drawEllipse(QRectF(5.6, 1.4, 8.8, 2.2));
}

void drawBomb(QPainter& p) {
    QRadialGradient shell(QPointF(7.4, 9.4), 8, QPointF(7.0, 9.0));
    shell.setColorAt(0, QColor(170, 170, 190));
    shell.setColorAt(0.35, QColor(60, 60, 78));
    shell.setColorAt(1, QColor(8, 8, 14));
    p.setPen(QPen(QColor(120, 120, 140), 0.7));
    p.setBrush(shell);
    p.drawEllipse(QPointF(9.2, 11.6), 6.6, 6.6);

    p.save();
    p.translate(13.6, 5.6);
    p.rotate(45);
    p.setBrush(QColor(140, 140, 150));
    p.drawRect(QRectF(-1.8, -1.4, 3.6, 2.6));
    p.restore();

    QPainterPath fuse;
    fuse.moveTo(14.4, 4.6);
    fuse.quadTo(15.2, 1.8, 17.2, 2.8);
    p.setPen(QPen(QColor(200, 160, 90), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fuse);

    QRadialGradient spark(QPointF(17.4, 2.8), 2.6);
    spark.setColorAt(0, QColor(255, 255, 210));
    spark.setColorAt(0.45, QColor(255, 200, 40));
    spark.setColorAt(1, QColor(255, 80, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spark);
    p.drawEllipse(QPointF(17.4, 2.8), 2.6, 2.6);
}

void drawQuestionMark(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(6.6, 7.4);
    hook.cubicTo(6.6, 3.0, 13.4, 3.0, 13.4, 7.0);
    hook.cubicTo(13.4, 9.6, 10.0, 9.6, 10.0, 12.6);
    for (const auto& [colour, width] :
         {std::pair{QColor(Qt::black), 4.4}, std::pair{QColor(Qt::white), 2.4}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(10, 16.2), width / 2 + 0.1, width / 2 + 0.1);
    }
}

}  // namespace quorl::artgen
