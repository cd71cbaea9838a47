#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "stage/cellgrid.h"

namespace quorl {

// The attributes as the window's controls show them; the history steps through them with the
// cells.
struct ShownAttributes {
    bool centred = false;
    int difficulty = 2;
    std::u16string authorName;  // the name box's text

    bool operator==(const ShownAttributes&) const = default;
};

// Many steps of undo and redo over the stage's cells and attributes. Each step keeps only what it
// changed: the cells whose codes differ (or the grid, where that is smaller), and of the name the
// part that was replaced, so that a long name costs its length once, not once a step.
class StageHistory {
  public:
    // Steps kept; the oldest goes when one more is taken.
    static constexpr std::size_t kDepth = 10000;

    // Starts over at this stage, with no step to go back or forward to. `saved`: the stage is its
    // file's as it stands, as after a load; false for a stage that no file holds.
    void restart(const CellGrid& cells, const ShownAttributes& attributes, bool saved);

    // A step begins from the cells as they stand: any change to them outside a step is taken as
    // it is, and no step of its own.
    void beginStep(const CellGrid& cells) { mCells = cells; }
    // What changed since the step began, or since the last step, becomes one step; nothing, and
    // false, when nothing did. Steps forward of the present are gone from then on.
    bool record(const CellGrid& cells);
    bool record(const CellGrid& cells, const ShownAttributes& attributes);
    // A name edit: typing on joins the step of the name typed just before, so a word typed is one
    // step, until any other step, a move through the history, a save or endTyping.
    bool recordTyping(const CellGrid& cells, const ShownAttributes& attributes);
    void endTyping() { mTyping.reset(); }

    // One step back or forward: cells and attributes become the stage as it was there. False, and
    // nothing changed, at the history's end.
    bool stepBack(CellGrid& cells, ShownAttributes& attributes);
    bool stepForward(CellGrid& cells, ShownAttributes& attributes);
    bool canStepBack() const { return mPosition > 0; }
    bool canStepForward() const { return mPosition < mSteps.size(); }

    // The stage as it stands now is its file's, or counts as unmodified as a newly built one does.
    void markSaved();
    // The stage stands as it was last marked saved, or as it was loaded.
    bool atSaved() const { return mSaved == mPosition; }

    std::size_t stepCount() const { return mSteps.size(); }

  private:
    // A cell's code on the other side of the step: before it while the stage stands after it,
    // and after it once stepped back. Applying a step swaps them with the cells.
    struct CellChange {
        std::uint16_t index;
        std::uint8_t code;
    };
    // The name's characters from `at` on: `removed` was there before the step, `inserted` after.
    struct TextChange {
        std::size_t at = 0;
        std::u16string removed;
        std::u16string inserted;
        bool empty() const { return removed.empty() && inserted.empty(); }
    };
    struct Step {
        // The changed cells one by one, or where that would cost more, the whole other grid.
        std::vector<CellChange> cells;
        std::vector<std::uint8_t> wholeGrid;
        bool centredBefore, centredAfter;
        int difficultyBefore, difficultyAfter;
        TextChange name;
    };

    static TextChange textChange(const std::u16string& before, const std::u16string& after);
    std::optional<Step> stepTo(const CellGrid& cells, const ShownAttributes& attributes) const;
    void push(Step step);
    void apply(Step& step, bool forward);

    std::deque<Step> mSteps;
    std::size_t mPosition = 0;              // steps behind the stage as it stands
    std::optional<std::size_t> mSaved = 0;  // the position of the saved stage, while one holds it
    // The stage at mPosition.
    CellGrid mCells;
    ShownAttributes mAttributes;
    // While a name is being typed: the name before the typing's step.
    std::optional<std::u16string> mTyping;
};

}  // namespace quorl
