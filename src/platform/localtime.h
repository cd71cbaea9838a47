#pragma once

#include <ctime>

namespace quorl {

// The time as the user's local date and time; false when the system cannot say.
bool localTime(std::time_t time, std::tm& local);

}  // namespace quorl
