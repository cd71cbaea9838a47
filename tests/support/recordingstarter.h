#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/processstarter.h"

namespace quorl {

inline void PrintTo(const ProcessCall& call, std::ostream* os) {
    *os << call.program;
    for (const std::string& argument : call.arguments) *os << " [" << argument << "]";
    *os << " in [" << call.workingFolder << "]";
    for (const std::string& entry : call.environment) *os << " " << entry;
    if (!call.commandLine.empty()) *os << " line [" << call.commandLine << "]";
}

// Records every start instead of starting anything.
class RecordingStarter : public ProcessStarter {
  public:
    using Start = ProcessCall;
    std::vector<Start> starts;

    void startDetached(const ProcessCall& call) override { starts.push_back(call); }
};

}  // namespace quorl
