// Make BMP: the stage's picture beside its stage file.
#include "app/window/fileerror.h"
#include "app/window/mainwindow.h"
#include "edit/session.h"
#include "export/bitmapexport.h"
#include "export/stagepicture.h"
#include "platform/findfile.h"
#include "stage/stagepath.h"

namespace quorl {

QImage TMEdit::stagePicture() const {
    return quorl::stagePicture(mState.cells);
}

void TMEdit::BitBtn1Click() {
    // An earlier picture whose extension has another case is replaced, not joined by a second file.
    const std::string path = companionFile(bitmapPathFor(stageFilePath(mState)), ".BMP");
    aboutFile(path, [&] { writeBitmapFile(stagePicture(), path); });
    ExportNote->say(tr("%1 を書き出しました"), QString::fromStdString(splitStagePath(path).name));
}

}  // namespace quorl
