#include "tool/upgradecommand.h"

#include "platform/atomicwrite.h"
#include "stage/startupattributes.h"
#include "tool/stageconversion.h"

namespace quorl {

std::vector<std::uint8_t> upgradedStage(const LoadedStage& stage) {
    return serializeStage(stage.cells, attributesAfterLoad(stage, startupAttributes()));
}

int upgradeStage(const std::string& file, const std::string& output, std::ostream& err) {
    return convertStage(file, output, err, kWholeAuthorName,
                        [](const LoadedStage& stage, const std::string& out) {
                            writeFileAtomically(out, upgradedStage(stage));
                        });
}

}  // namespace quorl
