#include "tool/thumbnailcommand.h"

#include "export/bitmapexport.h"
#include "export/stagepicture.h"
#include "tool/exitstatus.h"
#include "tool/extension.h"
#include "tool/picturefit.h"
#include "tool/stageconversion.h"

namespace quorl {

int renderThumbnail(const std::string& file, const std::string& output, int maxSide,
                    std::ostream& err) {
    if (hasExtensionIgnoringCase(output, ".bmp")) {
        reportFailure(err, output, "a picture of a given --size is a PNG; do not name it .bmp");
        return kExitFailed;
    }
    return convertStage(
        file, output, err, 0, [maxSide](const LoadedStage& stage, const std::string& out) {
            writeThumbnailFile(fittedPicture(stagePicture(stage.cells), maxSide), out);
        });
}

}  // namespace quorl
