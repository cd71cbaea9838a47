#include "app/imageview.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorl {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setImage(const QImage* image) {
    mImage = image;
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    if (!mImage) return;
    QPainter painter(this);
    painter.drawImage(event->rect(), *mImage, event->rect());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mousePressed(event->buttons(), p.x(), p.y());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMoved(event->buttons(), p.x(), p.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseReleased(event->buttons(), p.x(), p.y());
}

}  // namespace quorl
