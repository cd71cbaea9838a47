#pragma once

#include <windows.h>

#include "platform/fileidentity.h"

namespace quorl {

// The volume and file index name the file as device and inode do; size and last write tell one
// version of it from another.
inline FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    const std::uint64_t written = std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32 |
                                  info.ftLastWriteTime.dwLowDateTime;
    return {info.dwVolumeSerialNumber,
            std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow,
            std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow,
            static_cast<std::int64_t>(written / 10000000),
            static_cast<std::int64_t>(written % 10000000 * 100)};
}

}  // namespace quorl
