// Another program of the user that makes instances of the pipe named on its command line and
// answers each request as the editor would when it takes the file, and then waits.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "platform/handoverprotocol.h"

int main() {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (count != 2) return 2;
    const std::wstring name = arguments[1];
    const std::string taken =
        quorl::encodeReply(quorl::HandoverReply{quorl::HandoverReply::Answer::Taken, {}});
    for (;;) {
        const HANDLE pipe =
            ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                               PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
        if (pipe == INVALID_HANDLE_VALUE) return 1;
        if (!::ConnectNamedPipe(pipe, nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED) {
            ::CloseHandle(pipe);
            continue;
        }
        char request[4096];
        DWORD got = 0;
        DWORD written = 0;
        ::ReadFile(pipe, request, sizeof(request), &got, nullptr);
        ::WriteFile(pipe, taken.data(), static_cast<DWORD>(taken.size()), &written, nullptr);
        // The pipe stays open, as a program that keeps the file would keep it.
    }
}
