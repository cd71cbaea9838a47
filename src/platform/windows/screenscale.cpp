#include "platform/screenscale.h"

#include <shellscalingapi.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace quorl {
namespace {

// The style Qt gives a top-level window with a title; with the resizing frame, which a fixed
// window may lack, the frame is never smaller than the real one.
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;

struct Monitor {
    MonitorRoom room;
    bool primary = false;
};

BOOL CALLBACK addMonitor(HMONITOR handle, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoW(handle, &info)) return TRUE;
    UINT dpiX = USER_DEFAULT_SCREEN_DPI, dpiY = USER_DEFAULT_SCREEN_DPI;
    if (FAILED(::GetDpiForMonitor(handle, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) {
        dpiX = USER_DEFAULT_SCREEN_DPI;
    }
    RECT frame{};
    ::AdjustWindowRectExForDpi(&frame, kWindowStyle, FALSE, 0, dpiX);
    Monitor monitor;
    monitor.room.systemScale = double(dpiX) / USER_DEFAULT_SCREEN_DPI;
    monitor.room.workWidth = info.rcWork.right - info.rcWork.left;
    monitor.room.workHeight = info.rcWork.bottom - info.rcWork.top;
    monitor.room.frameWidth = frame.right - frame.left;
    monitor.room.frameHeight = frame.bottom - frame.top;
    monitor.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    reinterpret_cast<std::vector<Monitor>*>(list)->push_back(monitor);
    return TRUE;
}

}  // namespace

void fitScreenScales(WindowSize client) {
    if (std::getenv("QT_SCREEN_SCALE_FACTORS")) return;
    std::vector<Monitor> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    // In the order of Qt's screens: the primary first, the others as Windows lists them.
    std::wstring scales;
    for (const bool primary : {true, false}) {
        for (const Monitor& monitor : monitors) {
            if (monitor.primary != primary) continue;
            if (!scales.empty()) scales += L';';
            scales += std::to_wstring(fittingScale(client, monitor.room));
        }
    }
    // Qt takes these in place of the scales it derives from the monitors' DPI.
    if (!scales.empty()) ::_wputenv_s(L"QT_SCREEN_SCALE_FACTORS", scales.c_str());
}

}  // namespace quorl
