#include "platform/offscreenfonts.h"

namespace quorl {

// Fontconfig already knows every font the system has.
void findSystemFontsOffscreen() {}

}  // namespace quorl
