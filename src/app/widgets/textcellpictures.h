#pragma once

#include <QCache>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

class QTreeView;

namespace quorl {

// Paints a column whose cells hold a handful of fixed texts (a file list's types) from a picture of
// each cell kept as the view's own delegate paints it. Shaping a text in a face that lacks its
// script falls back to another face at every paint, the dearest part of a repainted row. A cell the
// picture cannot show exactly (one with an icon, a check box or a background of its own, a brush
// that depends on where it falls, a turned or scaled painter) is painted as usual. A change of the
// view's style, palette or font forgets the pictures.
class TextCellPictures : public QStyledItemDelegate {
  public:
    explicit TextCellPictures(QTreeView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // What a cell's picture depends on beside its index's roles, which the option holds.
    struct Look {
        QString text;
        QSize size;
        int state;
        int features;
        int alignment;
        int elideMode;
        int position;
        Qt::LayoutDirection direction;
        QPalette::ColorGroup colorGroup;
        qint64 palette;
        QString font;
        qreal pixelRatio;
        bool operator==(const Look&) const = default;
    };

  private:
    QPixmap pictureOf(const QStyleOptionViewItem& option, const QModelIndex& index, QSize pixels,
                      qreal ratio) const;

    QTreeView& mView;
    // In device pixels: a few hundred cells of a list's row height.
    mutable QCache<Look, QPixmap> mPictures{1 << 20};
};

size_t qHash(const TextCellPictures::Look& look, size_t seed = 0);

}  // namespace quorl
