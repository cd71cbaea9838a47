#include "tool/packreader.h"

#include "stage/ioerror.h"
#include "tool/exitstatus.h"
#include "tool/jsonline.h"
#include "tool/stagepack.h"

namespace quorl {

bool readPack(const std::vector<std::string>& paths, bool json, std::ostream& out,
              std::ostream& err,
              const std::function<void(const std::string& path, const LoadedStage&)>& visit) {
    bool allRead = true;
    auto fail = [&](const std::string& path, const std::string& text) {
        reportFailure(err, path, text);
        if (json) out << JsonLine().add("file", path).add("error", text).text() << '\n';
        allRead = false;
    };
    for (const PackEntry& entry : stagePack(paths)) {
        if (entry.listingError) {
            fail(entry.path, *entry.listingError);
            continue;
        }
        try {
            visit(entry.path, readStageFile(entry.path, CellGrid{}));
        } catch (const IoError& error) {
            fail(entry.path, error.what());
        }
    }
    return allRead;
}

}  // namespace quorl
