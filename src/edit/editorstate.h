#pragma once

#include <cstdint>
#include <string>

#include "stage/cellgrid.h"

namespace quorl {

// The part that painting places; column and row locate its tile and always match the code.
class CurrentPart {
  public:
    void set(std::uint8_t code) {
        mCode = code;
        mColumn = code % 10;
        mRow = code / 10;
    }
    std::uint8_t code() const { return mCode; }
    int column() const { return mColumn; }
    int row() const { return mRow; }

  private:
    std::uint8_t mCode = 0;
    int mColumn = 0;
    int mRow = 0;
};

// The editing session: everything the editor keeps beside the window's controls, one instance
// for the run.
struct EditorState {
    CellGrid cells;
    CellGrid undo;
    CellGrid scratch;

    std::string stageFolder;  // ends in '/'
    std::string fileName = "Default.LVX";
    bool modified = false;
    // A load or a save through the dialog has named the stage's file since start-up or since the
    // last room or fill command.
    bool hasStageFile = false;
    bool gameAvailable = false;
    CurrentPart part;

    // While clear, a left drag on the map view paints nothing.
    bool paintArmed = true;
};

}  // namespace quorl
