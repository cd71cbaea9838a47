#include "edit/mouseactivity.h"

#include <algorithm>

namespace quorl {

FieldCell clampedCell(int x, int y) {
    return {std::clamp(x / kTileSize, 0, kFieldColumns - 1),
            std::clamp(y / kTileSize, 0, kFieldRows - 1)};
}

MouseActivity::MouseActivity(EditorState& state, MapPainter& painter, BlockActivity& blocks)
    : mState(state), mPainter(painter), mBlocks(blocks) {}

void MouseActivity::press(unsigned buttons, int x, int y) {
    if (!mState.selecting && (buttons & kRightButton)) mBlocks.startSelection();
    if (mState.selecting && mState.anchorSet == 0) {
        mBlocks.takeAnchor(clampedCell(x, y));
        return;
    }
    if (mState.pasteArmed) {
        mBlocks.paste(clampedCell(x, y));
        return;
    }
    // A press is a move at the same place, so a left press paints at once.
    move(buttons, x, y);
}

void MouseActivity::move(unsigned buttons, int x, int y) {
    if (mState.selecting) {
        if (mState.anchorSet != 0 && (buttons & kRightButton)) {
            mBlocks.extendSelection(clampedCell(x, y));
        }
        return;
    }
    if (mState.pasteArmed) {
        mBlocks.pastePreview(x, y);
        return;
    }
    paintStep(buttons, x, y);
}

void MouseActivity::release(unsigned /*buttons*/, int /*x*/, int /*y*/) {
    if (mState.selecting) mBlocks.endSelection();
}

void MouseActivity::paintStep(unsigned buttons, int x, int y) {
    const bool leftDown = (buttons & kLeftButton) != 0;
    // Painting held off stays off until the pointer has moved with the left button up.
    if (!mState.paintArmed && !leftDown) mState.paintArmed = true;
    if (!leftDown || !mState.paintArmed) return;
    const FieldCell cell = clampedCell(x, y);
    mPainter.paintTile(cell, mState.part.column(), mState.part.row());
    mState.cells.set(cell.column, cell.row, mState.part.code());
    mState.modified = true;
}

}  // namespace quorl
