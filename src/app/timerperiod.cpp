#include "app/timerperiod.h"

#include <limits>

#include "app/programfolder.h"

namespace quorl {

bool SystemTimerDevice::getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) {
    minPeriod = 1;
    maxPeriod = 1000000;
    return true;
}

void runtimeStartup(RuntimeState& state, const std::string& executablePath, TimerDevice& timer) {
    state.programFolder = programFolderFromExecutable(executablePath);
    state.timerPeriod = -1;
    std::uint32_t minPeriod = 0;
    std::uint32_t maxPeriod = 0;
    if (!timer.getDevCaps(minPeriod, maxPeriod)) {
        return;
    }
    // A period that the signed record cannot hold would read back as "none requested" and never
    // be released, so it is not requested either.
    if (minPeriod > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return;
    }
    state.timerPeriod = static_cast<std::int32_t>(minPeriod);
    timer.beginPeriod(minPeriod);
}

void runtimeStartup(RuntimeState& state, TimerDevice& timer) {
    runtimeStartup(state, executablePath(), timer);
}

void runtimeExit(const RuntimeState& state, TimerDevice& timer) {
    if (state.timerPeriod != -1) {
        timer.endPeriod(static_cast<std::uint32_t>(state.timerPeriod));
    }
}

}  // namespace quorl
