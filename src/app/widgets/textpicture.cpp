#include "app/widgets/textpicture.h"

#include <QEvent>
#include <QStyle>

namespace quorl {

TextPictures::TextPictures(QWidget& widget) : mWidget(widget) {
    widget.installEventFilter(this);
    // Each picture holds the widget's background under its text: nothing behind the widget is
    // painted first, and the picture is copied rather than blended.
    widget.setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TextPictures::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::ScreenChangeInternal:
            mPictures.clear();
            break;
        default:
            break;
    }
    return false;
}

void TextPictures::paint(QPainter& painter, const QString& text,
                         const std::function<void(QPainter&)>& draw) {
    auto known = mPictures.constFind(text);
    if (known == mPictures.cend()) {
        if (mPictures.size() >= kKept) mPictures.clear();
        const qreal ratio = mWidget.devicePixelRatioF();
        QPixmap picture(mWidget.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        // The colour keeps the picture free of alpha, so that it is copied; the brush then paints
        // any pattern the style gives.
        const QBrush background = mWidget.palette().brush(mWidget.backgroundRole());
        picture.fill(background.color());
        QPainter onPicture(&picture);
        onPicture.fillRect(QRect(QPoint(), mWidget.size()), background);
        onPicture.setFont(mWidget.font());
        onPicture.setPen(mWidget.palette().color(mWidget.foregroundRole()));
        onPicture.setLayoutDirection(mWidget.layoutDirection());
        draw(onPicture);
        onPicture.end();
        known = mPictures.insert(text, picture);
    }
    painter.drawPixmap(0, 0, *known);
}

TextPictureLabel::TextPictureLabel(QWidget* parent) : QLabel(parent) {}

void TextPictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    mPictures.paint(painter, text(), [this](QPainter& onPicture) {
        // As QLabel draws its plain text.
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                          (wordWrap() ? Qt::TextWordWrap : 0);
        style()->drawItemText(&onPicture, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
    });
}

}  // namespace quorl
