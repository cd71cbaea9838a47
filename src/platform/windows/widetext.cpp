#include "platform/windows/widetext.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace quorl {

std::wstring toWide(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string toUtf8(std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX) return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring widePath(std::string_view path) {
    // MAX_PATH with its closing null, less room for an 8.3 name: what CreateDirectoryW takes.
    constexpr std::size_t kLongestShortPath = MAX_PATH - 1 - 12;
    constexpr std::wstring_view kLong = L"\\\\?\\";
    const std::wstring wide = toWide(path);
    if (wide.size() <= kLongestShortPath || wide.starts_with(kLong) ||
        wide.starts_with(L"\\\\.\\")) {
        return wide;
    }
    // Made whole: the current folder and drive put in, "." and ".." resolved, '/' turned to '\'.
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return wide;
    std::wstring whole(size, L'\0');
    whole.resize(::GetFullPathNameW(wide.c_str(), size, whole.data(), nullptr));
    if (whole.starts_with(L"\\\\")) return std::wstring(kLong) + L"UNC" + whole.substr(1);
    return std::wstring(kLong) + whole;
}

std::string pathFromWindows(std::wstring_view wide) {
    std::string path = toUtf8(wide);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace quorl
