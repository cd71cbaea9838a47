#include "app/widgets/textpicture.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace quorl {

void paintTextPicture(const QWidget& widget, QPainter& painter, const QString& text,
                      const std::function<void(QPainter&)>& draw) {
    if (text.isEmpty()) return;
    const qreal ratio = widget.devicePixelRatioF();
    const QString key = QStringLiteral("quorl text %1x%2 %3 %4 %5 %6 %7 ")
                            .arg(widget.width())
                            .arg(widget.height())
                            .arg(ratio)
                            .arg(widget.palette().cacheKey())
                            .arg(widget.isEnabled())
                            .arg(int(widget.layoutDirection()))
                            .arg(widget.font().key()) +
                        text;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(widget.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setFont(widget.font());
        onPicture.setPen(widget.palette().color(widget.foregroundRole()));
        onPicture.setLayoutDirection(widget.layoutDirection());
        draw(onPicture);
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(0, 0, picture);
}

void TextPictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTextPicture(*this, painter, text(), [this](QPainter& onPicture) {
        // As QLabel draws its plain text.
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                          (wordWrap() ? Qt::TextWordWrap : 0);
        style()->drawItemText(&onPicture, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
    });
}

}  // namespace quorl
