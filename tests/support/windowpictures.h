#pragma once

#include "app/window/mainwindow.h"
#include "imagecompare.h"
#include "view/tileart.h"

namespace quorl {

// True when the map view shows the strip tile of `code` on field cell (column, row).
inline bool mapShows(const TMEdit& window, int column, int row, int code) {
    return sameBlock(window.mapView().image(), column * 20, row * 20,
                     TileArt::sharedForScreen().strip, (code % 10) * 20, (code / 10) * 20, 20);
}

// True when SelectedView shows the palette tile of `code`.
inline bool selectedViewShows(const TMEdit& window, int code) {
    return sameBlock(*window.SelectedView->image(), 0, 0, TileArt::sharedForScreen().palette,
                     (code % 10) * 30, (code / 10) * 30, 30);
}

}  // namespace quorl
