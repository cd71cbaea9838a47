#include "platform/offscreenfonts.h"

#include <stdlib.h>
#include <windows.h>

#include <string>

namespace quorl {

void findSystemFontsOffscreen() {
    // A folder the user named stays.
    if (::_wgetenv(L"QT_QPA_FONTDIR") != nullptr) return;
    std::wstring folder(MAX_PATH, L'\0');
    const UINT length = ::GetWindowsDirectoryW(folder.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    folder.resize(length);
    // Through the C runtime, whose copy of the environment Qt reads.
    ::_wputenv_s(L"QT_QPA_FONTDIR", (folder + L"\\Fonts").c_str());
}

}  // namespace quorl
