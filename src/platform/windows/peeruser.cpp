#include "platform/peeruser.h"

#include <windows.h>

#include <cstdint>

#include "platform/windows/handle.h"
#include "platform/windows/processuser.h"

namespace quorl {
namespace {

// The process at the other end of the pipe: the client for the server's end, and the other way.
bool peerProcess(HANDLE pipe, ULONG& processId) {
    DWORD flags = 0;
    if (!::GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr)) return false;
    return (flags & PIPE_SERVER_END) ? ::GetNamedPipeClientProcessId(pipe, &processId)
                                     : ::GetNamedPipeServerProcessId(pipe, &processId);
}

}  // namespace

bool peerIsSameUser(long long socketDescriptor) {
    if (socketDescriptor == -1 || socketDescriptor == 0) return false;
    ULONG processId = 0;
    if (!peerProcess(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(socketDescriptor)),
                     processId)) {
        return false;
    }
    const Handle peer(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    return peer.valid() && sameUser(peer.get(), ::GetCurrentProcess());
}

}  // namespace quorl
