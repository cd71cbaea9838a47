#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

namespace quorl {

// An image control: shows its picture at 1:1 and reports the mouse in its own pixels.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);

    void setImage(const QImage* image);
    const QImage* image() const { return mImage; }

    // Thin outlines drawn over the picture on the screen, never into it: a fixed frame, and the
    // cell of cellSize pixels under the pointer while the pointer is over the view (0: none).
    void setFrame(std::optional<QRect> frame);
    void outlineCellUnderPointer(int cellSize) { mCellSize = cellSize; }
    std::optional<QRect> frame() const { return mFrame; }
    std::optional<QRect> pointerCell() const { return mPointerCell; }

    static constexpr QColor kFrameColor{255, 0, 0};
    static constexpr QColor kPointerCellColor{255, 255, 0};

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
    void leaveEvent(QEvent* event) override;

  private:
    void outlineCellAt(QPoint pixel);
    void setPointerCell(std::optional<QRect> cell);

    const QImage* mImage = nullptr;
    std::optional<QRect> mFrame;
    int mCellSize = 0;
    std::optional<QRect> mPointerCell;
};

}  // namespace quorl
