#include "tool/rendercommand.h"

#include <QBuffer>
#include <stdexcept>

#include "tool/exitstatus.h"
#include "tool/extension.h"
#include "tool/stageconversion.h"
#include "view/mapview.h"

namespace quorl {
namespace {

// The image format QImage writes for OUT's extension, or nullptr for one the tool does not write.
const char* imageFormatFor(const std::string& output) {
    if (hasExtensionIgnoringCase(output, ".bmp")) return "BMP";
    if (hasExtensionIgnoringCase(output, ".png")) return "PNG";
    return nullptr;
}

QByteArray encodedPicture(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        throw std::runtime_error("the picture could not be encoded");
    return bytes;
}

}  // namespace

QImage stagePicture(const LoadedStage& stage) {
    MapView view(TileArt::shared());
    view.redraw(stage.cells);
    return view.image();
}

int renderStage(const std::string& file, const std::string& output, std::ostream& err) {
    const char* format = imageFormatFor(output);
    if (format == nullptr) {
        reportFailure(err, output, "the picture is written as .bmp or .png; name one of those");
        return kExitFailed;
    }
    return convertStage(file, output, err, [format](const LoadedStage& stage) {
        const QByteArray bytes = encodedPicture(stagePicture(stage), format);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    });
}

}  // namespace quorl
