#include "platform/screenscale.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

constexpr WindowSize kWindow{459, 465};

// A Windows frame with a title at the monitor's scale: borders of 8 device pixels a side and a
// caption of 23, scaled.
MonitorRoom monitor(double systemScale, int workWidth, int workHeight) {
    return {systemScale, workWidth, workHeight, int(16 * systemScale),
            int((16 + 23) * systemScale)};
}

TEST(FittingScale, IsTheWholeNumberWhereItFitsElseTheLargestQuarterStepThatDoes) {
    struct Row {
        const char* name;
        MonitorRoom room;
        double scale;
    };
    for (const Row& row : {
             Row{"100 % on 1366 x 768", monitor(1, 1366, 728), 1},
             Row{"125 % rounds down to one", monitor(1.25, 1920, 1040), 1},
             Row{"150 % rounds up to two where that fits", monitor(1.5, 1920, 1040), 2},
             Row{"150 % on 1366 x 768 with a task bar", monitor(1.5, 1366, 720), 1.25},
             Row{"150 % on 1366 x 768 without one", monitor(1.5, 1366, 768), 1.5},
             Row{"200 % on 1920 x 1080", monitor(2, 1920, 1032), 2},
             Row{"200 % on 1280 x 800", monitor(2, 1280, 760), 1.25},
             Row{"250 % on 3840 x 2160 rounds up", monitor(2.5, 3840, 2080), 3},
             Row{"250 % where three is too tall keeps its own", monitor(2.5, 2560, 1400), 2.5},
             Row{"150 % never above its own scale", monitor(1.5, 1920, 900), 1.5},
             Row{"175 % never above its own scale", monitor(1.75, 1920, 900), 1.75},
             Row{"exactly the work area's height fits", {1, 800, 465 + 39, 16, 39}, 1},
             Row{"a pixel short does not", {1, 800, 465 + 38, 16, 39}, 0.75},
             Row{"too narrow for one", {1, 450, 1000, 16, 39}, 0.75},
             Row{"nothing fits: a quarter", {1, 50, 50, 16, 39}, 0.25},
             Row{"below 96 dpi still one where it fits", monitor(0.75, 1024, 728), 1},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fittingScale(kWindow, row.room), row.scale);
    }
}

// Qt rounds each side to the nearest device pixel: 459 x 1.5 is 689 pixels, not 688.
TEST(FittingScale, CountsTheRoundedWindowAsQtSizesIt) {
    EXPECT_EQ(fittingScale(kWindow, {1.5, 688, 2000, 0, 0}), 1.25);
    EXPECT_EQ(fittingScale(kWindow, {1.5, 689, 2000, 0, 0}), 1.5);
}

}  // namespace
}  // namespace quorl
