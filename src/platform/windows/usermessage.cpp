#include "platform/usermessage.h"

#include <windows.h>

#include <cstdio>

#include "platform/windows/widetext.h"

namespace quorl {
namespace {

// A window program started from the desktop has no standard handles; one started from a console,
// a script or another program that takes its output has.
bool outputIsTaken(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void tellUser(const std::string& line, const std::string& shown, const std::string& title,
              MessageKind kind) {
    const bool problem = kind == MessageKind::problem;
    if (outputIsTaken(problem ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        std::FILE* out = problem ? stderr : stdout;
        std::fputs((line + '\n').c_str(), out);
        std::fflush(out);
        return;
    }
    ::MessageBoxW(::GetActiveWindow(), toWide(shown).c_str(), toWide(title).c_str(),
                  MB_OK | MB_SETFOREGROUND | (problem ? MB_ICONWARNING : MB_ICONINFORMATION));
}

}  // namespace quorl
