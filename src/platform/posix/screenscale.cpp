#include "platform/screenscale.h"

namespace quorl {

// X11 and Wayland tell Qt their scale only once it has connected; the screens keep Qt's rounding.
void fitScreenScales(WindowSize) {}

}  // namespace quorl
