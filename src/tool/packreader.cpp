#include "tool/packreader.h"

#include <sstream>

#include "stage/ioerror.h"
#include "tool/exitstatus.h"
#include "tool/jsonline.h"
#include "tool/stagepack.h"

namespace quorl {

bool readPack(const std::vector<std::string>& paths, bool json, std::ostream& out,
              std::ostream& err,
              const std::function<void(std::ostream& out, const std::string& path,
                                       const LoadedStage&)>& visit) {
    bool allRead = true;
    for (const PackEntry& entry : stagePack(paths)) {
        // A file's output goes out in one piece, so that the write that fails is the last one and
        // its error number is still there to say.
        std::ostringstream fileOutput;
        auto fail = [&](const std::string& text) {
            reportFailure(err, entry.path, text);
            if (json) {
                fileOutput << JsonLine().add("file", entry.path).add("error", text).text() << '\n';
            }
            allRead = false;
        };
        if (entry.listingError) {
            fail(*entry.listingError);
        } else {
            try {
                visit(fileOutput, entry.path, readStageFile(entry.path, CellGrid{}));
            } catch (const IoError& error) {
                fail(error.what());
            }
        }
        out << fileOutput.str();
        if (!outputWritten(out, err)) return false;
    }
    return allRead;
}

}  // namespace quorl
