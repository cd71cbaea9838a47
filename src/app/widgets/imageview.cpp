#include "app/widgets/imageview.h"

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

void ImageView::setFrame(std::optional<QRect> frame) {
    if (frame == mFrame) return;
    if (mFrame) update(*mFrame);
    mFrame = frame;
    if (mFrame) update(*mFrame);
}

void ImageView::setPointerCell(std::optional<QRect> cell) {
    if (cell == mPointerCell) return;
    if (mPointerCell) update(*mPointerCell);
    mPointerCell = cell;
    if (mPointerCell) update(*mPointerCell);
}

namespace {

// One pixel wide, along the inside of the rectangle.
void outline(QPainter& painter, const QRect& area, const QColor& color) {
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace

void ImageView::paintEvent(QPaintEvent* event) {
    if (!mImage) return;
    QPainter painter(this);
    painter.drawImage(event->rect(), *mImage, event->rect());
    if (mFrame) outline(painter, *mFrame, kFrameColor);
    if (mPointerCell) outline(painter, *mPointerCell, kPointerCellColor);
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

void ImageView::outlineCellAt(QPoint pixel) {
    if (mCellSize <= 0) return;
    // Only while the pointer is over the view: a drag beyond it goes on reporting moves.
    if (!rect().contains(pixel)) {
        setPointerCell(std::nullopt);
        return;
    }
    setPointerCell(QRect((pixel.x() / mCellSize) * mCellSize, (pixel.y() / mCellSize) * mCellSize,
                         mCellSize, mCellSize));
}

void ImageView::leaveEvent(QEvent* event) {
    setPointerCell(std::nullopt);
    QWidget::leaveEvent(event);
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    outlineCellAt(QPoint(pixelOf(event->position().x()), pixelOf(event->position().y())));
    emit mouseMoved(event->buttons(), pixelOf(event->position().x()),
                    pixelOf(event->position().y()));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->buttons(), pixelOf(event->position().x()),
                       pixelOf(event->position().y()));
}

}  // namespace quorl
