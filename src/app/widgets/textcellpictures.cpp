#include "app/widgets/textcellpictures.h"

#include <QEvent>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QTreeView>

namespace quorl {
namespace {

bool isPlainFill(const QBrush& brush) {
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

// Whether a picture of the cell, made apart and copied to its place, shows what the usual paint
// would there: the same pixels at the same device pixels, over fills that do not depend on where
// they fall.
bool isKeepable(const QStyleOptionViewItem& cell, const QPainter& painter,
                const QWidget& viewport) {
    const QTransform& toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(QRectF(cell.rect));
    constexpr auto kOwnContents =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    const QPalette& palette = cell.palette;
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() &&
           toDevice.m11() > 0 && onDevice == QRectF(onDevice.toRect()) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           !(cell.features & kOwnContents) && cell.backgroundBrush.style() == Qt::NoBrush &&
           // The tree's own column has branches drawn beside its text.
           cell.viewItemPosition != QStyleOptionViewItem::Beginning &&
           cell.viewItemPosition != QStyleOptionViewItem::OnlyOne &&
           viewport.autoFillBackground() &&
           isPlainFill(viewport.palette().brush(viewport.backgroundRole())) &&
           isPlainFill(palette.brush(QPalette::Base)) &&
           isPlainFill(palette.brush(QPalette::AlternateBase)) &&
           isPlainFill(palette.brush(QPalette::Highlight));
}

}  // namespace

TextCellPictures::TextCellPictures(QTreeView& view) : QStyledItemDelegate(&view), mView(view) {
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
}

void TextCellPictures::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const qreal ratio = painter->deviceTransform().m11();
    const QSize pixels = (QSizeF(option.rect.size()) * ratio).toSize();
    if (!isKeepable(cell, *painter, *mView.viewport()) ||
        qsizetype{pixels.width()} * pixels.height() > mPictures.maxCost()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const Look look = {cell.text,
                       option.rect.size(),
                       int(cell.state),
                       int(cell.features),
                       int(cell.displayAlignment),
                       int(cell.textElideMode),
                       int(cell.viewItemPosition),
                       cell.direction,
                       cell.palette.currentColorGroup(),
                       cell.palette.cacheKey(),
                       cell.font.key(),
                       ratio};
    const QPixmap* picture = mPictures.object(look);
    if (!picture) {
        auto* made = new QPixmap(pictureOf(option, index, pixels, ratio));
        mPictures.insert(look, made, qsizetype{pixels.width()} * pixels.height());
        picture = made;
    }
    painter->drawPixmap(option.rect.topLeft(), *picture);
}

// What the tree paints in the cell: the viewport's fill, the row's panel (alternate or selected)
// and the delegate's own paint.
QPixmap TextCellPictures::pictureOf(const QStyleOptionViewItem& option, const QModelIndex& index,
                                    QSize pixels, qreal ratio) const {
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(ratio);
    const QWidget& viewport = *mView.viewport();
    picture.fill(viewport.palette().color(viewport.backgroundRole()));
    QPainter painter(&picture);
    QStyleOptionViewItem atOrigin = option;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    mView.style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &atOrigin, &painter, &mView);
    QStyledItemDelegate::paint(&painter, atOrigin, index);
    return picture;
}

bool TextCellPictures::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
            mPictures.clear();
            break;
        default:
            break;
    }
    return false;
}

size_t qHash(const TextCellPictures::Look& look, size_t seed) {
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.state,
                      look.features, look.palette, look.pixelRatio);
}

}  // namespace quorl
