#include "platform/randombytes.h"

#include <sys/random.h>

#include <cerrno>

#include "platform/ioerror.h"

namespace quorl {

void fillRandomBytes(std::span<unsigned char> bytes) {
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        throw IoError::fromErrno(errno);
    }
}

}  // namespace quorl
