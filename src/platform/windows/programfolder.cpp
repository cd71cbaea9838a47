#include "platform/programfolder.h"

#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/temporaryname.h"
#include "platform/windows/widetext.h"

namespace quorl {

std::string executablePath() {
    // The call gives no size of its own; the buffer grows until the path fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size())
            return pathFromWindows(std::wstring_view(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string workingFolder() {
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring buffer(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, buffer.data());
    if (length == 0 || length >= size) return "./";
    return withSeparator(pathFromWindows(std::wstring_view(buffer.data(), length)));
}

std::string writableOrHome(const std::string& folder, const std::string& homeFolder) {
    // Permissions here are the folder's access list, which only an attempt reads for sure: a file
    // that goes when it is closed, under a name a save would clear away should it stay.
    const HANDLE probe = ::CreateFileW(widePath(folder + newTemporaryName()).c_str(), GENERIC_WRITE,
                                       0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return folder;
    }
    const DWORD error = ::GetLastError();
    const bool denied = error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
    return denied ? homeFolder : folder;
}

// The zip is unpacked where its user works, beside the game or not.
std::string unnamedStageFolder(const std::string& besideTheEditor, bool,
                               const std::string& homeFolder) {
    return writableOrHome(besideTheEditor, homeFolder);
}

std::string homeFolder() {
    const wchar_t* profile = ::_wgetenv(L"USERPROFILE");
    if (profile == nullptr || *profile == L'\0') return "C:/";
    return withSeparator(pathFromWindows(profile));
}

}  // namespace quorl
