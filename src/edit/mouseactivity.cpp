#include "edit/mouseactivity.h"

#include "edit/fieldline.h"
#include "edit/historysteps.h"

namespace quorl {

MouseActivity::MouseActivity(EditorState& state, MapPainter& painter, Blocks& blocks)
    : mState(state), mPainter(painter), mBlocks(blocks) {}

void MouseActivity::press(unsigned buttons, int x, int y) {
    if (mHeldOff) return;
    // A press starts a stroke of its own, never joined to where the last one ended, and a step of
    // its own: one whose release went astray ends here.
    mStrokeEnd.reset();
    if (mPressed) endStep(mState);
    beginStep(mState);
    mPressed = true;
    if (!mBlocks.selecting() && (buttons & kRightButton)) mBlocks.startSelection();
    if (mBlocks.selecting() && !mBlocks.anchorSet()) {
        mBlocks.takeAnchor(clampedCell(x, y));
        return;
    }
    if (mBlocks.pasteArmed()) {
        mBlocks.paste(clampedCell(x, y));
        return;
    }
    // A press is a move at the same place, so a left press paints at once.
    move(buttons, x, y);
}

void MouseActivity::move(unsigned buttons, int x, int y) {
    if (mHeldOff) {
        if (buttons != 0) return;
        mHeldOff = false;
    }
    if (mBlocks.selecting()) {
        if (mBlocks.anchorSet() && (buttons & kRightButton)) {
            mBlocks.extendSelection(clampedCell(x, y));
        }
        return;
    }
    if (mBlocks.pasteArmed()) {
        mBlocks.pastePreview(x, y);
        return;
    }
    paintStep(buttons, x, y);
}

void MouseActivity::release(unsigned /*buttons*/, int /*x*/, int /*y*/) {
    if (mBlocks.selecting()) mBlocks.endSelection();
    // What the stroke or the paste changed, from the press on, is one step.
    if (mPressed) endStep(mState);
    mPressed = false;
}

void MouseActivity::paintStep(unsigned buttons, int x, int y) {
    const bool leftDown = (buttons & kLeftButton) != 0;
    // Painting held off stays off until the pointer has moved with the left button up.
    if (!mState.paintArmed && !leftDown) mState.paintArmed = true;
    if (!leftDown || !mState.paintArmed) {
        mStrokeEnd.reset();
        return;
    }
    const FieldCell cell = clampedCell(x, y);
    // A fast drag's moves arrive cells apart: the stroke goes through every cell in between, from
    // the one after its last painted cell. A move within one cell paints that cell again.
    const std::vector<FieldCell> line = cellsOnLine(mStrokeEnd.value_or(cell), cell);
    for (std::size_t i = line.size() > 1 ? 1 : 0; i < line.size(); ++i) paintCell(line[i]);
    mStrokeEnd = cell;
}

void MouseActivity::paintCell(FieldCell cell) {
    mPainter.paintTile(cell, mState.part.column(), mState.part.row());
    mState.cells.set(cell.column, cell.row, mState.part.code());
    mState.modified = true;
}

}  // namespace quorl
