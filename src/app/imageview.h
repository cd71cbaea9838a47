#pragma once

#include <QImage>
#include <QWidget>

namespace quorl {

// An image control: shows its picture at 1:1 and reports the mouse in its own pixels.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);

    void setImage(const QImage* image);
    const QImage* image() const { return mImage; }

  signals:
    // buttons are those held at the moment of the event, as Qt::MouseButtons.
    void mousePressed(Qt::MouseButtons buttons, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);
    void mouseReleased(Qt::MouseButtons buttons, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const QImage* mImage = nullptr;
};

}  // namespace quorl
