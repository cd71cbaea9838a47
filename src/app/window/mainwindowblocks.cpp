// The ToPaste button: arming a paste and showing whether one is armed.
#include <QPalette>

#include "app/widgets/captionfit.h"
#include "app/window/mainwindow.h"

namespace quorl {

void TMEdit::ToPasteClick() {
    mBlocks.armPaste();
}

void TMEdit::showPasteButton(bool armed) {
    updateCommandButtons();
    setFittingCaption(ToPaste, armed ? tr("貼込み中") : tr("貼込み"));
    QPalette palette = ToPaste->palette();
    const QColor text = armed ? Qt::red : Qt::black;
    palette.setColor(QPalette::Active, QPalette::ButtonText, text);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
    ToPaste->setPalette(palette);
}

}  // namespace quorl
