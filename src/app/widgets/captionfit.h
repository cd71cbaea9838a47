#pragma once

#include <QAbstractButton>
#include <QLabel>

namespace quorl {

// Captions grow to the right to fit their text, as a stage author's file name may be long.
inline void fitCaptionWidth(QLabel* label) {
    const int needed = label->sizeHint().width();
    if (needed > label->width()) label->resize(needed, label->height());
}

// A caption that must stay within its place, between controls on either side: centred, and in a
// smaller size of its font where the layout's font leaves less than two pixels clear of each edge
// (and one more for a letter that reaches past its advance).
void fitCaptionFont(QLabel* label);

// An English caption keeps to its control's place, whose size is the window's layout: where it is
// wider than the room inside the control's frame, it takes a smaller size of the control's font
// that fits it whole, and where none does, it ends in "…" there. A caption that fits, and every
// Japanese one, is shown as it is, in the control's own font.
void setFittingCaption(QAbstractButton* button, const QString& caption);
void setFittingCaption(QLabel* label, const QString& caption);

}  // namespace quorl
