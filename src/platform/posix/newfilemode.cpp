#include "platform/posix/newfilemode.h"

#include <sys/stat.h>

#include <cstdio>

namespace quorl {
namespace {

constexpr mode_t kNewFile = 0666;

// The system shows a process's umask without changing it; umask() can only be read by setting it,
// which another thread creating a file at that moment would feel.
bool readUmask(mode_t& mask) {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (status == nullptr) return false;
    bool found = false;
    char line[256];
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
        unsigned value = 0;
        found = std::sscanf(line, "Umask: %o", &value) == 1;
        mask = static_cast<mode_t>(value);
    }
    std::fclose(status);
    return found;
}

}  // namespace

mode_t newFileMode() {
    mode_t mask = 0;
    if (!readUmask(mask)) {
        mask = ::umask(0077);
        ::umask(mask);
    }
    return kNewFile & ~mask;
}

}  // namespace quorl
