#include <windows.h>

#include <cctype>
#include <cstring>
#include <cwctype>
#include <string>

#include "platform/windows/widetext.h"
#include "platform/windows/windowserror.h"

namespace quorl {

IoError IoError::fromSystemErrno(int error) {
    return numbered(error);
}

std::string IoError::errnoName(int error) {
    // The C runtime's table is English on every Windows.
    std::string text = std::strerror(error);
    if (text.empty()) return "error " + std::to_string(error);
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

namespace {

// Windows' own words for the code, in English where Windows has them; the number where not (a
// Windows without English messages).
std::string windowsErrorName(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer != nullptr ? buffer : L"", length);
    ::LocalFree(buffer);
    // One sentence: no line break nor full stop at its end.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' ||
                             text.back() == L' ')) {
        text.pop_back();
    }
    if (text.empty()) return "Windows error " + std::to_string(code);
    text[0] = static_cast<wchar_t>(std::towlower(text[0]));
    return toUtf8(text);
}

}  // namespace

IoError windowsError(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return IoError::notFound();
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
        case ERROR_DIRECTORY:
            return IoError::accessDenied();
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return IoError::diskFull();
        default:
            return IoError(IoError::numbered(static_cast<int>(code)).what(),
                           windowsErrorName(code));
    }
}

IoError lastWindowsError() {
    return windowsError(::GetLastError());
}

}  // namespace quorl
