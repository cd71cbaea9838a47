#pragma once

#include "edit/editorstate.h"
#include "stage/partcodes.h"

namespace quorl {

// Buttons held at the moment of an event, as bits; the dispatch never asks which button caused it.
enum MouseButton : unsigned { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct FieldCell {
    int column;
    int row;
    bool operator==(const FieldCell&) const = default;
};

// The field cell under a map view pixel; positions beyond an edge land on the edge cell.
FieldCell clampedCell(int x, int y);

// Draws one painted cell: the part strip tile at (tileColumn, tileRow) into the map view's cell.
class MapPainter {
  public:
    virtual ~MapPainter() = default;
    virtual void paintTile(FieldCell cell, int tileColumn, int tileRow) = 0;
};

// Selection and paste belong to the blocks feature, not built yet: these hooks are where it
// plugs in. The hooks own the selecting, anchor-set and paste-armed flags (and clear the
// paint-armed flag when a selection starts or a paste is armed); the dispatch only reads them.
class BlockActivity {
  public:
    virtual ~BlockActivity() = default;
    virtual void startSelection() {}  // a right press while not selecting
    virtual void takeAnchor(FieldCell) {}
    virtual void extendSelection(FieldCell) {}
    virtual void endSelection() {}
    virtual void pastePreview(int /*x*/, int /*y*/) {}
    virtual void paste(FieldCell) {}
};

// Decides for each mouse event on the map view between painting, selecting and pasting.
class MouseActivity {
  public:
    MouseActivity(EditorState& state, MapPainter& painter, BlockActivity& blocks);

    void press(unsigned buttons, int x, int y);
    void move(unsigned buttons, int x, int y);
    void release(unsigned buttons, int x, int y);

  private:
    void paintStep(unsigned buttons, int x, int y);

    EditorState& mState;
    MapPainter& mPainter;
    BlockActivity& mBlocks;
};

}  // namespace quorl
