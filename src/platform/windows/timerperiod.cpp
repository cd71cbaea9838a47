#include "platform/timerperiod.h"

#include <windows.h>
// After windows.h, which it needs.
#include <timeapi.h>

namespace quorl {

bool SystemTimerDevice::getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) {
    TIMECAPS caps{};
    if (::timeGetDevCaps(&caps, sizeof caps) != TIMERR_NOERROR) return false;
    minPeriod = caps.wPeriodMin;
    maxPeriod = caps.wPeriodMax;
    return true;
}

void SystemTimerDevice::beginPeriod(std::uint32_t period) {
    ::timeBeginPeriod(period);
}

void SystemTimerDevice::endPeriod(std::uint32_t period) {
    ::timeEndPeriod(period);
}

}  // namespace quorl
