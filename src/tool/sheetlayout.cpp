#include "tool/sheetlayout.h"

#include <algorithm>

#include "tool/picturefit.h"
#include "view/tilegeometry.h"

namespace quorl {

SheetLayout sheetLayout(int tiles, int columns, int maxSide) {
    return {tiles, std::max(1, std::min(columns, tiles)),
            fittedSize({kMapViewWidth, kMapViewHeight}, maxSide)};
}

}  // namespace quorl
