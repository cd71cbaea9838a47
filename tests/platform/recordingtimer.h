#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/timerperiod.h"

namespace quorl {

// Records every call so the pairing of requests and releases can be checked.
class RecordingTimer : public TimerDevice {
  public:
    RecordingTimer(bool capsAvailable, std::uint32_t minPeriod)
        : mCapsAvailable(capsAvailable), mMinPeriod(minPeriod) {}

    bool getDevCaps(std::uint32_t& minPeriod, std::uint32_t& maxPeriod) override {
        calls.push_back("caps");
        if (mCapsAvailable) {
            minPeriod = mMinPeriod;
            maxPeriod = 1000000;
        }
        return mCapsAvailable;
    }
    void beginPeriod(std::uint32_t period) override {
        calls.push_back("begin " + std::to_string(period));
    }
    void endPeriod(std::uint32_t period) override {
        calls.push_back("end " + std::to_string(period));
    }

    std::vector<std::string> calls;

  private:
    bool mCapsAvailable;
    std::uint32_t mMinPeriod;
};

}  // namespace quorl
