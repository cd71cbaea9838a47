#include "tool/checkcommand.h"

#include <sstream>

#include "edit/placement.h"
#include "tool/exitstatus.h"
#include "tool/jsonline.h"
#include "tool/packreader.h"
#include "tool/terminaltext.h"

namespace quorl {
namespace {

// The rules in the order the window's indicators stand, each held exactly when its box is ticked.
struct PlacementRule {
    const char* id;
    const char* statement;
    int PlacementCounts::*count;
    bool PlacementTicks::*holds;
};

constexpr PlacementRule kRules[] = {
    {"entrance", "exactly one entrance", &PlacementCounts::entrances, &PlacementTicks::entrance},
    {"exit", "exactly one exit or exit wall", &PlacementCounts::exits, &PlacementTicks::exit},
    {"key", "exactly one key or key wall", &PlacementCounts::keys, &PlacementTicks::key},
};

}  // namespace

int checkStages(const std::vector<std::string>& paths, bool json, std::ostream& out,
                std::ostream& err) {
    bool anyBroken = false;
    const bool allRead =
        // The rules need the cells alone: however long an author name, none of it is read.
        readPack(paths, json, 0, out, err,
                 [&](std::ostream& fileOut, const std::string& path, const LoadedStage& stage) {
                     const PlacementCounts counts = countPlacements(stage.cells);
                     const PlacementTicks ticks = placementTicks(counts);
                     std::ostringstream brokenText;
                     std::ostringstream brokenIds;
                     bool broken = false;
                     for (const PlacementRule& rule : kRules) {
                         if (ticks.*rule.holds) continue;
                         brokenText << (broken ? "; " : "") << rule.statement << " (found "
                                    << counts.*rule.count << ')';
                         brokenIds << (broken ? "," : "") << jsonString(rule.id);
                         broken = true;
                     }
                     anyBroken = anyBroken || broken;
                     if (json) {
                         fileOut << JsonLine()
                                        .add("file", path)
                                        .add("ok", !broken)
                                        .add("entrances", counts.entrances)
                                        .add("exits", counts.exits)
                                        .add("keys", counts.keys)
                                        .addRaw("broken", '[' + brokenIds.str() + ']')
                                        .text()
                                 << '\n';
                     } else if (broken) {
                         fileOut << terminalText(path) << ": " << brokenText.str() << '\n';
                     }
                 });
    if (!allRead) return kExitFailed;
    return anyBroken ? kExitRuleBroken : kExitAllHold;
}

}  // namespace quorl
