#include "app/dialogs/filecolumns.h"

#include <QDateTime>
#include <QEvent>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "app/dialogs/stagefiletypes.h"
#include "app/widgets/textcellpictures.h"

namespace quorl {
namespace {

enum Column { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn };

// Writes the size and date of each entry in the default locale, which the application sets; the
// type comes from the dialog's icon provider. The texts are kept once written, since the view asks
// for them again at every repaint and each date is a conversion to local time; any change the
// file list reports drops them all.
class LocalizedColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setSourceModel(QAbstractItemModel* model) override {
        QIdentityProxyModel::setSourceModel(model);
        const auto forget = [this] { mTexts.clear(); };
        connect(model, &QAbstractItemModel::dataChanged, this, forget);
        connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
        connect(model, &QAbstractItemModel::layoutChanged, this, forget);
        connect(model, &QAbstractItemModel::modelReset, this, forget);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !isRewritten(index.column())) {
            return QIdentityProxyModel::data(index, role);
        }
        return keptTextOf(mapToSource(index));
    }

    // All the roles a view asks of a cell at once, from one step to the file list's entry: the
    // view asks them of every cell at every repaint.
    void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override {
        const QModelIndex entry = mapToSource(index);
        const bool rewritten = isRewritten(index.column());
        for (QModelRoleData& role : roles) {
            role.setData(rewritten && role.role() == Qt::DisplayRole
                             ? QVariant(keptTextOf(entry))
                             : sourceModel()->data(entry, role.role()));
        }
    }

  private:
    static bool isRewritten(int column) { return column == kSizeColumn || column == kDateColumn; }

    const QString& keptTextOf(const QModelIndex& entry) const {
        const auto key = std::pair(entry.internalId(), entry.column());
        auto known = mTexts.constFind(key);
        if (known == mTexts.cend()) known = mTexts.insert(key, textOf(entry));
        return *known;
    }

    QString textOf(const QModelIndex& entry) const {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        if (entry.column() == kDateColumn) {
            return mLocale.toString(files->lastModified(entry), QLocale::ShortFormat);
        }
        return files->isDir(entry) ? QString() : mLocale.formattedDataSize(files->size(entry));
    }

    const QLocale mLocale;
    // By the file list's entry, which lives as long as its row.
    mutable QHash<std::pair<quintptr, int>, QString> mTexts;
};

// The widest of the texts the column may show, with the item's margins, and its heading with the
// heading's margins and sort mark.
int widthFor(const QTreeView& view, int column, const QStringList& samples) {
    const QHeaderView& header = *view.header();
    const QString heading = header.model()->headerData(column, Qt::Horizontal).toString();
    const QStyle& style = *view.style();
    int widest = header.fontMetrics().horizontalAdvance(heading) +
                 4 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) +
                 style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
    const int margins = 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    for (const QString& sample : samples) {
        widest = std::max(widest, view.fontMetrics().horizontalAdvance(sample) + margins);
    }
    return widest;
}

// The type names of the files the dialog lists, found by the extensions of its filters.
QStringList typesListed(const QFileDialog& dialog) {
    QStringList names = {StageFileTypes::folderType()};
    static const QRegularExpression extension(QStringLiteral("\\*(\\.[^ )]+)"));
    for (const QString& filter : dialog.nameFilters()) {
        for (const QRegularExpressionMatch& match : extension.globalMatch(filter)) {
            names << StageFileTypes::typeOfName(match.captured(1));
        }
    }
    return names;
}

// Widens the columns when the detail view shows: only then do its fonts measure as on its screen.
class ColumnWidths : public QObject {
  public:
    ColumnWidths(QTreeView& view, QStringList types) : QObject(&view), mTypes(std::move(types)) {
        view.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) widen(*static_cast<QTreeView*>(watched));
        return false;
    }

  private:
    void widen(QTreeView& view) const {
        const QLocale locale;
        QStringList sizes;
        for (qint64 size :
             {qint64{1023}, (qint64{1} << 20) - 1, (qint64{1} << 30) - 1, (qint64{1} << 40) - 1}) {
            sizes << locale.formattedDataSize(size);
        }
        const QStringList dates = {
            locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
        const std::pair<Column, QStringList> columns[] = {
            {kSizeColumn, sizes}, {kTypeColumn, mTypes}, {kDateColumn, dates}};
        QHeaderView& header = *view.header();
        for (const auto& [column, samples] : columns) {
            header.resizeSection(
                column, std::max(header.sectionSize(column), widthFor(view, column, samples)));
        }
        // The window grows until the last column shows whole beside the name.
        const int missing = header.length() - view.viewport()->width();
        if (missing > 0) {
            QWidget& window = *view.window();
            window.resize(window.width() + missing, window.height());
        }
    }

    QStringList mTypes;
};

}  // namespace

void localizeFileColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* header = view->header();
    // A new model resets the sections; the name column keeps the width the dialog gave it.
    const int nameWidth = header->sectionSize(kNameColumn);
    dialog.setProxyModel(new LocalizedColumns(&dialog));
    header->resizeSection(kNameColumn, nameWidth);
    // Every entry takes one line in one face beside an icon of one size: rows all of one height
    // need no size asked of each row again when the list scrolls.
    view->setUniformRowHeights(true);
    // The types are a few texts in the application's language, which the list's face may lack:
    // each is shaped once, not at every repaint of its row.
    view->setItemDelegateForColumn(kTypeColumn, new TextCellPictures(*view));
    new ColumnWidths(*view, typesListed(dialog));
}

}  // namespace quorl
