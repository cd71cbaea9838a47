#pragma once

#include <QImage>
#include <QSize>

namespace quorl {

// The size a picture of `size` takes when scaled down, keeping its shape, to fit `maxSide` pixels
// on its longer side; a picture that already fits is never enlarged.
QSize fittedSize(QSize size, int maxSide);

// The picture scaled down to its fitted size, smoothly: what file managers get as thumbnails.
QImage fittedPicture(const QImage& picture, int maxSide);

}  // namespace quorl
