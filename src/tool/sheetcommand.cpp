#include "tool/sheetcommand.h"

#include "edit/placement.h"
#include "export/bitmapexport.h"
#include "export/stagepicture.h"
#include "platform/ioerror.h"
#include "tool/contactsheet.h"
#include "tool/exitstatus.h"
#include "tool/extension.h"
#include "tool/packreader.h"
#include "tool/picturefit.h"
#include "tool/stagepack.h"

namespace quorl {
namespace {

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string sheetCaption(int stages, int broken, int unreadable) {
    std::string caption = counted(stages, "stage", "stages") + "; " +
                          counted(broken, "breaks", "break") + " a placement rule";
    if (unreadable > 0) caption += "; " + std::to_string(unreadable) + " cannot be read";
    return caption;
}

int makeSheet(const std::vector<std::string>& paths, const std::string& output,
              const SheetOptions& options, std::ostream& err) {
    if (!hasExtensionIgnoringCase(output, ".png")) {
        reportFailure(err, output, "the sheet is written as a PNG picture; name it .png");
        return kExitFailed;
    }
    const std::vector<PackEntry> pack = stagePack(paths);
    const SheetLayout layout = sheetLayout(int(pack.size()), options.columns, options.maxSide);
    if (layout.pixels() > kMostSheetPixels) {
        reportFailure(err, output,
                      "the sheet would be " + std::to_string(layout.width()) + " x " +
                          std::to_string(layout.height()) + " pixels, more than " +
                          std::to_string(kMostSheetPixels) +
                          "; give a smaller --size, or fewer stages");
        return kExitFailed;
    }
    ContactSheet sheet(layout);
    int broken = 0;
    int unreadable = 0;
    for (std::size_t i = 0; i < pack.size(); ++i) {
        const int index = int(i);
        const std::string_view name = fileNameOf(pack[i].path);
        // The pictures need the cells alone: none of an author name is read.
        const PackStage read = readPackEntry(pack[i], 0);
        if (!read.stage) {
            reportFailure(err, pack[i].path, read.error);
            sheet.addUnreadable(index, name);
            ++unreadable;
            continue;
        }
        const bool breaks = !brokenPlacementRules(countPlacements(read.stage->cells)).empty();
        broken += breaks ? 1 : 0;
        sheet.addStage(index, name, fittedPicture(stagePicture(read.stage->cells), options.maxSide),
                       breaks);
    }
    sheet.setCaption(QString::fromStdString(sheetCaption(int(pack.size()), broken, unreadable)));
    try {
        writePictureFile(sheet.image(), output, "PNG");
    } catch (const IoError& error) {
        reportFailure(err, output, error.english());
        return kExitFailed;
    }
    return unreadable > 0 ? kExitFailed : kExitAllHold;
}

}  // namespace quorl
