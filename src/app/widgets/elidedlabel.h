#pragma once

#include <QString>
#include <QWidget>

#include "app/widgets/textpicture.h"

namespace quorl {

// One line of text that ends in "…" where it is wider than the control, never cut mid-letter.
// Its size does not follow its text, so a new text repaints the line and lays out nothing.
class ElidedLabel : public QWidget {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return mText; }
    // The text as it shows at the control's width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString mText;
    TextPictures mPictures{*this};
};

}  // namespace quorl
