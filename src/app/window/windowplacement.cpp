#include "app/window/windowplacement.h"

namespace quorl {

WindowPosition placeWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    // Division truncates toward zero, also for a window larger than the screen.
    const int left = (screenWidth - windowWidth) / 2;
    const int top = (screenHeight - windowHeight) / 2;
    return {left, top < 50 ? 0 : top - 50};
}

}  // namespace quorl
