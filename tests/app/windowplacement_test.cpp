#include "app/windowplacement.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(WindowPlacement, CentresThenRaisesByFiftyButNeverAboveTheTopEdge) {
    struct Case {
        int screenWidth, screenHeight, windowWidth, windowHeight, left, top;
    };
    for (Case c : {
             Case{1024, 768, 465, 490, 279, 89},
             Case{1024, 560, 465, 490, 279, 0},   // centred top 35
             Case{1024, 590, 465, 490, 279, 0},   // centred top exactly 50
             Case{1024, 592, 465, 490, 279, 1},   // centred top 51
             Case{1025, 769, 466, 490, 279, 89},  // odd differences round down
             Case{400, 300, 465, 490, -32, 0},    // larger than the screen: -65 / 2 is -32
             Case{400, 300, 401, 301, 0, 0},      // -1 / 2 is 0, not -1
         }) {
        const WindowPosition position =
            placeWindow(c.screenWidth, c.screenHeight, c.windowWidth, c.windowHeight);
        EXPECT_EQ(position.left, c.left) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(position.top, c.top) << c.screenWidth << "x" << c.screenHeight;
    }
}

}  // namespace
}  // namespace quorl
