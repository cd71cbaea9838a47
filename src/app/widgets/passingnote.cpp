#include "app/widgets/passingnote.h"

namespace quorl {

PassingNote::PassingNote(QWidget* standsFor, const QRect& place, QWidget* parent)
    : QLabel(parent), mStandsFor(standsFor) {
    setGeometry(place);
    setTextFormat(Qt::PlainText);  // a file name is never markup
    hide();
    mTimer.setSingleShot(true);
    mTimer.setInterval(kShownFor);
    connect(&mTimer, &QTimer::timeout, this, &PassingNote::end);
}

void PassingNote::say(const QString& message, const QString& name) {
    const int room = width() - fontMetrics().horizontalAdvance(message.arg(QString()));
    setText(message.arg(fontMetrics().elidedText(name, Qt::ElideMiddle, room)));
    mStandsFor->hide();
    show();
    mTimer.start();
}

void PassingNote::end() {
    mTimer.stop();
    hide();
    mStandsFor->show();
}

}  // namespace quorl
