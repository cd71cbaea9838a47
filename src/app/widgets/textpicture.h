#pragma once

#include <QLabel>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>

namespace quorl {

// Paints a widget's text from a picture kept in Qt's pixmap cache under the text, the widget's
// size, font, palette and state; draw paints the text onto the picture the first time. The texts
// of neighbouring stages repeat (six difficulties, the few verdicts a pack's stages share), and a
// text drawn before then costs one copy rather than its shaping and its glyphs once more.
void paintTextPicture(const QWidget& widget, QPainter& painter, const QString& text,
                      const std::function<void(QPainter&)>& draw);

// A label of plain text, without frame or margin, painted from such a picture.
class TextPictureLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorl
