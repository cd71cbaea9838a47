#pragma once

class QWidget;

namespace quorl {

// Discards the keyboard and mouse input pending for the window of the given control and its
// child controls, so that a stray click or key left over from a dialog reaches nothing.
void FlushInput(QWidget* control);

}  // namespace quorl
