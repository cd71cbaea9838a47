#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/platform/timerperiod.h"

namespace quorl {

// Set before the main window exists and read-only afterwards.
struct RuntimeState {
    std::string programFolder;
    // The period requested at start-up in milliseconds, or -1 when none was requested.
    std::int32_t timerPeriod = -1;
};

void runtimeStartup(RuntimeState& state, const std::string& executablePath, TimerDevice& timer);
// The same for the running program, whose path the system gives as bytes: Qt's own gives up on a
// folder name that is not valid UTF-8.
void runtimeStartup(RuntimeState& state, TimerDevice& timer);
// Gives back what runtimeStartup requested; call it once per start-up.
void runtimeExit(const RuntimeState& state, TimerDevice& timer);

// The editor's start and end around `runEditor`, which starts Qt: the runtime start-up, then the
// lock, so that a second start ends at once with status 0 and says nothing, even where there is no
// display for Qt to open. The lock is given up when `runEditor` returns, and the runtime exit
// follows on either way out. The lock folder must be findable without Qt's application object.
int runSingleInstance(TimerDevice& timer, const std::function<int(const RuntimeState&)>& runEditor);

}  // namespace quorl
