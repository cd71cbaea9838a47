#include "platform/statefolder.h"

#include <windows.h>

#include <cstdlib>

#include "platform/windows/widetext.h"

namespace quorl {

std::string editorStateFolder() {
    const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || *local == L'\0') return {};
    std::string folder = pathFromWindows(local);
    if (folder.back() != '/') folder += '/';
    return folder + "quorl-editor/";
}

}  // namespace quorl
