#include "app/window/mainwindow.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScopeGuard>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "app/apptitle.h"
#include "app/coretext.h"
#include "app/widgets/captionfit.h"
#include "app/window/fileerror.h"
#include "app/window/windowpalette.h"
#include "app/window/windowplacement.h"
#include "edit/commandbuttons.h"
#include "edit/historysteps.h"
#include "edit/recentfolders.h"
#include "edit/session.h"
#include "game/gamefolder.h"
#include "platform/programfolder.h"
#include "platform/qtpath.h"
#include "view/builtinimage.h"

namespace quorl {

TMEdit::TMEdit(const std::string& programFolder, UserDialogs& dialogs, QWidget* parent)
    : TMEdit(programFolder, {}, dialogs, {}, parent) {}

TMEdit::TMEdit(const std::string& programFolder, const std::string& gameFolder,
               UserDialogs& dialogs, StageFolderHistory history, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      mDialogs(dialogs),
      mFolderHistory(std::move(history)),
      mProgramFolder(programFolder),
      mNamedGameFolder(gameFolder),
      mArt(TileArt::sharedForScreen()),
      mPalette(paletteInTheWindowsLanguage(mArt)),
      mMap(mArt),
      mSelectedImage(kPaletteTileSize, kPaletteTileSize, mPalette.format()),
      mPictures(mMap, [this] { Vmap->repaint(); }),
      mBlocks(mState, mPictures, *this),
      mMouse(mState, *this, mBlocks) {
    // Before any control is made, so that none is polished in another look first.
    installClassicGroupLook();
    setObjectName(QStringLiteral("MEdit"));
    // The desktop's modified marker stands in the place of "[*]" while the stage is modified.
    setWindowTitle(applicationTitle() + QStringLiteral("[*]"));
    setWindowIcon(QIcon(builtInPixmap(":/appicon.argb32")));
    setFixedSize(kMainWindowSize.width, kMainWindowSize.height);
    createControls();
    createGameDialogs();
    Vmap->setImage(&mMap.image());
    Vmap->outlineCellUnderPointer(kTileSize);
    Chip->setImage(&mPalette);
    PB->setImage(&mArt.strip);
    SelectedView->setImage(&mSelectedImage);
    connectHandlers();
    // Stage files dropped from the file manager; the name box would take them as text.
    setAcceptDrops(true);
    Edit1->installEventFilter(this);
    FormCreate();
}

void TMEdit::connectHandlers() {
    onClick(Load, &TMEdit::LoadClick);
    onClick(Save, &TMEdit::SaveClick);
    onClick(test, &TMEdit::testClick);
    onClick(BitBtn2, &TMEdit::BitBtn2Click);
    onClick(BitBtn3, &TMEdit::BitBtn3Click);
    onClick(BitBtn1, &TMEdit::BitBtn1Click);
    onClick(Undo, &TMEdit::UndoClick);
    onClick(Clear, &TMEdit::ClearClick);
    onClick(ClearByFloor, &TMEdit::ClearByFloorClick);
    onClick(UpperShift, &TMEdit::UpperShiftClick);
    onClick(LowerShift, &TMEdit::LowerShiftClick);
    onClick(LeftShift, &TMEdit::LeftShiftClick);
    onClick(RightShift, &TMEdit::RightShiftClick);
    onClick(Horizontal, &TMEdit::HorizontalClick);
    onClick(Vertical, &TMEdit::VerticalClick);
    onClick(RotateRight, &TMEdit::RotateRightClick);
    onClick(AllOver, &TMEdit::AllOverClick);
    onClick(ToPaste, &TMEdit::ToPasteClick);
    onMouse(Vmap, &ImageView::mousePressed, &TMEdit::VmapMouseDown);
    onMouse(Vmap, &ImageView::mouseMoved, &TMEdit::VmapMouseMove);
    onMouse(Vmap, &ImageView::mouseReleased, &TMEdit::VmapMouseUp);
    onMouse(Chip, &ImageView::mouseReleased, &TMEdit::ChipMouseUp);
    // The attributes are saved with the stage, so the user's edits of them are changes too, and
    // steps of the history; these signals come from the user only, never from a load or a step
    // setting the controls.
    const auto markModified = [this] { markAttributeEdited(mState, shownAttributes()); };
    connect(Edit1, &QLineEdit::textEdited, this,
            [this] { markNameTyped(mState, shownAttributes()); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { endNameTyping(mState); });
    connect(Center, &QCheckBox::clicked, this, markModified);
    connect(NEH, &RadioGroup::itemChanged, this, markModified);
}

void TMEdit::runHandler(const std::function<void()>& handler) {
    // Qt's signal code must not be unwound by an exception, so errors stop here: the error box
    // shows the message and the window goes on.
    ++mHandlersRunning;
    const auto finished = qScopeGuard([this] { --mHandlersRunning; });
    try {
        handler();
    } catch (const FileError& error) {
        mDialogs.showErrorAbout(shownText(error.what()),
                                shownPath(QString::fromStdString(error.path())));
    } catch (const std::exception& error) {
        mDialogs.showError(shownText(error.what()));
    }
}

std::function<void()> TMEdit::guarded(void (TMEdit::*handler)()) {
    return [this, handler] { runHandler([&] { (this->*handler)(); }); };
}

void TMEdit::onClick(QAbstractButton* button, void (TMEdit::*handler)()) {
    connect(button, &QAbstractButton::clicked, this, guarded(handler));
}

void TMEdit::onMouse(ImageView* view, MouseSignal signal, MouseHandler handler) {
    connect(view, signal, this, [this, handler](Qt::MouseButtons buttons, int x, int y) {
        runHandler([&] { (this->*handler)(buttons, x, y); });
    });
}

void TMEdit::FormCreate() {
    const GameLocation game = lookForTheGame();
    // Where the author last worked, unless a game folder is in use; then beside the editor or at
    // home, as fits this system and whether the game is beside the editor.
    const auto lastUsed = std::find_if(mFolderHistory.folders.begin(), mFolderHistory.folders.end(),
                                       [](const std::string& folder) {
                                           return QFileInfo(QString::fromStdString(folder)).isDir();
                                       });
    const std::string stageFolder =
        game.named ? game.folder
        : lastUsed != mFolderHistory.folders.end()
            ? *lastUsed
            : unnamedStageFolder(firstStageFolder(mProgramFolder, workingFolder()),
                                 game.game.has_value(), homeFolder());
    startSession(mState, stageFolder, !mGameExecutable.empty(), shownAttributes());
    BitBtn1->setText(QStringLiteral("Make\nBMP"));
    showCurrentPart();
    RedrawMapView();
    placeOnScreen();
    updateCommandButtons();
    // The idle pass runs whenever the event loop is about to wait, never from a timer.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TMEdit::MyIdleHandler);
    // Files opened from outside wait for the window to be free, which it is again only when the
    // event loop runs out of work outside any dialog.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TMEdit::postWaitingStage);
}

void TMEdit::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = frameGeometry();
    const WindowPosition position = placeWindow(
        screen->geometry().width(), screen->geometry().height(), frame.width(), frame.height());
    move(position.left, position.top);
}

bool TMEdit::ConfirmDiscard() {
    if (!mState.modified) return true;
    return mDialogs.askYesNo(tr("Save してないけど、それでもいい？"));
}

void TMEdit::RedrawMapView() {
    mMap.redraw(mState.cells);
    Vmap->update();
}

void TMEdit::showChangedStage() {
    // A selection whose release a dialog took holds the picture of the stage as it was before:
    // it ends here, so that the view shows the grid.
    mBlocks.dropSelection();
    RedrawMapView();
}

ShownAttributes TMEdit::shownAttributes() const {
    return {Center->isChecked(), NEH->itemIndex(), Edit1->text().toStdU16String()};
}

void TMEdit::showAttributes(const ShownAttributes& shown) {
    Center->setChecked(shown.centred);
    NEH->setItemIndex(shown.difficulty);
    // Only a change, so that the box keeps its cursor and its own undo otherwise.
    const QString name = QString::fromStdU16String(shown.authorName);
    if (Edit1->text() != name) Edit1->setText(name);
}

void TMEdit::updateCommandButtons() {
    const CommandAvailability available = commandAvailability(mState, mBlocks);
    test->setEnabled(available.testPlay);
    BitBtn1->setEnabled(available.exportBitmap);
    BitBtn2->setEnabled(available.playAnother);
    BitBtn3->setEnabled(available.replay);
    ToPaste->setEnabled(available.paste);
}

void TMEdit::showStageFile() {
    FileNameLabel->setText(QString::fromStdString(mState.fileName));
    fitCaptionWidth(FileNameLabel);
    updateCommandButtons();
}

void TMEdit::showCurrentPart() {
    const int column = mState.part.column();
    const int row = mState.part.row();
    if (hasOwnTile(column, row)) {
        const PixelRect tile = paletteTileRect(column, row);
        copyPixels(mPalette, tile.left, tile.top, mSelectedImage, 0, 0, kPaletteTileSize,
                   kPaletteTileSize);
        Chip->setFrame(QRect(tile.left, tile.top, kPaletteTileSize, kPaletteTileSize));
    } else {
        copyPixels(mArt.unknownPaletteTile, 0, 0, mSelectedImage, 0, 0, kPaletteTileSize,
                   kPaletteTileSize);
        Chip->setFrame(std::nullopt);
    }
    SelectedView->update();
}

void TMEdit::paintTile(FieldCell cell, int tileColumn, int tileRow) {
    mMap.drawTile(cell.column, cell.row, tileColumn, tileRow);
    const PixelRect area = fieldCellRect(cell.column, cell.row);
    Vmap->update(area.left, area.top, kTileSize, kTileSize);
}

void TMEdit::closeEvent(QCloseEvent* event) {
    // A stage handed over from now on would go with the window: it is refused instead.
    mClosing = true;
    bool canClose = true;
    FormCloseQuery(canClose);
    mClosing = canClose;
    if (canClose) {
        if (mRecovery) mRecovery->closing();
        event->accept();
    } else {
        event->ignore();
    }
}

void TMEdit::FormCloseQuery(bool& canClose) {
    if (!ConfirmDiscard()) canClose = false;
}

void TMEdit::AllOverClick() {
    close();
}

}  // namespace quorl
