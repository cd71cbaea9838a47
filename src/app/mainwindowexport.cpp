// Make BMP: the stage's picture beside its stage file.
#include "app/mainwindow.h"
#include "edit/session.h"
#include "export/bitmapexport.h"
#include "export/stagepicture.h"

namespace quorl {

QImage TMEdit::stagePicture() const {
    return quorl::stagePicture(mState.cells);
}

void TMEdit::BitBtn1Click() {
    writeBitmapFile(stagePicture(), bitmapPathFor(stageFilePath(mState)));
}

}  // namespace quorl
