#include "app/widgets/captionfit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/interfacelanguage.h"

namespace quorl {
namespace {

// The gap the styles leave between a button's icon and its caption.
constexpr int kIconGap = 4;
// The smallest size a caption's font is made to fit its place.
constexpr int kSmallestPixelSize = 8;
// The font a control had before its caption was first fitted, for each caption fitted after.
constexpr char kLayoutFont[] = "quorlLayoutFont";

// `font` at the largest pixel size, down to the smallest, at which `text` takes at most `room`.
QFont fontFitting(QFont font, const QString& text, int room) {
    int size = QFontInfo(font).pixelSize();
    font.setPixelSize(size);
    while (QFontMetrics(font).horizontalAdvance(text) > room && size > kSmallestPixelSize) {
        font.setPixelSize(--size);
    }
    return font;
}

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

int captionWidth(const QFont& font, const QWidget* control) {
    return QFontMetrics(font).horizontalAdvance(captionOf(control));
}

QFont layoutFont(QWidget* control) {
    const QVariant kept = control->property(kLayoutFont);
    if (kept.isValid()) return kept.value<QFont>();
    control->setProperty(kLayoutFont, control->font());
    return control->font();
}

template <class Control>
void fitCaption(Control* control, const QString& caption) {
    control->setText(caption);
    if (!windowSpeaksEnglish()) return;
    const QFont font = layoutFont(control);
    control->setFont(font);
    const int room = captionRoom(control);
    if (captionWidth(font, control) <= room) return;
    const QFont smaller = fontFitting(font, captionOf(control), room);
    if (captionWidth(smaller, control) <= room) {
        control->setFont(smaller);
        return;
    }
    control->setText(control->fontMetrics().elidedText(caption, Qt::ElideRight, room));
}

}  // namespace

void fitCaptionFont(QLabel* label) {
    label->setFont(fontFitting(label->font(), label->text(), label->width() - 6));
    label->setAlignment(Qt::AlignCenter);
}

void setFittingCaption(QAbstractButton* button, const QString& caption) {
    fitCaption(button, caption);
}

void setFittingCaption(QLabel* label, const QString& caption) {
    fitCaption(label, caption);
}

}  // namespace quorl
