// Editing on the map view and the palette, the placement indicators, Undo, the history's steps
// and the whole-stage commands.
#include "app/window/mainwindow.h"
#include "edit/historysteps.h"
#include "edit/palettepick.h"
#include "edit/placement.h"
#include "edit/undo.h"
#include "edit/wholestage.h"

namespace quorl {
namespace {

unsigned heldButtons(Qt::MouseButtons buttons) {
    unsigned held = 0;
    if (buttons & Qt::LeftButton) held |= kLeftButton;
    if (buttons & Qt::RightButton) held |= kRightButton;
    if (buttons & Qt::MiddleButton) held |= kMiddleButton;
    return held;
}

void setTicked(QCheckBox* box, bool ticked) {
    if (box->isChecked() != ticked) box->setChecked(ticked);
}

}  // namespace

void TMEdit::MyIdleHandler() {
    const PlacementTicks ticks = placementTicks(countPlacements(mState.cells));
    setTicked(Entrance, ticks.entrance);
    setTicked(ExitQ, ticks.exit);
    setTicked(Key, ticks.key);
    // Qt renames the window at every call, and the X server's answer wakes the event loop, which
    // would run this pass again: only a change is passed on.
    if (isWindowModified() != mState.modified) setWindowModified(mState.modified);
    if (mRecovery) mRecovery->watch(sessionMark());
}

void TMEdit::VmapMouseDown(Qt::MouseButtons buttons, int x, int y) {
    mMouse.press(heldButtons(buttons), x, y);
}

void TMEdit::VmapMouseMove(Qt::MouseButtons buttons, int x, int y) {
    mMouse.move(heldButtons(buttons), x, y);
}

void TMEdit::VmapMouseUp(Qt::MouseButtons buttons, int x, int y) {
    mMouse.release(heldButtons(buttons), x, y);
}

void TMEdit::ChipMouseUp(Qt::MouseButtons, int x, int y) {
    if (pickFromPalette(mState, x, y)) showCurrentPart();
}

void TMEdit::UndoClick() {
    undoExchange(mState);
    showChangedStage();
}

void TMEdit::stepBack() {
    showHistoryStep(&quorl::stepBack);
}

void TMEdit::stepForward() {
    showHistoryStep(&quorl::stepForward);
}

void TMEdit::showHistoryStep(bool (*step)(EditorState&, ShownAttributes&)) {
    ShownAttributes shown = shownAttributes();
    if (!step(mState, shown)) return;
    showAttributes(shown);
    showChangedStage();
}

void TMEdit::afterNewStage() {
    showStageFile();
    showCurrentPart();
    showChangedStage();
}

void TMEdit::ClearClick() {
    if (!ConfirmDiscard()) return;
    startRoomStage(mState);
    afterNewStage();
}

void TMEdit::ClearByFloorClick() {
    if (!ConfirmDiscard()) return;
    startFilledStage(mState);
    afterNewStage();
}

void TMEdit::UpperShiftClick() {
    shiftStage(mState, Shift::Up);
    showChangedStage();
}

void TMEdit::LowerShiftClick() {
    shiftStage(mState, Shift::Down);
    showChangedStage();
}

void TMEdit::LeftShiftClick() {
    shiftStage(mState, Shift::Left);
    showChangedStage();
}

void TMEdit::RightShiftClick() {
    shiftStage(mState, Shift::Right);
    showChangedStage();
}

void TMEdit::HorizontalClick() {
    flipStage(mState, Flip::Horizontal);
    showChangedStage();
}

void TMEdit::VerticalClick() {
    flipStage(mState, Flip::Vertical);
    showChangedStage();
}

void TMEdit::RotateRightClick() {
    rotateStage(mState);
    showChangedStage();
}

}  // namespace quorl
