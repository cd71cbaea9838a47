#include "app/platform/timerperiod.h"

namespace quorl {

bool SystemTimerDevice::getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) {
    minPeriod = 1;
    maxPeriod = 1000000;
    return true;
}

}  // namespace quorl
