#include "platform/singleinstance.h"

#include <utility>

namespace quorl {

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : mHandle(std::exchange(other.mHandle, kNone)) {}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
    if (this != &other) {
        release();
        mHandle = std::exchange(other.mHandle, kNone);
    }
    return *this;
}

SingleInstanceLock::~SingleInstanceLock() {
    release();
}

}  // namespace quorl
