#include "app/widgets/elidedlabel.h"

#include <QPainter>

namespace quorl {

ElidedLabel::ElidedLabel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    if (text == mText) return;
    mText = text;
    update();
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(mText, Qt::ElideRight, width());
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    mPictures.paint(painter, mText, [this](QPainter& onPicture) {
        onPicture.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           shownText());
    });
}

}  // namespace quorl
