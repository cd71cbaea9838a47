#include "edit/stagehistory.h"

#include <algorithm>
#include <utility>

namespace quorl {

void StageHistory::restart(const CellGrid& cells, const ShownAttributes& attributes, bool saved) {
    mSteps.clear();
    mPosition = 0;
    mSaved = saved ? std::optional<std::size_t>(0) : std::nullopt;
    mCells = cells;
    mAttributes = attributes;
    mTyping.reset();
}

bool StageHistory::record(const CellGrid& cells) {
    return record(cells, mAttributes);
}

bool StageHistory::record(const CellGrid& cells, const ShownAttributes& attributes) {
    mTyping.reset();
    std::optional<Step> step = stepTo(cells, attributes);
    if (!step) return false;
    push(std::move(*step));
    return true;
}

bool StageHistory::recordTyping(const CellGrid& cells, const ShownAttributes& attributes) {
    const bool onlyTheName = cells == mCells && attributes.centred == mAttributes.centred &&
                             attributes.difficulty == mAttributes.difficulty;
    if (!mTyping || !onlyTheName) {
        const std::u16string before = mAttributes.authorName;
        const bool recorded = record(cells, attributes);
        if (recorded && onlyTheName) mTyping = before;
        return recorded;
    }
    // The typing's step is the last one, and the stage stands right after it: it now reaches
    // from the name before the typing to this one, or goes where the typing came back to it.
    Step& step = mSteps.back();
    step.name = textChange(*mTyping, attributes.authorName);
    mAttributes.authorName = attributes.authorName;
    if (step.name.empty()) {
        mSteps.pop_back();
        --mPosition;
        mTyping.reset();
    }
    return true;
}

bool StageHistory::stepBack(CellGrid& cells, ShownAttributes& attributes) {
    if (!canStepBack()) return false;
    mTyping.reset();
    --mPosition;
    apply(mSteps[mPosition], false);
    cells = mCells;
    attributes = mAttributes;
    return true;
}

bool StageHistory::stepForward(CellGrid& cells, ShownAttributes& attributes) {
    if (!canStepForward()) return false;
    mTyping.reset();
    apply(mSteps[mPosition], true);
    ++mPosition;
    cells = mCells;
    attributes = mAttributes;
    return true;
}

void StageHistory::markSaved() {
    mTyping.reset();
    mSaved = mPosition;
}

StageHistory::TextChange StageHistory::textChange(const std::u16string& before,
                                                  const std::u16string& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    return {head, before.substr(head, before.size() - head - tail),
            after.substr(head, after.size() - head - tail)};
}

std::optional<StageHistory::Step> StageHistory::stepTo(const CellGrid& cells,
                                                       const ShownAttributes& attributes) const {
    Step step{{},
              {},
              mAttributes.centred,
              attributes.centred,
              mAttributes.difficulty,
              attributes.difficulty,
              textChange(mAttributes.authorName, attributes.authorName)};
    const CellGrid::Bytes& before = mCells.bytes();
    const CellGrid::Bytes& after = cells.bytes();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    if (changed * sizeof(CellChange) < before.size()) {
        step.cells.reserve(changed);
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i])
                step.cells.push_back({static_cast<std::uint16_t>(i), after[i]});
        }
    } else {
        step.wholeGrid.assign(after.begin(), after.end());
    }
    if (changed == 0 && step.centredBefore == step.centredAfter &&
        step.difficultyBefore == step.difficultyAfter && step.name.empty()) {
        return std::nullopt;
    }
    return step;
}

void StageHistory::push(Step step) {
    mSteps.erase(mSteps.begin() + static_cast<std::ptrdiff_t>(mPosition), mSteps.end());
    if (mSaved && *mSaved > mPosition) mSaved.reset();  // it was among the steps forward
    apply(step, true);
    mSteps.push_back(std::move(step));
    ++mPosition;
    if (mSteps.size() > kDepth) {
        mSteps.pop_front();
        --mPosition;
        if (mSaved) mSaved = *mSaved == 0 ? std::nullopt : std::optional(*mSaved - 1);
    }
}

void StageHistory::apply(Step& step, bool forward) {
    CellGrid::Bytes& cells = mCells.bytes();
    for (CellChange& change : step.cells) std::swap(cells[change.index], change.code);
    if (!step.wholeGrid.empty())
        std::swap_ranges(cells.begin(), cells.end(), step.wholeGrid.begin());
    mAttributes.centred = forward ? step.centredAfter : step.centredBefore;
    mAttributes.difficulty = forward ? step.difficultyAfter : step.difficultyBefore;
    const TextChange& name = step.name;
    mAttributes.authorName.replace(name.at, (forward ? name.removed : name.inserted).size(),
                                   forward ? name.inserted : name.removed);
}

}  // namespace quorl
