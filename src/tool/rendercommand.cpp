#include "tool/rendercommand.h"

#include "export/bitmapexport.h"
#include "export/stagepicture.h"
#include "tool/exitstatus.h"
#include "tool/extension.h"
#include "tool/stageconversion.h"

namespace quorl {
namespace {

// The picture format QImage writes for OUT's extension, or nullptr for one the tool does not write.
const char* imageFormatFor(const std::string& output) {
    if (hasExtensionIgnoringCase(output, ".bmp")) return "BMP";
    if (hasExtensionIgnoringCase(output, ".png")) return "PNG";
    return nullptr;
}

}  // namespace

int renderStage(const std::string& file, const std::string& output, std::ostream& err) {
    const char* format = imageFormatFor(output);
    if (format == nullptr) {
        reportFailure(err, output, "the picture is written as .bmp or .png; name one of those");
        return kExitFailed;
    }
    return convertStage(file, output, err, 0,
                        [format](const LoadedStage& stage, const std::string& out) {
                            // The editor's own export writes the BMP, so both give the same file.
                            writePictureFile(stagePicture(stage.cells), out, format);
                        });
}

}  // namespace quorl
