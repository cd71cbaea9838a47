#pragma once

namespace quorl {

// True when the process at the other end of a connected local socket runs as this process's
// user: only the same user may hand stages to an editor, or be handed its requests.
bool peerIsSameUser(long long socketDescriptor);

}  // namespace quorl
