#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/userdialogs.h"
#include "app/widgets/imageview.h"
#include "app/widgets/modalclosewatch.h"
#include "app/widgets/namebox.h"
#include "app/widgets/outlinedpanel.h"
#include "app/widgets/passingnote.h"
#include "app/widgets/radiogroup.h"
#include "app/window/recoverykeeper.h"
#include "app/window/stagefolderhistory.h"
#include "edit/blocks.h"
#include "edit/editorstate.h"
#include "edit/mouseactivity.h"
#include "game/gamecommand.h"
#include "platform/handoverprotocol.h"
#include "platform/processstarter.h"
#include "platform/screenscale.h"
#include "platform/singleinstance.h"
#include "view/mapblockpictures.h"
#include "view/mapview.h"

namespace quorl {

struct GameLocation;

// The main window's client area, fixed.
inline constexpr WindowSize kMainWindowSize{459, 465};

// The editor's one main window. Controls keep the names stage authors know from the layout;
// handlers stay thin: read the event, call the editing code, draw.
class TMEdit : public QWidget, private MapPainter, private BlockWindow {
    Q_OBJECT
  public:
    TMEdit(const std::string& programFolder, UserDialogs& dialogs, QWidget* parent = nullptr);
    // gameFolder: the folder the user named for the game; empty when none is remembered.
    // history: the folders stage files were last loaded from or saved to; without a game folder
    // in use, the stage dialogs start in the first of them that is there.
    TMEdit(const std::string& programFolder, const std::string& gameFolder, UserDialogs& dialogs,
           StageFolderHistory history = {}, QWidget* parent = nullptr);

    const EditorState& state() const { return mState; }
    EditorState& state() { return mState; }
    const MapView& mapView() const { return mMap; }
    const Blocks& blocks() const { return mBlocks; }
    // The stage as the map view shows it without any selection or paste frame, for the bitmap
    // export.
    QImage stagePicture() const;
    // Where the game is started; the window starts real processes until told otherwise.
    void setProcessStarter(ProcessStarter& starter) { mStarter = &starter; }

    bool ConfirmDiscard();
    void RedrawMapView() override;
    // Loads the stage file at path and makes it the stage's file, as the Load button does after
    // its dialog.
    void LoadStageFile(const QString& path);
    bool SaveStage();
    // Ctrl+S: writes the stage over its own file at once where that is still the file this run
    // last loaded or saved; else saves as SaveStage does, through the dialog.
    void saveInPlace();
    // Ctrl+Z and Ctrl+Y: one step back or forward in the stage's history.
    void stepBack();
    void stepForward();
    // From now on keeps a recovery copy of the unsaved session in folder, written writeDelay after
    // the last change. A copy that an editor killed with unsaved work left there is offered first;
    // one that cannot be read is set aside.
    void keepRecoveryCopies(const std::string& folder,
                            std::chrono::milliseconds writeDelay = RecoveryKeeper::kWriteDelay);
    const RecoveryKeeper* recovery() const { return mRecovery.get(); }

    // Opens a stage file from outside the window (the command line, a drop, another start) as
    // LoadStageFile does, asking first when the stage is modified. While a dialog is open the
    // file waits until it has closed; false, and nothing done, when one waits like that already.
    bool openStageFile(const QString& path);
    // A second start's request, answered at once: the window comes to the front and holds the
    // file it names in the queue of openStageFile, to be opened once settled as confirmed. A file
    // confirmed while the window closes is refused after all, and the second start told so.
    HandoverReply takeHandover(const HandoverRequest& request);
    HandoverReply settleHandover(const HandoverRequest& request, bool confirmed);
    // Where no game folder is named and none was found at start-up, looks once for the game where
    // its installer put it on the system at systemRoot (under Wine: in the prefix's drive_c); the
    // folder found is the game folder from then on, handed to remember as the one the user names
    // is. Run once the window is up: it reads folders.
    void lookForTheInstalledGame(const std::string& systemRoot,
                                 const std::function<bool(const std::string&)>& remember);
    void bringToFront();

    // Controls.
    QLabel* FileNameLabel;
    PassingNote* ExportNote;  // in the file name's place, which file Make BMP wrote
    QPushButton* Undo;
    QPushButton* ToPaste;
    QPushButton* Clear;
    QFrame* Panel1;
    ImageView* Vmap;
    QPushButton* Load;
    QPushButton* Save;
    QPushButton* test;
    QFrame* Bevel1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QFrame* Bevel2;
    QPushButton* ClearByFloor;
    QPushButton* Horizontal;
    QPushButton* Vertical;
    QPushButton* RotateRight;
    QToolButton* UpperShift;
    QToolButton* LeftShift;
    QToolButton* RightShift;
    QToolButton* LowerShift;
    QLabel* Label1;
    QLabel* Image2;
    QLabel* Image1;
    QLabel* Image3;
    QCheckBox* Key;
    QCheckBox* Entrance;
    QCheckBox* ExitQ;
    QCheckBox* Center;
    QPushButton* AllOver;
    OutlinedPanel* Shape1;
    ImageView* SelectedView;
    OutlinedPanel* Shape2;
    ImageView* Chip;
    ImageView* PB;
    QToolButton* BitBtn1;
    QLabel* Image4;
    RadioGroup* NEH;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* StaticText1;
    // The pick dialogs of play-another and replay, kept between runs like the controls.
    FileDialogRequest OpenDialog2;
    FileDialogRequest OpenDialog3;

  public slots:
    void LoadClick();
    void SaveClick();
    void testClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void UndoClick();
    void ClearClick();
    void ClearByFloorClick();
    void UpperShiftClick();
    void LowerShiftClick();
    void LeftShiftClick();
    void RightShiftClick();
    void HorizontalClick();
    void VerticalClick();
    void RotateRightClick();
    void AllOverClick();
    void ToPasteClick();
    void MyIdleHandler();

    void VmapMouseDown(Qt::MouseButtons buttons, int x, int y);
    void VmapMouseMove(Qt::MouseButtons buttons, int x, int y);
    void VmapMouseUp(Qt::MouseButtons buttons, int x, int y);
    void ChipMouseUp(Qt::MouseButtons buttons, int x, int y);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    SessionMark sessionMark() const;
    RecoveryCopy recoveryCopy() const;
    void takeRecoveryCopy(const RecoveryCopy& copy);
    // Unsaved work can no longer be kept safe from a kill: the user hears why.
    void tellRecoveryLost(const std::string& reason);
    void createControls();
    void setKeyboardOrder();
    void addShortcuts();
    // The attributes as the controls show them, and shown there.
    ShownAttributes shownAttributes() const;
    void showAttributes(const ShownAttributes& shown);
    // Ctrl+Z and Ctrl+Y: the stage as the history's step reached, shown; nothing at its end.
    void showHistoryStep(bool (*step)(EditorState&, ShownAttributes&));
    void createGameDialogs();
    GameLocation lookForTheGame();
    // The game at location for the rest of the run; its hints and the log start with `found` when
    // it is given.
    GameLocation takeGameLocation(GameLocation location, const QString& found = {});
    void updateCommandButtons();
    void startGameCommand(const GameCommand& command);
    using MouseSignal = void (ImageView::*)(Qt::MouseButtons, int, int);
    using MouseHandler = void (TMEdit::*)(Qt::MouseButtons, int, int);
    void connectHandlers();
    void runHandler(const std::function<void()>& handler);
    // The handler run through runHandler, for a signal to call.
    std::function<void()> guarded(void (TMEdit::*handler)());
    void onClick(QAbstractButton* button, void (TMEdit::*handler)());
    void onMouse(ImageView* view, MouseSignal signal, MouseHandler handler);
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void placeOnScreen();
    void showCurrentPart() override;
    void showPasteButton(bool armed) override;
    void afterNewStage();
    // The stage's cells changed under the view: the view is drawn again from them.
    void showChangedStage();
    // The current file name and the command buttons that depend on it.
    void showStageFile();
    QString stagePathOffered() const;
    // The stage folder is used: it goes first in the dialogs' history.
    void rememberStageFolder();
    FileDialogRequest stageDialog(const QString& title, const QString& filter) const;
    QStringList folderHistory() const;
    // The name box's text as a save writes it; refuses a name that a stage file cannot hold,
    // saying which character, and says once of each name that holds characters the hint under
    // the box asks not to use.
    AuthorNameToSave authorNameToSave();
    // Writes the stage to the file at path, which becomes the stage's file, as the save decided.
    void writeStage(const QString& path, const AuthorNameToSave& name);
    void paintTile(FieldCell cell, int tileColumn, int tileRow) override;
    bool busy() const;
    bool queueStage(const QString& path, bool confirmed);
    bool nextStageReady() const;
    void postWaitingStage();
    void openWaitingStage();
    bool takeStageDrop(QEvent* event);

    UserDialogs& mDialogs;
    StageFolderHistory mFolderHistory;
    std::optional<LoadedAuthorName> mLoadedName;  // as the last load read it
    QString mNotedName;                           // the name last said to hold such characters
    const std::string mProgramFolder;
    const std::string mNamedGameFolder;
    std::string mGameExecutable;  // under the name it really has; empty when it cannot be played
    QStringList mPlayHints;  // the play buttons' own tool tips, before anything said of the game
    bool mInstalledGameWanted = false;  // no folder named, no game found: look where it installs
    DetachedProcessStarter mDetachedStarter;
    ProcessStarter* mStarter = &mDetachedStarter;
    EditorState mState;
    const TileArt& mArt;
    const QImage mPalette;  // in the window's language
    MapView mMap;
    QImage mSelectedImage;
    MapBlockPictures mPictures;
    Blocks mBlocks;
    MouseActivity mMouse;
    // What reaches the map right after a box over it closes is the box's, not the map's.
    ModalCloseWatch mModalClose{[this] { mMouse.holdOffUntilMoved(); }};
    int mHandlersRunning = 0;  // more than one while a handler's dialog runs another
    struct WaitingStage {
        QString path;
        bool confirmed;  // a handed-over file is not, until its second start says it has the answer
    };
    std::deque<WaitingStage> mWaitingStages;  // opened from outside, once the window is free
    bool mWaitingPosted = false;
    bool mClosing = false;  // from the close's question on, unless the user stays
    // Held while this run keeps the copy, so that no other editor of the user's touches it.
    std::optional<SingleInstanceLock> mRecoveryClaim;
    std::unique_ptr<RecoveryKeeper> mRecovery;  // none until told where, while two earlier runs'
                                                // copies wait, or while another editor keeps them
};

}  // namespace quorl
