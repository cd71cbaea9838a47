#include "platform/ioerror.h"

namespace quorl {

IoError IoError::readPastEnd() {
    return IoError("ファイルの末尾以降を読み込みました");
}

}  // namespace quorl
