#include "tool/packreader.h"

#include "platform/ioerror.h"
#include "tool/exitstatus.h"
#include "tool/fileoutput.h"
#include "tool/jsonline.h"
#include "tool/stagepack.h"

namespace quorl {

PackStage readPackEntry(const PackEntry& entry, std::size_t nameBytes) {
    if (entry.error) return {std::nullopt, *entry.error};
    try {
        return {readStageFile(entry.path, CellGrid{}, nameBytes), {}};
    } catch (const IoError& error) {
        return {std::nullopt, error.english()};
    }
}

bool readPack(const std::vector<std::string>& paths, bool json, std::size_t nameBytes,
              std::ostream& out, std::ostream& err,
              const std::function<void(std::ostream& out, const std::string& path,
                                       const LoadedStage&)>& visit) {
    bool allRead = true;
    for (const PackEntry& entry : stagePack(paths)) {
        FileOutput buffer(out);
        std::ostream fileOutput(&buffer);
        auto fail = [&](const std::string& text) {
            reportFailure(err, entry.path, text);
            if (json) {
                fileOutput << JsonLine().add("file", entry.path).add("error", text).text() << '\n';
            }
            allRead = false;
        };
        const PackStage read = readPackEntry(entry, nameBytes);
        if (read.stage) {
            visit(fileOutput, entry.path, *read.stage);
        } else {
            fail(read.error);
        }
        fileOutput.flush();
        if (!outputWritten(out, err, buffer.writeError())) return false;
    }
    return allRead;
}

}  // namespace quorl
