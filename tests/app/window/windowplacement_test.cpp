#include "app/window/windowplacement.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(WindowPlacement, CentresThenRaisesByFiftyButNeverAboveTheTopEdge) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight, windowWidth, windowHeight, left, top;
    };
    const Case cases[] = {
        {"raised by fifty", 1024, 768, 465, 490, 279, 89},
        {"centred top 35", 1024, 560, 465, 490, 279, 0},
        {"centred top exactly 50", 1024, 590, 465, 490, 279, 0},
        {"centred top 51", 1024, 592, 465, 490, 279, 1},
        {"odd differences round down", 1025, 769, 466, 490, 279, 89},
        {"larger than the screen: -65 / 2 is -32", 400, 300, 465, 490, -32, 0},
        {"-1 / 2 is 0, not -1", 400, 300, 401, 301, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPosition position =
            placeWindow(c.screenWidth, c.screenHeight, c.windowWidth, c.windowHeight);
        EXPECT_EQ(position.left, c.left);
        EXPECT_EQ(position.top, c.top);
    }
}

}  // namespace
}  // namespace quorl
