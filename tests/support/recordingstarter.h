#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/processstarter.h"

namespace quorl {

// Records every start instead of starting anything.
class RecordingStarter : public ProcessStarter {
  public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const Start&) const = default;
        friend void PrintTo(const Start& start, std::ostream* os) {
            *os << start.program;
            for (const std::string& argument : start.arguments) *os << " [" << argument << "]";
        }
    };
    std::vector<Start> starts;

    void startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
    }
};

}  // namespace quorl
