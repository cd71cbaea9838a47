#pragma once

#include "edit/blockports.h"
#include "edit/mouseactivity.h"

namespace quorl {

// Ports that draw and show nothing, so a benchmark times only the editing code behind them.

class NoPainter : public MapPainter {
  public:
    void paintTile(FieldCell, int, int) override {}
};

class NoPictures : public BlockPictures {
  public:
    void takePictures() override {}
    void releasePictures() override {}
    void showSelectionFrame(CellBox) override {}
    void showPastePreview(CellBox, const CopyBuffer&) override {}
    void showClean() override {}
};

class QuietWindow : public BlockWindow {
  public:
    void RedrawMapView() override {}
    void showCurrentPart() override {}
    void showPasteButton(bool) override {}
};

}  // namespace quorl
