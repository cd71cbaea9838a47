#pragma once

#include <QImage>
#include <QSize>

namespace quorl {

// The size a picture of `size` takes when scaled down, keeping its shape, to fit `maxSide` pixels
// on its longer side; a picture that already fits is never enlarged.
QSize fittedSize(QSize size, int maxSide);

// The picture scaled down to its fitted size, smoothly: what file managers get as thumbnails.
QImage fittedPicture(const QImage& picture, int maxSide);

// The same picture drawn into `target` at `at`, without a picture of its own in between where Qt
// lets that be: a sheet draws thousands of small pictures, and Qt's painter hands a picture of
// more than 95 rows to threads of its own, which costs more in waking them than the drawing, so
// the rows are painted a band at a time. The picture and the target have the same format.
void drawFittedPicture(QImage& target, QPoint at, const QImage& picture, int maxSide);

}  // namespace quorl
