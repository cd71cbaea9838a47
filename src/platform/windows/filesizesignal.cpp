#include "platform/filesizesignal.h"

namespace quorl {

// Windows raises no signal for a large file: a write that cannot go on fails with an error.
void ignoreFileSizeSignal() {}

}  // namespace quorl
