#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "edit/stagehistory.h"
#include "platform/fileidentity.h"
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
    // Undo and redo in many steps, beside the one-step exchange with the undo grid.
    StageHistory history;
    CellGrid undo;
    CellGrid scratch;

    std::string stageFolder;  // ends in '/'
    std::string fileName = "Default.LVX";
    bool modified = false;
    // A load or a save through the dialog has named the stage's file since start-up or since the
    // last room or fill command.
    bool hasStageFile = false;
    // The stage's file as this run last loaded or saved it; none before, and from a room or fill
    // command, a recovered session or the start of a save on.
    std::optional<FileIdentity> stageFileAsKnown;
    bool gameAvailable = false;
    CurrentPart part;

    // While clear, a left drag on the map view paints nothing.
    bool paintArmed = true;
};

}  // namespace quorl
