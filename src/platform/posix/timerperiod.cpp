#include "platform/timerperiod.h"

namespace quorl {

bool SystemTimerDevice::getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) {
    minPeriod = 1;
    maxPeriod = 1000000;
    return true;
}

void SystemTimerDevice::beginPeriod(std::uint32_t) {}

void SystemTimerDevice::endPeriod(std::uint32_t) {}

}  // namespace quorl
