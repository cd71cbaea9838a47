#pragma once

#include <windows.h>

#include <vector>

namespace quorl {

// The user a process runs as, as its token tells (a TOKEN_USER); empty where it cannot be read.
std::vector<unsigned char> tokenUser(HANDLE process);

// True when both processes run as one user, each as its token tells.
bool sameUser(HANDLE process, HANDLE other);

}  // namespace quorl
