#include "platform/peeruser.h"

#include <sys/socket.h>
#include <unistd.h>

namespace quorl {

bool peerIsSameUser(long long socketDescriptor) {
    if (socketDescriptor < 0) return false;
    // The kernel records the peer's credentials when it connects; the peer cannot forge them.
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

}  // namespace quorl
