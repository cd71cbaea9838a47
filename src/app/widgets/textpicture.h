#pragma once

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

namespace quorl {

// A widget's texts as pictures on its background, each drawn once and painted again by a copy. The
// texts of neighbouring stages repeat (six difficulties, the few verdicts a pack's stages share),
// and a text drawn before then costs no shaping and no glyphs drawn once more. A new size, font,
// palette, style, state or direction of the widget forgets them all.
class TextPictures : public QObject {
  public:
    explicit TextPictures(QWidget& widget);

    // Paints text from its picture; draw paints it onto the picture the first time.
    void paint(QPainter& painter, const QString& text, const std::function<void(QPainter&)>& draw);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Enough for every difficulty and a few verdicts; past it, all are drawn afresh.
    static constexpr qsizetype kKept = 16;

    QWidget& mWidget;
    QHash<QString, QPixmap> mPictures;
};

// A label of plain text, without frame or margin, painted from such pictures.
class TextPictureLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TextPictureLabel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TextPictures mPictures{*this};
};

}  // namespace quorl
