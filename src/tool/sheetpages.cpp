#include "tool/sheetpages.h"

#include "export/pngrowwriter.h"
#include "platform/atomicwrite.h"

namespace quorl {

void PngSheetPages::make(int page, int width, int height, const DrawPage& draw) {
    writePiecesAtomically(nameOf(page), [&](const SavePut& put) {
        PngRowWriter png(put, width, height, mCompression);
        draw([&png](const QImage& band) { png.write(band); });
        png.finish();
    });
}

std::string PngSheetPages::nameOf(int page) const {
    if (page == 1) return mFirstPath;
    const std::size_t stemEnd = mFirstPath.size() - kExtension.size();
    return mFirstPath.substr(0, stemEnd) + '-' + std::to_string(page) + mFirstPath.substr(stemEnd);
}

}  // namespace quorl
