#pragma once

#include <cstdint>
#include <string>

namespace quorl {

// The system timer resolution, reduced to the three calls start-up and exit make.
class TimerDevice {
  public:
    virtual ~TimerDevice() = default;
    // False when the timer's capabilities cannot be read.
    virtual bool getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) = 0;
    virtual void beginPeriod(std::uint32_t period) = 0;
    virtual void endPeriod(std::uint32_t period) = 0;
};

// Linux schedules timers at full kernel resolution already, so there is nothing to raise; the
// calls still run so start-up and exit keep the same pairing everywhere.
class SystemTimerDevice : public TimerDevice {
  public:
    bool getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) override;
    void beginPeriod(std::uint32_t) override {}
    void endPeriod(std::uint32_t) override {}
};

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

}  // namespace quorl
