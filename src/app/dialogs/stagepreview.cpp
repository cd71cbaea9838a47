#include "app/dialogs/stagepreview.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/coretext.h"
#include "app/widgets/namebox.h"
#include "app/widgets/textpicture.h"
#include "app/window/placementverdict.h"
#include "platform/findfile.h"
#include "stage/difficulty.h"
#include "view/tilegeometry.h"

namespace quorl {
namespace {

QString stageFileOf(const QString& path) {
    if (!path.endsWith(QStringLiteral(".DID"), Qt::CaseInsensitive)) return path;
    // The replay plays the stage file of the same name, whatever its case, as the replay button
    // takes it.
    return QString::fromStdString(companionFile(path.toStdString(), ".LVX"));
}

}  // namespace

StagePreview::StagePreview(QWidget* parent)
    : QWidget(parent),
      mMap(TileArt::sharedForScreen()),
      mView(new ImageView(this)),
      mDifficulty(new ElidedLabel(this)),
      mAuthor(new ElidedLabel(this)),
      mVerdict(new TextPictureLabel(this)) {
    setObjectName(QStringLiteral("stagePreview"));
    mView->setFixedSize(kMapViewWidth, kMapViewHeight);
    mView->setImage(&mMap.image());
    mVerdict->setObjectName(QStringLiteral("verdict"));
    mVerdict->setTextFormat(Qt::PlainText);
    mVerdict->setWordWrap(true);
    mVerdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fixed size: a new verdict lays nothing out again, and a long one never pushes the picture.
    mVerdict->setFixedSize(kMapViewWidth, kVerdictLines * mVerdict->fontMetrics().lineSpacing());

    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("Difficulty"), mDifficulty);
    facts->addRow(QStringLiteral("Your Name"), mAuthor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView);
    layout->addLayout(facts);
    layout->addWidget(mVerdict);
    layout->addStretch();
    setFixedWidth(kMapViewWidth);
    blankPicture();
}

void StagePreview::blankPicture() {
    mMap.image().fill(palette().color(QPalette::Window));
    mView->update();
}

void StagePreview::showNothing() {
    if (mShown) blankPicture();
    mShown.reset();
    mDifficulty->setText({});
    mAuthor->setText({});
    mVerdict->clear();
}

void StagePreview::showFile(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        showNothing();
        return;
    }
    try {
        showStage(readStageFile(stageFileOf(path).toStdString(), CellGrid{}, kNameBoxBytes));
    } catch (const std::exception& error) {
        showNothing();
        mVerdict->setText(shownText(error.what()));
    }
}

void StagePreview::showStage(const LoadedStage& stage) {
    const PlacementCounts counts = countPlacements(stage.cells);
    if (!mShown) {
        mMap.redraw(stage.cells);
        mView->update();
    } else {
        const PixelRect changed = mMap.redrawChanged(mShown->cells, stage.cells);
        mView->update(changed.left, changed.top, changed.right - changed.left,
                      changed.bottom - changed.top);
    }
    mDifficulty->setText(QString::fromLatin1(kDifficultyNames[stage.difficulty]));
    if (!mShown || mShown->name != stage.authorName) {
        mAuthor->setText(stage.authorName
                             ? LoadedAuthorName(*stage.authorName, stage.authorNameRest).shown()
                             : QString());
    }
    if (!mShown || mShown->counts != counts) {
        mVerdict->setText(placementVerdict(counts));
    }
    mShown = Shown{stage.cells, stage.authorName, counts};
}

StagePreview* addStagePreview(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!grid || !list) return nullptr;
    auto* preview = new StagePreview;
    // A column of its own, beside every row of the dialog: beside the list alone it would widen
    // the file-name row too, which the dialog repaints at every highlight move.
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    // The list and the detail view share one selection. It follows the keyboard and the mouse, and
    // it also holds the file the dialog opened on, which never becomes the current item.
    QItemSelectionModel* selection = list->selectionModel();
    // The views select whole rows, so one entry highlighted is one range one row high: read
    // without asking each of its cells whether it is selected, as a list of rows would.
    QObject::connect(
        selection, &QItemSelectionModel::selectionChanged, preview, [selection, preview] {
            const QItemSelection chosen = selection->selection();
            const bool one = chosen.size() == 1 && chosen.front().height() == 1;
            preview->showFile(
                one ? chosen.front().topLeft().data(QFileSystemModel::FilePathRole).toString()
                    : QString());
        });
    // The file named in the file-name box at opening shows at once; the list selects it only when
    // the user picks it.
    const QStringList preset = dialog.selectedFiles();
    if (preset.size() == 1 && QFileInfo(preset.front()).isFile()) preview->showFile(preset.front());
    // Room for the pane beside a list as wide as it was, and for the whole pane.
    dialog.resize(dialog.width() + preview->width(),
                  std::max(dialog.height(), dialog.minimumSizeHint().height()));
    return preview;
}

}  // namespace quorl
