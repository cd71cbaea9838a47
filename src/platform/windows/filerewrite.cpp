#include "platform/filerewrite.h"

#include <windows.h>

#include <algorithm>

#include "platform/ioerror.h"
#include "platform/windows/handle.h"
#include "platform/windows/widetext.h"
#include "platform/windows/windowserror.h"

namespace quorl {
namespace {

// Opened or made, shared so that a program holding the file open keeps reading it; a link is
// opened as itself, and refused below.
HANDLE openTarget(const std::wstring& path, bool& created) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw lastWindowsError();
    created = ::GetLastError() != ERROR_ALREADY_EXISTS;
    return file;
}

void fill(HANDLE file, std::span<const std::uint8_t> data) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK) throw IoError::accessDenied();
    if (!::GetFileInformationByHandle(file, &info)) throw lastWindowsError();
    // Windows refuses to open a read-only file for writing, but not every system under it does
    // (Wine run as root), and the attribute is the user's word.
    constexpr DWORD kRefused =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY;
    if (info.dwFileAttributes & kRefused) throw IoError::accessDenied();
    if (!::SetEndOfFile(file)) throw lastWindowsError();  // the offset is 0: cut to nothing
    constexpr std::size_t kLargestWrite = 1 << 30;        // WriteFile counts in 32 bits
    for (std::size_t done = 0; done < data.size();) {
        const auto size = static_cast<DWORD>(std::min(data.size() - done, kLargestWrite));
        DWORD written = 0;
        if (!::WriteFile(file, data.data() + done, size, &written, nullptr)) {
            throw lastWindowsError();
        }
        if (written == 0) throw IoError::diskFull();
        done += written;
    }
}

}  // namespace

void rewriteFile(const std::string& path, std::span<const std::uint8_t> data) {
    const std::wstring wide = widePath(path);
    bool created = false;
    Handle file(openTarget(wide, created));
    try {
        fill(file.get(), data);
        if (!::CloseHandle(file.release())) throw lastWindowsError();
    } catch (...) {
        if (file.valid()) ::CloseHandle(file.release());
        if (created) ::DeleteFileW(wide.c_str());
        throw;
    }
}

}  // namespace quorl
