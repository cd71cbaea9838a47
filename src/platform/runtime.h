#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/timerperiod.h"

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

// The path of the socket on which the editor holding the lock in lockFolder takes hand-overs.
std::string handoverSocketPath(const std::string& lockFolder);

// The editor's start and end around `runEditor`, which starts Qt: the runtime start-up, then the
// lock. A start that finds another editor holding it runs `handOver` instead, which needs no
// display for Qt to open. The lock is given up when `runEditor` returns, and the runtime exit
// follows on every way out. The lock folder must be findable without Qt's application object.
// Both are given the hand-over socket's path; `runEditor` gets an empty one when it holds no lock
// (none could be had here), and then must not listen.
int runSingleInstance(TimerDevice& timer,
                      const std::function<int(const RuntimeState&, const std::string&)>& runEditor,
                      const std::function<int(const std::string&)>& handOver);

}  // namespace quorl
