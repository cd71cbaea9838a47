#pragma once

#include <QWidget>

namespace quorl {

// A white panel inside a black line a window pixel wide, drawn as a style sheet draws such a
// border at every scale, without the style sheet style that a sheet would have Qt make for the
// window (and polish its controls once more for).
class OutlinedPanel : public QWidget {
    Q_OBJECT
  public:
    explicit OutlinedPanel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorl
