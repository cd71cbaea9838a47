#include "tool/picturefit.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "view/mapview.h"

namespace quorl {

QSize fittedSize(QSize size, int maxSide) {
    if (std::max(size.width(), size.height()) <= maxSide) return size;
    return size.scaled(maxSide, maxSide, Qt::KeepAspectRatio);
}

QImage fittedPicture(const QImage& picture, int maxSide) {
    const QSize fitted = fittedSize(picture.size(), maxSide);
    if (fitted == picture.size()) return picture;
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawFittedPicture(QImage& target, QPoint at, const QImage& picture, int maxSide) {
    const QSize fitted = fittedSize(picture.size(), maxSide);
    // Below half its size QImage averages the picture's pixels, which the painter does not:
    // then its picture is taken, small as it is, and copied.
    const bool averaged =
        fitted.width() * 2 < picture.width() || fitted.height() * 2 < picture.height();
    if (fitted == picture.size() || averaged) {
        const QImage scaled = fittedPicture(picture, maxSide);
        copyPixels(scaled, 0, 0, target, at.x(), at.y(), scaled.width(), scaled.height());
        return;
    }
    // Fewer rows than Qt's painter shares out among threads.
    constexpr int kBandRows = 64;
    const QTransform scaling = QTransform::fromTranslate(at.x(), at.y())
                                   .scale(qreal(fitted.width()) / picture.width(),
                                          qreal(fitted.height()) / picture.height());
    QPainter painter(&target);
    // As QImage scales smoothly.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int top = 0; top < fitted.height(); top += kBandRows) {
        painter.resetTransform();
        painter.setClipRect(QRect(at.x(), at.y() + top, fitted.width(),
                                  std::min(kBandRows, fitted.height() - top)));
        painter.setTransform(scaling);
        painter.drawImage(QPoint(), picture);
    }
}

}  // namespace quorl
