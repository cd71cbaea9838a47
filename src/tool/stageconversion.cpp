#include "tool/stageconversion.h"

#include "app/atomicwrite.h"
#include "stage/ioerror.h"
#include "tool/exitstatus.h"

namespace quorl {

int convertStage(const std::string& file, const std::string& output, std::ostream& err,
                 const std::function<std::vector<std::uint8_t>(const LoadedStage&)>& encode) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = encode(readStageFile(file, CellGrid{}));
    } catch (const IoError& error) {
        reportFailure(err, file, error.what());
        return kExitFailed;
    }
    try {
        writeFileAtomically(output, bytes);
    } catch (const IoError& error) {
        reportFailure(err, output, error.what());
        return kExitFailed;
    }
    return kExitAllHold;
}

}  // namespace quorl
