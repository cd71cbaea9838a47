#include "platform/filesizesignal.h"

#include <csignal>

namespace quorl {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quorl
