#include "platform/randombytes.h"

#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include "platform/ioerror.h"

namespace quorl {

void fillRandomBytes(std::span<unsigned char> bytes) {
    const NTSTATUS status = ::BCryptGenRandom(
        nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (status < 0) throw IoError::numbered(static_cast<int>(status));
}

}  // namespace quorl
