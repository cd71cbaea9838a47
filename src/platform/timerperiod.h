#pragma once

#include <cstdint>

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

// The system's own timer. Linux schedules timers at full kernel resolution already, so there it
// has nothing to raise; the calls still run so start-up and exit keep the same pairing everywhere.
class SystemTimerDevice : public TimerDevice {
  public:
    bool getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) override;
    void beginPeriod(std::uint32_t period) override;
    void endPeriod(std::uint32_t period) override;
};

}  // namespace quorl
