#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace quorl {

// A line that stands for a few seconds in the place of another control, which it hides meanwhile:
// the window has no status line, and a box to click away would be too much for a done deed.
class PassingNote : public QLabel {
    Q_OBJECT
  public:
    static constexpr std::chrono::milliseconds kShownFor{4000};

    PassingNote(QWidget* standsFor, const QRect& place, QWidget* parent);

    // Shows message with its %1 replaced by name, which is shortened in the middle where the whole
    // line would not fit, and ends it after kShownFor, or at once on the next say.
    void say(const QString& message, const QString& name);
    // Gives the place back to the control it stands for.
    void end();
    const QTimer& timer() const { return mTimer; }

  private:
    QWidget* mStandsFor;
    QTimer mTimer;
};

}  // namespace quorl
