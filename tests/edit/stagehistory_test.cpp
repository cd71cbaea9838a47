#include "edit/stagehistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/allocationcounter.h"
#include "testgrids.h"

namespace quorl {
namespace {

struct Stage {
    CellGrid cells;
    ShownAttributes attributes;
    bool operator==(const Stage&) const = default;
};

// A history started at a saved stage, with the stage as the window would hold it.
struct Desk {
    Desk() { history.restart(now.cells, now.attributes, true); }
    bool record() { return history.record(now.cells, now.attributes); }
    bool typed(const std::u16string& name) {
        now.attributes.authorName = name;
        return history.recordTyping(now.cells, now.attributes);
    }
    bool back() { return history.stepBack(now.cells, now.attributes); }
    bool forward() { return history.stepForward(now.cells, now.attributes); }

    StageHistory history;
    Stage now{patternedGrid(1), {false, 2, u"Hanako"}};
};

TEST(StageHistory, EachKindOfChangeStepsBackAndForwardAsItWas) {
    struct Edit {
        const char* name;
        std::function<void(Stage&)> change;
    };
    const Edit edits[] = {
        {"one cell", [](Stage& s) { s.cells.set(3, 4, part::kKey); }},
        {"a whole field", [](Stage& s) { s.cells = patternedGrid(9); }},
        {"a ring cell", [](Stage& s) { s.cells.set(-1, 12, 0); }},
        {"centring", [](Stage& s) { s.attributes.centred = true; }},
        {"difficulty", [](Stage& s) { s.attributes.difficulty = 4; }},
        {"a name's middle", [](Stage& s) { s.attributes.authorName = u"Haruko"; }},
        {"a name cut", [](Stage& s) { s.attributes.authorName = u"Ha"; }},
        {"a name grown at both ends", [](Stage& s) { s.attributes.authorName = u"[Ha]x"; }},
        {"a name emptied", [](Stage& s) { s.attributes.authorName.clear(); }},
        {"a name in kanji", [](Stage& s) { s.attributes.authorName = u"花子𠀋"; }},
        {"a cell and the name at once",
         [](Stage& s) {
             s.cells.set(0, 0, part::kExit);
             s.attributes.authorName = u"花";
         }},
    };
    Desk d;
    std::vector<Stage> seen{d.now};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.change(d.now);
        EXPECT_TRUE(d.record());
        EXPECT_FALSE(d.history.atSaved());
        seen.push_back(d.now);
    }
    for (std::size_t i = seen.size() - 1; i > 0; --i) {
        SCOPED_TRACE(edits[i - 1].name);
        ASSERT_TRUE(d.back());
        EXPECT_EQ(d.now, seen[i - 1]);
    }
    EXPECT_TRUE(d.history.atSaved());
    EXPECT_FALSE(d.back());
    EXPECT_EQ(d.now, seen.front());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        SCOPED_TRACE(edits[i - 1].name);
        ASSERT_TRUE(d.forward());
        EXPECT_EQ(d.now, seen[i]);
    }
    EXPECT_FALSE(d.forward());
    EXPECT_EQ(d.now, seen.back());
}

TEST(StageHistory, NothingChangedIsNoStep) {
    Desk d;
    EXPECT_FALSE(d.record());
    d.now.cells.set(2, 2, 9);
    d.now.cells.set(2, 2, patternedGrid(1).at(2, 2));
    EXPECT_FALSE(d.record());
    EXPECT_FALSE(d.history.canStepBack());
    EXPECT_TRUE(d.history.atSaved());
}

TEST(StageHistory, ThePresentIsSavedOnlyWhereTheSaveOrLoadLeftIt) {
    Desk d;
    d.now.cells.set(1, 1, 3);
    d.record();
    d.now.cells.set(1, 2, 3);
    d.record();
    d.history.markSaved();
    EXPECT_TRUE(d.history.atSaved());
    d.back();
    EXPECT_FALSE(d.history.atSaved());
    d.back();
    EXPECT_FALSE(d.history.atSaved());  // the load's stage is saved no longer
    d.forward();
    d.forward();
    EXPECT_TRUE(d.history.atSaved());

    // A new step where steps lay forward takes them away, the saved one with them.
    d.back();
    d.now.attributes.difficulty = 0;
    EXPECT_TRUE(d.record());
    EXPECT_FALSE(d.history.canStepForward());
    EXPECT_FALSE(d.history.atSaved());  // as many steps from the start as the saved stage
    d.back();
    EXPECT_FALSE(d.history.atSaved());
    d.back();
    EXPECT_FALSE(d.history.atSaved());

    // A stage no file holds is never saved.
    d.history.restart(d.now.cells, d.now.attributes, false);
    EXPECT_FALSE(d.history.atSaved());
    EXPECT_FALSE(d.history.canStepBack());
}

TEST(StageHistory, AStepBeginsFromTheCellsAsTheyStand) {
    Desk d;
    d.now.cells.set(5, 5, 1);  // changed outside any step
    d.history.beginStep(d.now.cells);
    d.now.cells.set(6, 6, 1);
    EXPECT_TRUE(d.record());
    ASSERT_TRUE(d.back());
    EXPECT_EQ(d.now.cells.at(5, 5), 1);
    EXPECT_EQ(d.now.cells.at(6, 6), patternedGrid(1).at(6, 6));
    EXPECT_FALSE(d.history.canStepBack());
}

TEST(StageHistory, AWordTypedIsOneStepUntilSomethingElseComesBetween) {
    struct Row {
        const char* name;
        std::function<void(Desk&)> between;  // after "Hanako!" is typed on
        std::vector<std::u16string> backTo;  // the names that the steps back give, in order
    };
    const Row rows[] = {
        {"typing on", [](Desk&) {}, {u"Hanako"}},
        {"typing ended", [](Desk& d) { d.history.endTyping(); }, {u"Hanako!", u"Hanako"}},
        {"a save", [](Desk& d) { d.history.markSaved(); }, {u"Hanako!", u"Hanako"}},
        {"a centring step",
         [](Desk& d) {
             d.now.attributes.centred = true;
             d.record();
         },
         {u"Hanako!", u"Hanako!", u"Hanako"}},
        {"a step back and forward",
         [](Desk& d) {
             d.back();
             d.forward();
         },
         {u"Hanako!", u"Hanako"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Desk d;
        EXPECT_TRUE(d.typed(u"Hanako!"));
        row.between(d);
        EXPECT_TRUE(d.typed(u"Hanako!?"));
        EXPECT_EQ(d.history.stepCount(), row.backTo.size());
        for (const std::u16string& name : row.backTo) {
            ASSERT_TRUE(d.back());
            EXPECT_EQ(d.now.attributes.authorName, name);
        }
        EXPECT_FALSE(d.back());
    }
}

TEST(StageHistory, ANameTypedBackToWhatItWasLeavesNoStep) {
    Desk d;
    d.typed(u"Hanako!");
    EXPECT_FALSE(d.history.atSaved());
    d.typed(u"Hanako");
    EXPECT_TRUE(d.history.atSaved());
    EXPECT_FALSE(d.history.canStepBack());
}

TEST(StageHistory, TheOldestStepsGoBeyondTheDepthAndTheSavedStageWithThem) {
    Desk d;
    const std::size_t steps = StageHistory::kDepth + 5;
    std::vector<CellGrid> after;
    for (std::size_t i = 0; i < steps; ++i) {
        d.now.cells.bytes()[i % kGridCells] ^= 0x80;
        ASSERT_TRUE(d.record());
        after.push_back(d.now.cells);
    }
    EXPECT_GE(StageHistory::kDepth, 1000u);
    EXPECT_EQ(d.history.stepCount(), StageHistory::kDepth);
    std::size_t back = 0;
    while (d.back()) ++back;
    EXPECT_EQ(back, StageHistory::kDepth);
    EXPECT_EQ(d.now.cells, after[steps - StageHistory::kDepth - 1]);
    EXPECT_FALSE(d.history.atSaved());
    while (d.forward()) {
    }
    EXPECT_EQ(d.now.cells, after.back());
}

TEST(StageHistory, EachStepCostsWhatItChangedNotTheStageOrTheName) {
    struct Row {
        const char* name;
        std::function<void(Stage&, int i)> change;
        long long bytesPerStep;  // a step's own bookkeeping and what it holds of the change
    };
    const Row rows[] = {
        {"one cell",
         [](Stage& s, int i) {
             s.cells.set(i % kFieldColumns, 0, static_cast<std::uint8_t>(i % 40 + 1));
         },
         300},
        {"every cell", [](Stage& s, int i) { s.cells = patternedGrid(i % 2 + 20); },
         300 + kGridCells},
        {"one character of the name",
         [](Stage& s, int i) { s.attributes.authorName[static_cast<std::size_t>(i) * 50] = u'y'; },
         300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Desk d;
        // A name far longer than any step: copied once a step, 1,000 steps would hold 200 MB.
        d.now.attributes.authorName = std::u16string(100000, u'x');
        d.history.restart(d.now.cells, d.now.attributes, true);
        const long long before = allocationCounts().live;
        for (int i = 0; i < 1000; ++i) {
            row.change(d.now, i);
            ASSERT_TRUE(d.record());
        }
        EXPECT_LT(allocationCounts().live - before, 1000 * row.bytesPerStep);
        // The steps still lead back to the start.
        while (d.back()) {
        }
        EXPECT_EQ(d.now.cells, patternedGrid(1));
        EXPECT_EQ(d.now.attributes.authorName, std::u16string(100000, u'x'));
    }
}

}  // namespace
}  // namespace quorl
