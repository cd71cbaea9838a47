#include "platform/runtime.h"

#include <limits>

#include "platform/programfolder.h"
#include "platform/singleinstance.h"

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

std::string handoverSocketPath(const std::string& lockFolder) {
    std::string path = lockFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + kInstanceLockName + ".socket";
}

int runSingleInstance(TimerDevice& timer,
                      const std::function<int(const RuntimeState&, const std::string&)>& runEditor,
                      const std::function<int(const std::string&)>& handOver) {
    RuntimeState runtime;
    runtimeStartup(runtime, timer);
    int result = 0;
    {
        const std::string folder = instanceLockFolder();
        const std::string socket = handoverSocketPath(folder);
        InstanceLockAttempt instance = SingleInstanceLock::tryAcquire(folder);
        if (instance.anotherInstanceRuns) {
            result = handOver(socket);
        } else {
            result = runEditor(runtime, instance.lock ? socket : std::string());
        }
    }
    runtimeExit(runtime, timer);
    return result;
}

}  // namespace quorl
