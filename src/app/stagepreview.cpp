#include "app/stagepreview.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QListView>
#include <QSplitter>
#include <QVBoxLayout>
#include <exception>

#include "app/namebox.h"
#include "edit/placement.h"
#include "export/stagepicture.h"
#include "platform/findfile.h"
#include "stage/difficulty.h"
#include "stage/stagefile.h"
#include "view/tilegeometry.h"

namespace quorl {
namespace {

// The name box shows at most kNameBoxLength characters of two bytes at most; one byte more tells
// whether the name goes on, so the box's shortening comes out the same.
constexpr std::size_t kNameBytesShown = 2 * kNameBoxLength + 1;

// The verdict of a stage that breaks no rule, as the check's JSON Lines call it.
const QString kAllRulesHold = QStringLiteral("ok");

QString stageFileOf(const QString& path) {
    if (!path.endsWith(QStringLiteral(".DID"), Qt::CaseInsensitive)) return path;
    // The replay plays the stage file of the same name, whatever its case, as the replay button
    // takes it.
    return QString::fromStdString(companionFile(path.toStdString(), ".LVX"));
}

}  // namespace

StagePreview::StagePreview(QWidget* parent)
    : QWidget(parent),
      mPicture(kMapViewWidth, kMapViewHeight, QImage::Format_RGB888),
      mView(new ImageView(this)),
      mDifficulty(new QLabel(this)),
      mAuthor(new QLineEdit(this)),
      mVerdict(new QLabel(this)) {
    setObjectName(QStringLiteral("stagePreview"));
    mView->setFixedSize(kMapViewWidth, kMapViewHeight);
    mView->setImage(&mPicture);
    mDifficulty->setTextFormat(Qt::PlainText);
    // The name box's own kind of control shows the name as the box would, one line, cut at the
    // right; it only shows, so the keyboard stays with the file list.
    mAuthor->setReadOnly(true);
    mAuthor->setFrame(false);
    QPalette shown = mAuthor->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    mAuthor->setPalette(shown);
    mAuthor->setFocusPolicy(Qt::NoFocus);
    mVerdict->setTextFormat(Qt::PlainText);
    mVerdict->setWordWrap(true);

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
    showNothing();
}

void StagePreview::showNothing() {
    mPicture.fill(palette().color(QPalette::Window));
    mView->update();
    mDifficulty->clear();
    mAuthor->clear();
    mVerdict->clear();
}

void StagePreview::showFile(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        showNothing();
        return;
    }
    try {
        const LoadedStage stage =
            readStageFile(stageFileOf(path).toStdString(), CellGrid{}, kNameBytesShown);
        mPicture = stagePicture(stage.cells);
        mView->update();
        mDifficulty->setText(QString::fromLatin1(kDifficultyNames[stage.difficulty]));
        mAuthor->setText(stage.authorName ? LoadedAuthorName(*stage.authorName).shown()
                                          : QString());
        mAuthor->home(false);
        const std::string broken = brokenPlacementRules(countPlacements(stage.cells));
        mVerdict->setText(broken.empty() ? kAllRulesHold : QString::fromStdString(broken));
    } catch (const std::exception& error) {
        showNothing();
        mVerdict->setText(QString::fromUtf8(error.what()));
    }
}

StagePreview* addStagePreview(QFileDialog& dialog) {
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!splitter || !list) return nullptr;
    auto* preview = new StagePreview;
    splitter->addWidget(preview);
    splitter->setCollapsible(splitter->indexOf(preview), false);
    // The list and the detail view share one selection. It follows the keyboard and the mouse, and
    // it also holds the file the dialog opened on, which never becomes the current item.
    QItemSelectionModel* selection = list->selectionModel();
    QObject::connect(
        selection, &QItemSelectionModel::selectionChanged, preview, [selection, preview] {
            const QModelIndexList rows = selection->selectedRows();
            preview->showFile(rows.size() == 1
                                  ? rows.front().data(QFileSystemModel::FilePathRole).toString()
                                  : QString());
        });
    // Room for the pane beside a list as wide as it was.
    dialog.resize(dialog.width() + preview->width(), dialog.height());
    return preview;
}

}  // namespace quorl
