#include "platform/localtime.h"

namespace quorl {

bool localTime(std::time_t time, std::tm& local) {
    return ::localtime_r(&time, &local) != nullptr;
}

}  // namespace quorl
