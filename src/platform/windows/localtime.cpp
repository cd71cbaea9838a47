#include "platform/localtime.h"

namespace quorl {

bool localTime(std::time_t time, std::tm& local) {
    return ::localtime_s(&local, &time) == 0;
}

}  // namespace quorl
