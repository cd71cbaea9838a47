#include "tool/checkcommand.h"

#include <sstream>

#include "edit/placement.h"
#include "tool/exitstatus.h"
#include "tool/jsonline.h"
#include "tool/packreader.h"
#include "tool/terminaltext.h"

namespace quorl {

int checkStages(const std::vector<std::string>& paths, bool json, std::ostream& out,
                std::ostream& err) {
    bool anyBroken = false;
    const bool allRead =
        // The rules need the cells alone: however long an author name, none of it is read.
        readPack(paths, json, 0, out, err,
                 [&](std::ostream& fileOut, const std::string& path, const LoadedStage& stage) {
                     const PlacementCounts counts = countPlacements(stage.cells);
                     const PlacementTicks ticks = placementTicks(counts);
                     const std::string brokenText = brokenPlacementRules(counts);
                     std::ostringstream brokenIds;
                     for (const PlacementRule& rule : kPlacementRules) {
                         if (ticks.*rule.holds) continue;
                         brokenIds << (brokenIds.tellp() > 0 ? "," : "") << jsonString(rule.id);
                     }
                     const bool broken = !brokenText.empty();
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
                         fileOut << terminalText(path) << ": " << brokenText << '\n';
                     }
                 });
    if (!allRead) return kExitFailed;
    return anyBroken ? kExitRuleBroken : kExitAllHold;
}

}  // namespace quorl
