#include "platform/readablefile.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/windows/fileidentity.h"
#include "platform/windows/handle.h"
#include "platform/windows/widetext.h"
#include "platform/windows/windowserror.h"

namespace quorl {
namespace {

constexpr std::intptr_t kNone = -1;

HANDLE handleOf(std::intptr_t value) {
    return reinterpret_cast<HANDLE>(value);
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

std::optional<ReadableFile::Opened> ReadableFile::open(const std::string& path, Links links,
                                                       bool missingIsNoError) {
    // Others may go on reading, writing, renaming or removing it meanwhile, as they may on Linux.
    // Opening a link itself, where links are refused, shows it as a reparse point.
    const DWORD flags =
        FILE_ATTRIBUTE_NORMAL | (links == Links::refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    Handle file(::CreateFileW(widePath(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, flags, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        if (missingIsNoError && isMissing(error)) return std::nullopt;
        throw windowsError(error);
    }
    // A pipe, a console or another device is no file; a folder does not open without
    // FILE_FLAG_BACKUP_SEMANTICS, and is refused as access denied already.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) throw IoError::accessDenied();
    if (!::GetFileInformationByHandle(file.get(), &info)) throw lastWindowsError();
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
        throw IoError::accessDenied();
    }
    const FileIdentity identity = identityOfOpen(file.get());
    return Opened{reinterpret_cast<std::intptr_t>(file.release()), identity};
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : mHandle(std::exchange(other.mHandle, kNone)), mIdentity(other.mIdentity) {}

ReadableFile::~ReadableFile() {
    if (mHandle != kNone) ::CloseHandle(handleOf(mHandle));
}

FileIdentity ReadableFile::identityNow() const {
    return identityOfOpen(handleOf(mHandle));
}

std::size_t ReadableFile::read(std::span<std::uint8_t> out) {
    constexpr std::size_t kLargestRead = 1 << 30;  // ReadFile counts in 32 bits
    std::size_t done = 0;
    while (done < out.size()) {
        const auto wanted = static_cast<DWORD>(std::min(out.size() - done, kLargestRead));
        DWORD got = 0;
        if (!::ReadFile(handleOf(mHandle), out.data() + done, wanted, &got, nullptr)) {
            throw lastWindowsError();
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

void ReadableFile::seek(std::uint64_t offset) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(handleOf(mHandle), position, nullptr, FILE_BEGIN)) {
        throw lastWindowsError();
    }
}

}  // namespace quorl
