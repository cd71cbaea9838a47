#include "app/imageview.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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

namespace {

// The pixel under the pointer: scaled screens report fractions, and a pixel is never rounded up
// into the next cell.
int pixelOf(qreal position) {
    return static_cast<int>(std::floor(position));
}

}  // namespace

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->buttons(), pixelOf(event->position().x()),
                      pixelOf(event->position().y()));
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), pixelOf(event->position().x()),
                    pixelOf(event->position().y()));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->buttons(), pixelOf(event->position().x()),
                       pixelOf(event->position().y()));
}

}  // namespace quorl
