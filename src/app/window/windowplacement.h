#pragma once

namespace quorl {

struct WindowPosition {
    int left;
    int top;
};

// Centred on the screen, then raised by 50 pixels but never above the top edge. Sizes are the
// window's outer size, frame included.
WindowPosition placeWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

}  // namespace quorl
