#pragma once

#include <QLabel>

namespace quorl {

// Captions grow to the right to fit their text, as a stage author's file name may be long.
inline void fitCaptionWidth(QLabel* label) {
    const int needed = label->sizeHint().width();
    if (needed > label->width()) label->resize(needed, label->height());
}

}  // namespace quorl
