#include "tool/picturefit.h"

#include <algorithm>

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

}  // namespace quorl
