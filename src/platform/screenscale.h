#pragma once

namespace quorl {

// A window's client area in window pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// One monitor, in its own device pixels: its work area (the screen less the task bar) and what a
// window's frame adds to the client area there.
struct MonitorRoom {
    double systemScale = 1;  // the monitor's DPI over 96
    int workWidth = 0;
    int workHeight = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};

// The scale for a window of `client` on `monitor`: the system's scale rounded to a whole number,
// so that each window pixel is a square of screen pixels, where the window and its frame fit the
// work area at it; else the largest quarter step that fits, at most the system's scale and that
// whole number, and at least a quarter.
double fittingScale(WindowSize client, const MonitorRoom& monitor);

// Before Qt starts: where the system tells each monitor's scale (Windows), each monitor is given
// the fitting scale for a window of `client`, for the window on whichever monitor it moves to.
// Scales the user set for the screens win. Elsewhere the screens keep Qt's whole-number rounding.
void fitScreenScales(WindowSize client);

}  // namespace quorl
