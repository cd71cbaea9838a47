#pragma once

#include <windows.h>

#include "platform/fileidentity.h"
#include "platform/windows/windowserror.h"

namespace quorl {

// The volume and file index name the file as device and inode do; size, last write and change
// time tell one version of it from another. Only FILE_BASIC_INFO has the change time.
inline FileIdentity identityOfOpen(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandle(file, &info) ||
        !::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
        throw lastWindowsError();
    }
    const std::uint64_t written = std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32 |
                                  info.ftLastWriteTime.dwLowDateTime;
    const auto changed = static_cast<std::uint64_t>(basic.ChangeTime.QuadPart);
    constexpr std::uint64_t kTicksPerSecond = 10000000;  // of 100 ns
    return {info.dwVolumeSerialNumber,
            std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow,
            std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow,
            static_cast<std::int64_t>(written / kTicksPerSecond),
            static_cast<std::int64_t>(written % kTicksPerSecond * 100),
            static_cast<std::int64_t>(changed / kTicksPerSecond),
            static_cast<std::int64_t>(changed % kTicksPerSecond * 100)};
}

}  // namespace quorl
