#include "platform/peeruser.h"

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/windows/handle.h"

namespace quorl {
namespace {

// The user a process runs as, as its token tells; empty where it cannot be read.
std::vector<unsigned char> tokenUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    const Handle owned(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size)) return {};
    return user;
}

PSID sidOf(std::vector<unsigned char>& user) {
    return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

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
    if (!peer.valid()) return false;
    std::vector<unsigned char> theirs = tokenUser(peer.get());
    std::vector<unsigned char> ours = tokenUser(::GetCurrentProcess());
    return !theirs.empty() && !ours.empty() && ::EqualSid(sidOf(theirs), sidOf(ours));
}

}  // namespace quorl
