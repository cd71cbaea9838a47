#include "platform/screenscale.h"

#include <algorithm>
#include <cmath>

namespace quorl {
namespace {

constexpr double kStep = 0.25;

// As Qt sizes a window at a scale: each side rounded to the nearest device pixel.
bool fitsAt(double scale, WindowSize client, const MonitorRoom& monitor) {
    return std::lround(client.width * scale) + monitor.frameWidth <= monitor.workWidth &&
           std::lround(client.height * scale) + monitor.frameHeight <= monitor.workHeight;
}

}  // namespace

double fittingScale(WindowSize client, const MonitorRoom& monitor) {
    const double whole = std::max(1.0, std::floor(monitor.systemScale + 0.5));
    if (fitsAt(whole, client, monitor)) return whole;
    for (double scale = std::floor(std::min(monitor.systemScale, whole) / kStep) * kStep;
         scale > kStep; scale -= kStep) {
        if (fitsAt(scale, client, monitor)) return scale;
    }
    return kStep;
}

}  // namespace quorl
