#include "platform/programarguments.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/windows/widetext.h"

namespace quorl {

std::vector<std::string> programArguments(int, const char* const*) {
    // argv holds the ANSI code page's idea of the line, which loses what it cannot name.
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide != nullptr && i < count; ++i) arguments.push_back(toUtf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

}  // namespace quorl
