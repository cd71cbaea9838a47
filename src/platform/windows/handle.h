#pragma once

#include <windows.h>

namespace quorl {

// Owns a Windows handle and closes it when it goes.
class Handle {
  public:
    explicit Handle(HANDLE handle) : mHandle(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) ::CloseHandle(mHandle);
    }
    HANDLE get() const { return mHandle; }
    bool valid() const { return mHandle != nullptr && mHandle != INVALID_HANDLE_VALUE; }
    // Hands the handle over to the caller, who closes it.
    HANDLE release() {
        const HANDLE handle = mHandle;
        mHandle = INVALID_HANDLE_VALUE;
        return handle;
    }

  private:
    HANDLE mHandle;
};

}  // namespace quorl
