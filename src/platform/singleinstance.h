#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorl {

inline constexpr const char* kInstanceLockName = "VELDRAN_003E";

struct InstanceLockAttempt;

// Held for the whole run by the one running editor. The system drops the lock when the process
// ends, crash included, so a dead editor never locks the user out.
class SingleInstanceLock {
  public:
    // No lock when another process holds it or the lock file cannot be opened safely (a link
    // planted in its place is refused, not followed). On Windows the lock is the named mutex
    // Local\<name>, and the folder plays no part.
    static InstanceLockAttempt tryAcquire(const std::string& folder,
                                          const std::string& name = kInstanceLockName);

    SingleInstanceLock(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

  private:
    // What the system holds the lock by: a descriptor here, a mutex's handle on Windows.
    static constexpr std::intptr_t kNone = -1;
    explicit SingleInstanceLock(std::intptr_t handle) : mHandle(handle) {}
    void release();

    std::intptr_t mHandle = kNone;
};

// What a start finds: the lock taken, another editor holding it, or no lock to be had here (an
// unwritable folder, a planted link), in which case the editor runs without one.
struct InstanceLockAttempt {
    std::optional<SingleInstanceLock> lock;
    bool anotherInstanceRuns = false;
};

// The per-user runtime folder, or the per-user application data folder (created) where the
// system has no runtime folder; on Windows the latter, in which the hand-over's pipe is named.
std::string instanceLockFolder();

}  // namespace quorl
