#include "app/widgets/outlinedpanel.h"

#include <QPainter>

namespace quorl {

OutlinedPanel::OutlinedPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OutlinedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(Qt::white));
    // Each side a smoothed rectangle a window pixel wide, as a style sheet draws its border: at a
    // scale of 1.5 a screen pixel and a half, where a frame's line would be two whole ones.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal width = this->width();
    const qreal height = this->height();
    painter.drawRect(QRectF(0, height - 1, width, 1));
    painter.drawRect(QRectF(0, 0, 1, height));
    painter.drawRect(QRectF(width - 1, 0, 1, height));
    painter.drawRect(QRectF(0, 0, width, 1));
}

}  // namespace quorl
