#include "platform/standardoutput.h"

namespace quorl {

void writeUtf8Output() {}

}  // namespace quorl
