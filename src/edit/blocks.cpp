#include "edit/blocks.h"

#include "stage/partcodes.h"

namespace quorl {

Blocks::Blocks(EditorState& state, BlockPictures& pictures, BlockWindow& window)
    : mState(state), mPictures(pictures), mWindow(window) {}

void Blocks::startSelection() {
    // The selection and the paste share the one pair of pictures, so the paste goes first.
    if (mPasteArmed) disarmPaste();
    mState.paintArmed = false;
    mSelecting = true;
    mAnchorSet = false;
    mCopiedSelection = mSelection;
    mPictures.takePictures();
}

void Blocks::takeAnchor(FieldCell cell) {
    mSelection = {cell.column, cell.row, cell.column, cell.row};
    mAnchorSet = true;
}

void Blocks::extendSelection(FieldCell cell) {
    // A block grows only right of and below its anchor.
    if (mSelection.anchorColumn > cell.column || mSelection.anchorRow > cell.row) return;
    mSelection.farColumn = cell.column;
    mSelection.farRow = cell.row;
    mPictures.showSelectionFrame(
        {mSelection.anchorColumn, mSelection.anchorRow, mSelection.width(), mSelection.height()});
}

void Blocks::endSelection() {
    for (int i = 0; i < mSelection.width(); ++i) {
        for (int j = 0; j < mSelection.height(); ++j) {
            mCopyBuffer.at(i).at(j) =
                mState.cells.at(mSelection.anchorColumn + i, mSelection.anchorRow + j);
        }
    }
    if (mSelection.width() == 1 && mSelection.height() == 1) {
        // An eyedropper: it also picks codes the palette does not offer, and takes no undo point.
        mState.part.set(mCopyBuffer[0][0]);
        mWindow.showCurrentPart();
    }
    mSelecting = false;
    mPictures.showClean();
    mPictures.releasePictures();
    mBlockCopied = true;
    mWindow.showPasteButton(mPasteArmed);
}

void Blocks::pastePreview(int x, int y) {
    mPictures.showPastePreview(
        {x / kTileSize, y / kTileSize, mSelection.width(), mSelection.height()}, mCopyBuffer);
}

void Blocks::paste(FieldCell cell) {
    for (int i = 0; i < mSelection.width(); ++i) {
        for (int j = 0; j < mSelection.height(); ++j) {
            // What would fall past the field's right or bottom edge is dropped.
            if (cell.column + i < kFieldColumns && cell.row + j < kFieldRows) {
                mState.cells.set(cell.column + i, cell.row + j, mCopyBuffer.at(i).at(j));
            }
        }
    }
    // Set here as well as at arming: a save, load or room command in between clears the flag.
    mState.modified = true;
    disarmPaste();
}

void Blocks::armPaste() {
    if (!mBlockCopied || mSelecting) return;
    mState.paintArmed = false;
    // The stage counts as changed from here on.
    mState.modified = true;
    // Arming again takes fresh pictures, which must not hold the last preview's frame.
    if (mPasteArmed) dropPreview();
    mPasteArmed = true;
    mWindow.showPasteButton(true);
    mPictures.takePictures();
}

void Blocks::dropSelection() {
    if (!mSelecting) return;
    mSelecting = false;
    mSelection = mCopiedSelection;
    mPictures.releasePictures();
}

void Blocks::disarmPaste() {
    dropPreview();
    mPasteArmed = false;
    mWindow.showPasteButton(false);
}

void Blocks::dropPreview() {
    // The redraw takes the preview frame away and shows what changed while the paste was armed.
    mWindow.RedrawMapView();
    mPictures.releasePictures();
}

}  // namespace quorl
