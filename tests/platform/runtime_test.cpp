#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "recordingtimer.h"

namespace quorl {
namespace {

TEST(TimerPeriod, StartupAndExitPairEachRequestWithOneReleaseOfTheSameValue) {
    struct Case {
        bool capsAvailable;
        std::uint32_t minPeriod;
        std::int32_t period;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {true, 1, 1, {"caps", "begin 1", "end 1"}},
        {true, 16, 16, {"caps", "begin 16", "end 16"}},
        {false, 5, -1, {"caps"}},
        // Too large for the signed record: requesting it would leave it unreleased.
        {true, 0xFFFFFFFFu, -1, {"caps"}},
    };
    for (const Case& c : cases) {
        RecordingTimer timer(c.capsAvailable, c.minPeriod);
        RuntimeState state;
        runtimeStartup(state, "/opt/q/quorl-editor", timer);
        EXPECT_EQ(state.timerPeriod, c.period) << c.minPeriod;
        EXPECT_EQ(state.programFolder, "/opt/q/");
        runtimeExit(state, timer);
        EXPECT_EQ(timer.calls, c.calls) << c.minPeriod;
    }
}

TEST(TimerPeriod, ExitWithoutARequestReleasesNothing) {
    RecordingTimer timer(true, 1);
    runtimeExit(RuntimeState{}, timer);
    EXPECT_TRUE(timer.calls.empty());
}

TEST(TimerPeriod, SystemDeviceReportsAUsableRange) {
    SystemTimerDevice timer;
    std::uint32_t minPeriod = 0;
    std::uint32_t maxPeriod = 0;
    ASSERT_TRUE(timer.getDevCaps(minPeriod, maxPeriod));
    EXPECT_GE(minPeriod, 1u);
    EXPECT_LE(minPeriod, maxPeriod);

    RuntimeState state;
    runtimeStartup(state, "/opt/q/quorl-editor", timer);
    EXPECT_EQ(state.timerPeriod, static_cast<std::int32_t>(minPeriod));
    runtimeExit(state, timer);
}

}  // namespace
}  // namespace quorl
