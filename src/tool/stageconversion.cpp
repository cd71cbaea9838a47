#include "tool/stageconversion.h"

#include <optional>

#include "platform/ioerror.h"
#include "tool/exitstatus.h"

namespace quorl {

int convertStage(const std::string& file, const std::string& output, std::ostream& err,
                 std::size_t nameLimit,
                 const std::function<void(const LoadedStage&, const std::string& output)>& write) {
    std::optional<LoadedStage> stage;
    try {
        stage = readStageFile(file, CellGrid{}, nameLimit);
    } catch (const IoError& error) {
        reportFailure(err, file, error.english());
        return kExitFailed;
    }
    try {
        write(*stage, output);
    } catch (const IoError& error) {
        reportFailure(err, output, error.english());
        return kExitFailed;
    }
    return kExitAllHold;
}

}  // namespace quorl
