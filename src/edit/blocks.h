#pragma once

#include <array>
#include <cstdint>

#include "edit/blockports.h"
#include "edit/editorstate.h"
#include "edit/fieldcell.h"

namespace quorl {

// Anchor is the block's top-left cell, far its bottom-right; both always within the field.
struct SelectionRect {
    int anchorColumn = 0;
    int anchorRow = 0;
    int farColumn = 0;
    int farRow = 0;
    int width() const { return farColumn - anchorColumn + 1; }
    int height() const { return farRow - anchorRow + 1; }
    bool operator==(const SelectionRect&) const = default;
};

// Block selection, copy and paste: owns its flags, the selection and the copy buffer; the map
// view's dispatch asks it what is going on and hands it the mouse events it is due.
class Blocks {
  public:
    Blocks(EditorState& state, BlockPictures& pictures, BlockWindow& window);

    bool selecting() const { return mSelecting; }
    bool anchorSet() const { return mAnchorSet; }
    bool pasteArmed() const { return mPasteArmed; }
    bool blockCopied() const { return mBlockCopied; }
    const SelectionRect& selection() const { return mSelection; }
    const CopyBuffer& copyBuffer() const { return mCopyBuffer; }

    // A right press while not selecting; an armed paste is given up first.
    void startSelection();
    void takeAnchor(FieldCell cell);
    void extendSelection(FieldCell cell);
    // Copies the block; a single cell also becomes the current part.
    void endSelection();
    // (x, y) is the pointer's map view pixel; the frame's cell is not clamped to the field.
    void pastePreview(int x, int y);
    void paste(FieldCell cell);
    // ToPaste: nothing before a first copy, nor while a selection is open.
    void armPaste();
    // The stage changed under an open selection (its release went to a dialog): the selection
    // ends without a copy and releases its pictures, which show the stage as it was; the caller
    // redraws the map view. The block copied before, and its size, stay the ones a paste uses.
    void dropSelection();

  private:
    void disarmPaste();
    void dropPreview();

    EditorState& mState;
    BlockPictures& mPictures;
    BlockWindow& mWindow;

    bool mSelecting = false;
    bool mAnchorSet = false;
    bool mPasteArmed = false;
    bool mBlockCopied = false;
    SelectionRect mSelection;
    SelectionRect mCopiedSelection;  // mSelection as the last copy left it
    CopyBuffer mCopyBuffer{};
};

}  // namespace quorl
