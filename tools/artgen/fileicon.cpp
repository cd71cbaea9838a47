#include "fileicon.h"

#include <QPainterPath>
#include <cmath>

#include "emblem.h"
#include "glyphs.h"

namespace quorl::artgen {

QImage stageFileIcon(int size) {
    return transparentPicture(size, 32, [size](QPainter& p) {
        const double unit = size / 32.0;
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

        QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
        paper.setColorAt(0, QColor(252, 252, 248));
        paper.setColorAt(1, QColor(222, 222, 214));
        // The outline stays at least a pixel wide at 16 pixels.
        p.setPen(QPen(QColor(96, 96, 96), std::max(1.0, 0.6 * unit) / unit));
        p.setBrush(paper);
        p.drawPath(outline);
        p.setBrush(QColor(196, 196, 188));
        p.drawPath(corner);

        // The emblem drawn at its own pixel size, so that its tiles stay crisp.
        p.resetTransform();
        const int emblemSize = static_cast<int>(std::lround(18 * unit));
        p.drawImage(QPointF(std::round(7 * unit), std::round(11 * unit)), emblem(emblemSize));
    });
}

}  // namespace quorl::artgen
