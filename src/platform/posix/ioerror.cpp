#include "platform/ioerror.h"

#include <cerrno>

namespace quorl {

IoError IoError::fromSystemErrno(int error) {
    return error == EDQUOT ? diskFull() : numbered(error);
}

}  // namespace quorl
