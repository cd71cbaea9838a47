#pragma once

#include <optional>

#include "edit/blocks.h"
#include "edit/editorstate.h"
#include "edit/fieldcell.h"

namespace quorl {

// Buttons held at the moment of an event, as bits; the dispatch never asks which button caused it.
enum MouseButton : unsigned { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Draws one painted cell: the part strip tile at (tileColumn, tileRow) into the map view's cell.
class MapPainter {
  public:
    virtual ~MapPainter() = default;
    virtual void paintTile(FieldCell cell, int tileColumn, int tileRow) = 0;
};

// Decides for each mouse event on the map view between painting, selecting and pasting.
class MouseActivity {
  public:
    MouseActivity(EditorState& state, MapPainter& painter, Blocks& blocks);

    void press(unsigned buttons, int x, int y);
    void move(unsigned buttons, int x, int y);
    void release(unsigned buttons, int x, int y);

    // A box or dialog over the window has closed: what reaches the map before the pointer has
    // moved over it with no button held belongs to the box (the second click of a double click on
    // its button, say), and paints, selects and pastes nothing.
    void holdOffUntilMoved() { mHeldOff = true; }

  private:
    void paintStep(unsigned buttons, int x, int y);
    void paintCell(FieldCell cell);

    EditorState& mState;
    MapPainter& mPainter;
    Blocks& mBlocks;
    // The cell the stroke under way last painted; a stroke ends with any event that paints nothing.
    std::optional<FieldCell> mStrokeEnd;
    bool mPressed = false;  // from a press to its release
    bool mHeldOff = false;
};

}  // namespace quorl
