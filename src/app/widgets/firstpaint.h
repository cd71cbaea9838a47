#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace quorl {

// Runs work once, right after the widget's first paint, so that what the window does not need in
// order to show itself never holds up its first drawing; or after `patience` where no paint
// comes first (a window that starts minimised is not painted until it is restored).
void runAfterFirstPaint(QWidget* widget, std::function<void()> work,
                        std::chrono::milliseconds patience);

}  // namespace quorl
