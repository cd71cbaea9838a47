#include "app/widgets/captionfit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/interfacelanguage.h"

namespace quorl {
namespace {

// The gap the styles leave between a button's icon and its caption.
constexpr int kIconGap = 4;

QString captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        // A mnemonic's "&" is not drawn; "&&" draws one "&".
        QString text = button->text();
        return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove(QLatin1Char('&'))
            .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return {};
}

QStyleOptionButton buttonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

int captionRoom(const QWidget* control) {
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        const QStyleOptionButton option = buttonOption(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyleOptionButton option = buttonOption(button);
        const int contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        return button->icon().isNull() ? contents
                                       : contents - button->iconSize().width() - kIconGap;
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->contentsRect().width();
    }
    return control->width();
}

int captionWidth(const QWidget* control) {
    return control->fontMetrics().horizontalAdvance(captionOf(control));
}

}  // namespace

void setFittingCaption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    if (!windowSpeaksEnglish() || captionWidth(button) <= captionRoom(button)) return;
    button->setText(button->fontMetrics().elidedText(caption, Qt::ElideRight, captionRoom(button)));
}

void setFittingCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    if (!windowSpeaksEnglish() || captionWidth(label) <= captionRoom(label)) return;
    label->setText(label->fontMetrics().elidedText(caption, Qt::ElideRight, captionRoom(label)));
}

}  // namespace quorl
