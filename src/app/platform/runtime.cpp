#include "app/platform/runtime.h"

#include <limits>

#include "app/platform/programfolder.h"
#include "app/platform/singleinstance.h"

namespace quorl {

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

int runSingleInstance(TimerDevice& timer,
                      const std::function<int(const RuntimeState&)>& runEditor) {
    RuntimeState runtime;
    runtimeStartup(runtime, timer);
    int result = 0;
    {
        InstanceLockAttempt instance = SingleInstanceLock::tryAcquire(instanceLockFolder());
        if (!instance.anotherInstanceRuns) {
            result = runEditor(runtime);
        }
    }
    runtimeExit(runtime, timer);
    return result;
}

}  // namespace quorl
